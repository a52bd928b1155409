#pragma once

#include <string>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class CfgShop;
class Clip;
class CustomList;
class CustomTab;
class Event;
class MallBuyAlert;
class SoundButton;

/// The mall, with the goods of cfg_shop by the tab of their currency, or in its grocery mode the goods sold for
/// silver under one tab. A buy button asks the count in a dialog of its own; a picture shows the goods'
/// look-only tip. Built anew at every opening from {type}: 1 the grocery, any other the mall.
class MallPanel : public State {
public:
    static constexpr int GROCERY = 1, MALL = 2;
    /// The tabs' goods, by their `sellType`: the mall lists its first tab, yuanbao and vouchers, the grocery silver.
    static constexpr int YUANBAO = 1, VOUCHER = 2, SILVER = 3, FIRST_TAB = 4;
    static constexpr const char* GROCERY_TAB = "杂货";
    /// The recharge button's payment: any amount, at ten yuanbao a yuan.
    static constexpr int RECHARGE_PRICE = 0, RECHARGE_RATE = 10;

    explicit MallPanel(const Value& data = Value());
    /// The opening data of either mode.
    static Value mall() { return Value::object({{"type", MALL}}); }
    static Value grocery() { return Value::object({{"type", GROCERY}}); }

    /// The newbie guide's hook for the steps of this screen.
    void mallGuideBtn(const std::string& buttonName);

    int type() const { return type_; }
    /// The sell type listed.
    int currentType() const { return currentType_; }
    /// Set by the guide's close step: from then on only the close button works.
    bool guideLock() const { return isGuide_; }
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    const Ref<CustomTab>& tabs() const { return tabs_; }
    /// The buy dialog opened last, while it is open; else empty.
    Ref<MallBuyAlert> buyAlert() const;

private:
    void onTab(const Ref<Clip>& tab);
    void showGoods(int sellType);
    Ref<Clip> goodsRow(const CfgShop& offer, std::size_t place);
    /// The row a control of the list stands for, or none.
    Ref<CfgShop> offerOf(Event& e) const;
    void onPictureTap(Event& e);
    void onBuyTap(Event& e);
    void onClose();
    void onRecharge();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<CustomTab> tabs_;
    Ref<SoundButton> closeBtn_;
    Ref<SoundButton> rechargeBtn_;
    std::vector<Ref<CfgShop>> offers_;
    std::vector<Ref<SoundButton>> buyBtns_;
    Weak<MallBuyAlert> alert_;
    int type_ = MALL;
    int currentType_ = 0;
    bool isGuide_ = false;
};
