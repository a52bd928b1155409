#pragma once

#include <string>
#include <vector>

#include "game/core/State.h"
#include "game/data/union/UnionListVo.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class Event;
class SoundButton;
class TextField;

/// The guild screen of a hero without a guild: the guilds the server offers, one found by its exact name, a request
/// to join a guild and the founding of a new one. Made anew on each opening; the full list comes back only then.
/// Joining is the server's to grant: the membership comes with a later world poll, which closes this screen.
class UnionListPanel : public State {
public:
    UnionListPanel();

    /// Closes the open panel when it is the guild list.
    static void closeIfOpen();

    /// The longest name the search takes, in characters.
    static constexpr int NAME_MOST = 7;

    const Ref<CustomList>& list() const { return list_; }
    /// The guilds the rows were drawn from, in their order.
    const std::vector<Ref<UnionListVo>>& entries() const { return entries_; }

private:
    void onList(const Value& reply);
    void onFound(const Value& reply);
    void draw(std::vector<Ref<UnionListVo>> entries);
    void onNameFocus();
    void search();
    void onJoin(Event& e);
    void onJoinSent(const Value& reply);
    void create();
    void confirmCreation(const std::string& name);
    void onCreationConfirmed(const Value& name);
    void onCreated(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<TextField> nameInput_;
    Ref<SoundButton> searchBtn_;
    Ref<SoundButton> createBtn_;
    Ref<SoundButton> closeBtn_;
    std::vector<Ref<UnionListVo>> entries_;
    std::vector<Ref<SoundButton>> joinBtns_;
};
