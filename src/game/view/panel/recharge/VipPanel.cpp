/*
 * Reads the hero's level, the recharge total and the VIP rows once, in the constructor, and
 * afterwards rewrites only the privilege page. The arrows share page_: each handler moves it one
 * step within 0 to vipRows::TOP and calls showPage, which draws title and text from it. The level,
 * the total and the bar keep what was read at opening.
 */
#include "VipPanel.h"

#include <algorithm>

#include "VipRows.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/UIManager.h"
#include "game/view/AneManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "vipMC";
constexpr int RATE = 10;

// The privileges in the order the page lists them, each with the words around its count.
struct Privilege {
    // A pointer to member lets one loop read a different count from the same row, so a further
    // privilege takes just another entry in the table.
    std::int32_t CfgVip::*field;
    const char* before;
    const char* after;
};
constexpr Privilege PRIVILEGES[] = {
    {&CfgVip::vipLevel, "可购买VIP", "礼包"},
    {&CfgVip::blackRefreshCounts, "黑市刷新次数上限", "次"},
    {&CfgVip::raidChallengeCounts, "副本挑战次数上限", "次"},
    {&CfgVip::caseBuyCounts, "白银宝箱每日购买上限", "次"},
    {&CfgVip::goldenCasketBuyCounts, "黄金宝箱每日购买上限", "次"},
    {&CfgVip::silver, "每日赠送银币", "次"},
    {&CfgVip::crystal, "每日赠送时空水晶", "次"},
};
}  // namespace

VipPanel::VipPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    topic_ = skin_->part<TextField>("topic");
    desc_ = skin_->part<TextField>("desc");

    // Below the top the page opens on the next level and the bar measures the way to it; at the top (or past it)
    // on the top level, with the bar as the skin draws it. A level without its row leaves its lines empty.
    std::int32_t level = RoleData::inst().vipLevel();
    std::int64_t total = RoleData::inst().totalCharge();
    skin_->part<TextField>("VipTxt")->setText("VIP" + std::to_string(level));
    auto num = skin_->part<TextField>("num");
    auto rechargeTxt = skin_->part<TextField>("rechargeTxt");
    bool top = level >= vipRows::TOP;
    page_ = top ? vipRows::TOP : level + 1;
    auto row = vipRows::row(page_);
    num->setText(row ? std::to_string(total) + "/" + std::to_string(row->rechargeGold) : "");
    rechargeTxt->setText(top ? "" : vipRows::toNext(level, total));
    // The product comes before the integer division: with 250 of 1000 recharged, 403 × 250 / 1000
    // gives a width of 100, while 250 / 1000 taken first would give 0. The test for a need above 0
    // keeps the division from a zero divisor.
    if (!top && row && row->rechargeGold > 0)
        skin_->part<DisplayObject>("bar")->setWidth(double(std::int64_t(BAR_WIDTH) * total / row->rechargeGold));

    leftMc_ = make<SoundButton>(skin_->part<Clip>("leftMc"));
    leftMc_->on(MouseEvent::CLICK, this, &VipPanel::onLeft);
    rightMc_ = make<SoundButton>(skin_->part<Clip>("rightMc"));
    rightMc_->on(MouseEvent::CLICK, this, &VipPanel::onRight);
    rechargeBtn_ = make<SoundButton>(skin_->part<Clip>("rechargeBtn"));
    rechargeBtn_->on(MouseEvent::CLICK, this, &VipPanel::onRecharge);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &VipPanel::onClose);
    showPage();
}

std::string VipPanel::privileges(std::int32_t level) {
    auto row = vipRows::row(level);
    if (!row) return "";
    std::string lines;
    // A count of 0 or less drops its line, so a page can be shorter than the table; a silver of 3
    // reads "每日赠送银币3次".
    for (const Privilege& privilege : PRIVILEGES)
        if (std::int32_t n = (*row).*privilege.field; n > 0)
            lines += privilege.before + std::to_string(n) + privilege.after + "\n";
    return lines;
}

void VipPanel::showPage() {
    auto row = vipRows::row(page_);
    topic_->setText(row ? "VIP" + std::to_string(row->vipLevel) + "特权" : "");
    desc_->setText(privileges(page_));
}

void VipPanel::onLeft() {
    // Page 0 is a page too: at level 0 the panel opens on page 1, and one step back still works.
    if (page_ <= 0) return;
    --page_;
    showPage();
}

void VipPanel::onRight() {
    if (page_ >= vipRows::TOP) return;
    ++page_;
    showPage();
}

void VipPanel::onRecharge() {
    // The payment is asked for while the panel is still open; closing comes last, and nothing of
    // the panel is used after it.
    AneManager::getInstance().pay(0, RATE);
    onClose();
}

void VipPanel::onClose() { UIManager::inst().openPanelInMain<VipPanel>(true); }
