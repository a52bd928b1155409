/*
 * Fills the tip of an item stack and carries out its use and sale. A use is first checked against
 * the hero's job or level, and only a permitted one reaches the server. The reply then removes the
 * used items and is handled by the item's type: currency bags go through a Purse, the other types
 * through a switch. Buttons close the tip without waiting for a reply, so the results show as
 * toasts or through the shared managers.
 */
#include "GoodsTip.h"

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgSkill.h"
#include "game/data/inst/skillDataNew.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/tips/EquipLines.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {

// The badge sits in the cell's top right corner.
constexpr double CELL_SIZE = 100;
// The skin's button row: every button, or the close button alone in the middle.
constexpr int ROW_FULL = 1;
// Both are frames of the "btns" clip.
constexpr int ROW_CLOSE_ONLY = 2;

// The text is handed on as HTML, so a caller must escape names taken from the config, as the
// potion message does.
void toast(const std::string& text, std::uint32_t color) { UIManager::inst().info(Utils::getHtmlText(text, color)); }

// The balance a currency bag sets, and how its gain is told.
struct Purse {
    // The getter and setter are member pointers, which lets one piece of code in onUsed serve all
    // three currencies.
    const char* gain;
    std::int32_t (RoleData::*get)() const;
    void (RoleData::*set)(std::int32_t);
};

const Purse* purseOf(int type) {
    // The purses are static because their addresses are returned and must outlive the call.
    static constexpr Purse gold{"获得元宝: +", &RoleData::gold, &RoleData::setGold};
    static constexpr Purse bindGold{"获得绑定元宝: +", &RoleData::bindGold, &RoleData::setBindGold};
    static constexpr Purse silver{"获得银币: +", &RoleData::silver, &RoleData::setSilver};
    switch (type) {
        case GoodsTip::GOLD_BAG: return &gold;
        case GoodsTip::BIND_GOLD_BAG: return &bindGold;
        case GoodsTip::SILVER_BAG: return &silver;
        // Null tells onUsed that the item is no currency bag and belongs to its switch.
        default: return nullptr;
    }
}

}  // namespace

GoodsTip::GoodsTip(Ref<ItemData> item, Ref<CfgItem> cfg, int kind)
    : Tip("goodsAlert"),
      item_(std::move(item)),
      cfg_(std::move(cfg)),
      useBtn_(button("useBtn")),
      sellBtn_(button("sellBtn")),
      closeBtn_(button("closeBtn")) {
    useBtn_->on(MouseEvent::CLICK, this, &GoodsTip::onUse);
    sellBtn_->on(MouseEvent::CLICK, this, &GoodsTip::onSell);
    closeBtn_->on(MouseEvent::CLICK, this, &GoodsTip::onClose);
    fill();
    layButtons(kind);
}

void GoodsTip::fill() {
    skin()
        ->part<TextField>("goodName")
        ->setHtmlText("<font color='" + ItemCenter::getQualityColor(cfg_->quality) + "'>" + Utils::escape(cfg_->name) +
                      "</font>");
    // The price is for the whole stack, multiplied in 64 bits: 3000000 × 999 = 2997000000 would
    // not fit in 32.
    skin()->part<TextField>("price")->setText(std::to_string(std::int64_t(cfg_->sellPrice) * item_->amount));
    skin()->part<TextField>("des")->setText(cfg_->desc);
    auto grid = skin()->part<Clip>("grid");
    grid->part<TextField>("num")->setText(std::to_string(item_->amount));
    auto quality = grid->part<Clip>("quality");
    quality->setVisible(true);
    quality->gotoAndStop(cfg_->quality);
    showIcon();
}

// A fragment shows the piece it makes, with the badge that marks it as a fragment.
void GoodsTip::showIcon() {
    auto grid = skin()->part<Clip>("grid");
    bool fragment = cfg_->type == FRAGMENT;
    grid->part<Clip>("sp")->addChild(make<IconLoader>(fragment ? Assets::equip(cfg_->icon) : Assets::item(cfg_->icon)));
    if (!fragment) return;
    auto badge = Library::current().create("fragmentIcon");
    // The badge's right edge meets the cell's: one 30 wide is placed at x = 70.
    badge->setX(CELL_SIZE - badge->width());
    grid->part<Clip>("topLayer")->addChild(badge);
}

void GoodsTip::layButtons(int kind) {
    bool viewOnly = kind == VIEW_ONLY;
    useBtn_->setVisible(!viewOnly);
    sellBtn_->setVisible(!viewOnly);
    skin()->part<Clip>("btns")->gotoAndStop(viewOnly ? ROW_CLOSE_ONLY : ROW_FULL);
}

