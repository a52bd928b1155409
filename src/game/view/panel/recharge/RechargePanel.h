#pragma once

#include <vector>

#include "game/core/State.h"

class Clip;
class CustomList;
class Event;
class SoundButton;
class TextField;
class UpdateChangeEvent;

/// The recharge panel: the hero's VIP level, yuanbao and what the next level still needs, and eight packs of
/// yuanbao, each paid through the operator's SDK. A payment changes nothing here: its yuanbao, level and total
/// come with a later world poll, which the panel follows while it is shown. Made anew at each opening.
class RechargePanel : public State {
public:
    /// The packs' prices in yuan, in their order; a pack brings its price × `RATE` yuanbao.
    static constexpr int chargeArr[] = {10, 30, 50, 100, 200, 500, 1000, 2000};
    static constexpr int RATE = 10;
    /// The picture of a pack: the yuanbao's.
    static constexpr int YUANBAO_ITEM = 1001;

    RechargePanel();

    const Ref<CustomList>& list() const { return list_; }
    const Ref<Clip>& skin() const { return skin_; }

private:
    void showVip();
    void showGold();
    void showToNext(std::int64_t total);
    void onBuy(Event& e);
    void onPoll(UpdateChangeEvent& e);
    void onRemoved(Event& e);
    void openVip();
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<TextField> vipTxt_;
    Ref<TextField> goldTxt_;
    Ref<TextField> rechargeTxt_;
    Ref<SoundButton> vipBtn_;
    Ref<SoundButton> closeBtn_;
    std::vector<Ref<SoundButton>> buyBtns_;
};
