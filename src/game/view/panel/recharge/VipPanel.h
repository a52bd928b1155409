#pragma once

#include <cstdint>
#include <string>

#include "game/core/State.h"

class Clip;
class SoundButton;
class TextField;

/// The VIP panel: the hero's level, the recharge total against what the next level needs, and a page of the
/// privileges of one level, turned by two arrows from the next level on. Read at opening from the hero's record;
/// it does not follow the world poll. Its recharge button pays through the operator's SDK and closes it.
class VipPanel : public State {
public:
    /// The bar's width at a full level.
    static constexpr int BAR_WIDTH = 403;

    VipPanel();

    /// The privileges of a level's row, one line each, each ended by a line break; empty for a missing row.
    static std::string privileges(std::int32_t level);

    std::int32_t page() const { return page_; }
    const Ref<Clip>& skin() const { return skin_; }

private:
    void showPage();
    void onLeft();
    void onRight();
    void onRecharge();
    void onClose();

    Ref<Clip> skin_;
    Ref<TextField> topic_;
    Ref<TextField> desc_;
    Ref<SoundButton> leftMc_;
    Ref<SoundButton> rightMc_;
    Ref<SoundButton> rechargeBtn_;
    Ref<SoundButton> closeBtn_;
    std::int32_t page_ = 0;
};