// A refused use tells why and sends nothing; either way the tip goes.
void GoodsTip::onUse() {
    // The request uses up one item by its config id, not by the id of this stack.
    if (mayUse())
        CheckServerManager::inst().callServer(ServiceName::ITEM_USE, {{"cfgItemId", item_->cfgItemId}, {"amount", 1}},
                                              {this, &GoodsTip::onUsed});
    close();
    GuideManager::inst().guideManeger();
}

bool GoodsTip::mayUse() const {
    const HeroDataNew& hero = HeroDataNew::inst();
    // A skill book is judged by job alone; its needLevel is not compared here.
    if (cfg_->type == SKILL_BOOK) {
        // The config value holds the skill's id as a number, and whole() turns it into an integer
        // key, with 0 for a value that is not finite.
        auto skill = ConfigManager::inst().getCFGById<CfgSkill>(std::int32_t(EquipLines::whole(cfg_->value)));
        // Without the skill's row the server is left to judge.
        if (!skill || skill->job == 0 || skill->job == hero.job) return true;
        toast("您的职业不符！！！", ColorConst::ALERT_COLOR);
        return false;
    }
    // The bound is inclusive: a hero of level 10 may use an item that needs level 10.
    if (cfg_->needLevel <= hero.level()) return true;
    toast("您的等级不足！！！", ColorConst::ALERT_COLOR);
    return false;
}

void GoodsTip::onSell() {
    // The whole stack is sold at once, in line with the price shown. Type 1 marks the id as that
    // of an item stack.
    CheckServerManager::inst().callServer(ServiceName::ITEM_SALE,
                                          {{"type", 1}, {"amount", item_->amount}, {"id", item_->itemId}},
                                          {this, &GoodsTip::onSold});
    close();
}

void GoodsTip::onUsed(const Value& reply) {
    std::int32_t count = reply["amount"].toInt();
    // The items leave the stack before anything else, so they are gone even when the lookup below
    // finds no row. An amount of 0 in the reply counts as one item used.
    ItemCenter::inst().removeItem(item_->itemId, count == 0 ? 1 : count);
    auto used = ConfigManager::inst().getCFGById<CfgItem>(reply["cfgItemId"].toInt());
    if (!used) return;
    // Currency bags finish inside this block and never reach the switch.
    if (const Purse* purse = purseOf(used->type)) {
        std::int32_t value = reply["value"].toInt();
        // A value of 0 gives no message and leaves the balance as it was.
        if (value == 0) return;
        RoleData& role = RoleData::inst();
        // The reply carries the new balance, not the gain, so the old one must be read before the
        // setter runs: 1500 after 1200 reads "+300". The subtraction is done in 64 bits so that it
        // cannot overflow.
        toast(purse->gain + std::to_string(std::int64_t(value) - (role.*purse->get)()), ColorConst::YELLO_COLOR);
        (role.*purse->set)(value);
        return;
    }
    switch (used->type) {
        case SKILL_BOOK: {
            // The learned skill is built from the reply's id and level, with its config row
            // attached, and stored under that id.
            auto skill = make<skillDataNew>();
            skill->cfgSkillId = reply["cfgSkillId"].toInt();
            skill->cfgSkill = ConfigManager::inst().getCFGById<CfgSkill>(skill->cfgSkillId);
            skill->level = reply["level"].toInt();
            SkillManager::inst().addSkillToDic(skill->cfgSkillId, skill);
            toast("学习技能成功！！！", ColorConst::YELLO_COLOR);
            break;
        }
        case GIFT:
        case TREASURE: ItemCenter::inst().getReward(reply["reward"]); break;
        case POTION: toast("使用" + Utils::escape(used->name) + "成功！！", ColorConst::YELLO_COLOR); break;
        case CHEST:
            // The reply names the kind of key by config id, and the key is taken before the
            // rewards are handed out.
            takeKey(reply["keyId"].toInt());
            ItemCenter::inst().getReward(reply["reward"]);
            break;
        default: break;
    }
}

// Opening a chest spends one key, from the first stack of keys.
void GoodsTip::takeKey(std::int32_t cfgItemId) {
    // Returning straight after the removal matters, since removeItem may change the very container
    // this loop walks. Without a matching stack nothing is removed.
    for (const auto& [id, stack] : ItemCenter::inst().itemIdDic)
        if (stack->cfgItemId == cfgItemId) return ItemCenter::inst().removeItem(id, 1);
}

void GoodsTip::onSold(const Value& reply) {
    // The reply decides which stack shrinks and by how much, not the item_ this tip was opened
    // with.
    ItemCenter::inst().removeItem(reply["id"].toInt(), reply["amount"].toInt());
    if (reply.has("value")) RoleData::inst().setSilver(reply["value"].toInt());
}
