#pragma once

#include <cstdint>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class Event;
class SoundButton;

/// The guild war's match panel, laid into the activity hub while the war is fought: the two guilds, their scores
/// and the matches left. The start button queues the player once for the panel's life; while queued the panel asks
/// the match's state every second on the timer "6", and the first battle reported is played. The queue is the
/// panel manager's to leave (`isSocietyPre`); the timer goes with the panel whichever way it leaves the display.
class SocietyPrePanel : public Sprite {
public:
    SocietyPrePanel();

    /// Shows a LEGION_BATTLE_INFO reply; a reply that breaks its reader shows nothing.
    void setInfo(const Value& reply);

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<SoundButton>& starFtBtn() const { return starFtBtn_; }
    std::int32_t battleId() const { return battleId_; }

private:
    void onStart();
    void onQueued(const Value& reply);
    void poll();
    void onStatus(const Value& reply);
    void onRemoved(Event& e);
    void stopPolling();

    Ref<Clip> skin_;
    Ref<Clip> readying_;
    Ref<SoundButton> starFtBtn_;
    std::int32_t battleId_ = 0;
    bool polling_ = false;
};
