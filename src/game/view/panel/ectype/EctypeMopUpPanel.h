#pragma once

#include <vector>

#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;

/// What a sweep of a mission brought: the silver, experience and skill points, and a slot for each card, item
/// and piece of equipment. The gains reach the player's records when the result is dismissed.
class EctypeMopUpPanel : public Sprite {
public:
    static constexpr int COLUMNS = 6;
    static constexpr int SHOWN = 12;

    /// `reply` is the sweep's reply as the server sent it.
    explicit EctypeMopUpPanel(Value reply);

    /// The reward slots on show, in order.
    const std::vector<Ref<Clip>>& slots() const { return slots_; }

private:
    void showNumbers();
    void showRewards();
    Ref<Clip> nextSlot();
    void addCard(const Value& entry);
    void addItem(const Value& entry);
    void addEquipment(const Value& entry);
    void collect();

    const Value reply_;
    Ref<Clip> skin_;
    SoundButtons buttons_;
    std::vector<Ref<Clip>> slots_;
    bool collected_ = false;
};
