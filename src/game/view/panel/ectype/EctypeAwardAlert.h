#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Container.h"

class CfgNewRaid;
class Clip;
class MouseEvent;
class SoundButton;

/// What a chapter awards, as its table row tells: its items, then yuanbao, vouchers and silver, in five slots.
/// It claims nothing; an item's slot opens the item's tip.
class EctypeAwardAlert : public Sprite {
public:
    static constexpr int SLOTS = 5;

    explicit EctypeAwardAlert(std::int32_t raidId);

    /// The slots in order, filled from the first.
    const std::vector<Ref<Clip>>& slots() const { return slots_; }

private:
    void emptySlots();
    void showRewards();
    bool nextSlot(Ref<Clip>& slot);
    void showItem(const Ref<Clip>& slot, std::size_t i);
    void showCurrency(std::int32_t icon, const char* name, std::int32_t amount);
    void setText(std::size_t slot, const std::string& markup);
    void onSlot(MouseEvent& e);
    void close();

    Ref<CfgNewRaid> chapter_;
    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    std::vector<Ref<Clip>> slots_;
    std::size_t filled_ = 0;
};
