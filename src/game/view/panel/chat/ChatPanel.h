#pragma once

#include <cstdint>
#include <vector>

#include "game/controls/SoundButton.h"
#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class Event;
class MessageSO;
class TextField;
class UpdateChangeEvent;

/// The chat window: the talk of the world, the guild and the system as the world poll brings it, and a line of the
/// player's own to the world or the guild. It never shows a line itself: the player's own comes back with a later
/// poll like any other. Made anew at every opening, on the last messages the poll keeps; while it is shown every
/// poll's new lines are added below, without a limit.
class ChatPanel : public State {
public:
    static constexpr int WORLD = 2, GUILD = 3, SYSTEM = 1;
    /// The longest line the player may send, in characters.
    static constexpr int MOST_CHARACTERS = 50;
    static constexpr const char* EMPTY = "聊天内容不能为空！";
    static constexpr const char* NO_GUILD = "您没有所属的帮会，不能进行帮会聊天！";

    ChatPanel();

    /// One line of the list as the window draws it: the channel's label, the sender for the world and the guild,
    /// then the text, each as plain text.
    static Ref<TextField> line(const MessageSO& message);

    int channel() const { return channel_; }
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    const Ref<TextField>& input() const { return input_; }

private:
    void onShown(Event& e);
    void onGone(Event& e);
    void onPoll(UpdateChangeEvent& e);
    void openChannels();
    void chooseWorld();
    void chooseGuild();
    void onInputFocus();
    void send();
    void onSent(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<TextField> input_;
    Ref<Clip> channels_;
    SoundButtons buttons_;
    int channel_ = WORLD;
};
