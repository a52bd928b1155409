#pragma once

#include <cstdint>

#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class CfgShop;
class Clip;
class TextField;

/// The count of one mall purchase, on the document object over a veil: the goods' name, the count from 1 to 99
/// between its step buttons, and the total, the count × the row's price. OK buys that many lots and closes it;
/// Cancel and close only close it. It stays open when the mall closes under it, until one of its own buttons.
class MallBuyAlert : public Sprite {
public:
    static constexpr int FEWEST = 1, MOST = 99, TEN = 10;
    static constexpr const char* BOUGHT = "购买成功！！！";

    explicit MallBuyAlert(Ref<CfgShop> offer);

    /// Lays it over everything, centred on the design screen.
    void open();

    int count() const { return count_; }
    const Ref<Clip>& skin() const { return skin_; }
    /// The OK button, which the guide lights.
    Ref<Clip> okBtn() const;

private:
    void wrapSteps();
    void onLeft10();
    void onLeft();
    void onRight();
    void onRight10();
    void show();
    void onOk();
    void close();
    void onBought(const Value& reply);

    Ref<CfgShop> offer_;
    Ref<Clip> skin_;
    Ref<TextField> txt_;
    Ref<TextField> price_;
    SoundButtons buttons_;
    Ref<SoundButton> okBtn_;
    int count_ = FEWEST;
};
