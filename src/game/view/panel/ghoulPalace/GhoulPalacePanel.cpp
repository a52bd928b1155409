/*
 * Runs each move as a chain of server calls: `onMove` asks for an event, `onEvent` records the
 * moves used and asks for a battle or a reward, and `onBattle` or `onReward` handles that answer.
 * A battle reply is held in `battle_` while the fight and escape buttons show; fighting passes it
 * to `Main`, escaping drops it, and both bring the doors back. Item and skill point rewards carry
 * new totals, so their toasts are worked out before those totals are stored.
 */
#include "GhoulPalacePanel.h"

#include <algorithm>

#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Fighting/FightingReply.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/activity/ActivityBackdrop.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
using R = ReplyReader;

constexpr const char* SKIN = "ghoulPalace";
// Until the hall's picture has come, the screen is a plain night of its colour, and the map takes no taps through it.
constexpr std::uint32_t NIGHT_COLOUR = 0x07070B;
constexpr int COMPUTED = 1;
constexpr const char* MOVES_LEFT = "剩余次数：";
constexpr const char* NO_MOVES = "移动次数已用完，待重置后再挑战！";
// The 5 in the last rule is plain text, so a change of `MOVES` has to be made here as well.
constexpr const char* RULES =
    "1.点击移动方向可以触发事件\n"
    "2.角色死亡不会减少移动次数\n"
    "3.每日<font color='#00cc00'>00:00 、12:00、18:00</font>点重置移动次数\n"
    "4.重置后，恢复<font color='#00cc00'>5</font>次移动次数";

void toast(const std::string& text, std::uint32_t colour) { UIManager::inst().info(Utils::getHtmlText(text, colour)); }

// Gives the name ready to join markup. An id without a row gives an empty string, so its reward
// still appears in the toast, with only its count.
template <class Cfg>
std::string nameOf(std::int32_t cfgId) {
    auto row = ConfigManager::inst().getCFGById<Cfg>(cfgId);
    return row ? Utils::escape(row->name) : "";
}
}  // namespace

void GhoulPalacePanel::open() { UIManager::inst().openSpecialPanel(make<GhoulPalacePanel>()); }

GhoulPalacePanel::GhoulPalacePanel() {
    backdrop_ = layActivityBackdrop(*this, NIGHT_COLOUR);
    skin_ = addChild(Library::current().create(SKIN));
    monster_ = skin_->part<Container>("monsterSp")->addChild(make<IconLoader>());
    monster_->setMouseEnabled(false);
    leftTime_ = skin_->part<TextField>("leftTime");
    moveList_ = skin_->part<Clip>("btnList_1");
    encounterList_ = skin_->part<Clip>("btnList_2");
    // All three doors share `onMove`, which takes no argument, so the door picked is not sent and
    // makes no difference to the request.
    for (const char* name : {"btn1", "btn2", "btn3"}) {
        auto button = make<SoundButton>(moveList_->part<Clip>(name));
        button->on(MouseEvent::CLICK, this, &GhoulPalacePanel::onMove);
        moveBtns_.push_back(button);
    }
    fightBtn_ = make<SoundButton>(encounterList_->part<Clip>("fightBtn"));
    fightBtn_->on(MouseEvent::CLICK, this, &GhoulPalacePanel::onFight);
    escapeBtn_ = make<SoundButton>(encounterList_->part<Clip>("escapeBtn"));
    escapeBtn_->on(MouseEvent::CLICK, this, &GhoulPalacePanel::onEscape);
    infoBtn_ = make<SoundButton>(skin_->part<Clip>("infoBtn"));
    infoBtn_->on(MouseEvent::CLICK, this, &GhoulPalacePanel::onInfo);
    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &GhoulPalacePanel::onBack);
    showMoves();
    showScene(MOVING);
}

// Two moves used leave 5 - 2 = 3; a stored count above 5 shows 0 instead of a negative number.
void GhoulPalacePanel::showMoves() {
    leftTime_->setText(MOVES_LEFT + std::to_string(std::max(0, MOVES - RoleData::inst().zombieCount)));
}

// A monster without a face leaves the picture as it stands.
void GhoulPalacePanel::showScene(int scene, int face) {
    scene_ = scene;
    moveList_->setVisible(scene == MOVING);
    encounterList_->setVisible(scene == ENCOUNTER);
    if (scene == MOVING)
        monster_->clear();
    else if (face != 0)
        monster_->setUrl(Assets::monsterPic(face));
}

void GhoulPalacePanel::onMove() {
    if (RoleData::inst().zombieCount >= MOVES) return toast(NO_MOVES, ColorConst::ALERT_COLOR);
    CheckServerManager::inst().callServer(ServiceName::ZOMBIE_EVENT, Value(), {this, &GhoulPalacePanel::onEvent});
}

// The move is spent whatever comes of what it met.
void GhoulPalacePanel::onEvent(const Value& reply) {
    const Value& data = R::object(reply, "ghoul event");
    std::int32_t used = R::number(data["zombieCount"], {0, MOVES}, "ghoul zombieCount");
    std::int32_t type = R::number(data["type"], R::COUNT, "ghoul event type");
    RoleData::inst().zombieCount = used;
    showMoves();
    // Every type other than `MONSTER` goes to the reward call, and `onReward` then acts on the
    // type in its own reply, not on this one.
    if (type == MONSTER)
        CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                              {{"type", BATTLE_TYPE}, {"battleType", COMPUTED}, {"idx", 0}},
                                              {this, &GhoulPalacePanel::onBattle});
    else
        CheckServerManager::inst().callServer(ServiceName::ZOMBIE_REWARD, Value(), {this, &GhoulPalacePanel::onReward});
}

// The battle has been fought; the monster shown is the first unit that is no figure.
void GhoulPalacePanel::onBattle(const Value& reply) {
    FightingReply battle = FightingReply::parse(reply);
    // Kept only after the parse. The raw reply is stored because that is what `onFight` hands to
    // `Main`; the parsed form serves just to find the face.
    battle_ = reply;
    std::int32_t face = 0;
    for (const ActorRecord& actor : battle.actors) {
        if (actor.j != 0) continue;
        auto monster = ConfigManager::inst().getCFGById<CfgMonster>(actor.rId);
        // A monster the tables lack is logged and leaves the face at 0; the loop still stops here,
        // and the encounter opens with its buttons but no new picture.
        if (!monster) Debug::warn("no monster {0}", this, actor.rId);
        face = monster ? monster->face : 0;
        break;
    }
    showScene(ENCOUNTER, face);
}

std::string GhoulPalacePanel::rewardText(const Value& reward) {
    std::string text = "您获得奖励：";
    const auto& held = ItemCenter::inst().itemIdDic;
    for (const Value& entry : R::list(reward["itemRewardList"], R::ENTRIES, "ghoul items")) {
        const Value& item = R::record(entry, "ghoul item");
        std::int32_t itemId = R::number(item["id"], R::COUNT, "ghoul item id");
        auto stack = held.find(itemId);
        // The reply's amount is the stack's new total, so the gain is the difference: 12 held and
        // 15 in the reply give "*3", and with no stack held the whole 15 counts. Subtracting in 64
        // bits keeps it from overflowing.
        std::int64_t gain = std::int64_t(R::number(item["amount"], R::COUNT, "ghoul item amount")) -
                            (stack != held.end() ? stack->second->amount : 0);
        text +=
            nameOf<CfgItem>(R::number(item["cfgId"], R::COUNT, "ghoul item kind")) + "*" + std::to_string(gain) + " ";
    }
    for (const Value& entry : R::list(reward["equipRewardList"], R::ENTRIES, "ghoul equipment"))
        text +=
            nameOf<CfgEquipment>(R::number(R::record(entry, "ghoul piece")["cfgId"], R::COUNT, "ghoul piece kind")) +
            "*1 ";
    for (const Value& entry : R::list(reward["cardRewardList"], R::ENTRIES, "ghoul cards"))
        text +=
            nameOf<CfgCard>(R::number(R::record(entry, "ghoul card")["cfgId"], R::COUNT, "ghoul card kind")) + "*1 ";
    return text;
}

// Read whole before anything is applied. The reward may come after the screen was left; it is the player's all
// the same.
void GhoulPalacePanel::onReward(const Value& reply) {
    const Value& data = R::object(reply, "ghoul reward");
    std::int32_t type = R::number(data["type"], R::COUNT, "ghoul reward type");
    std::int32_t experience = R::number(data["experince"], R::COUNT, "ghoul experince");
    // `rewardExp` is the gain and goes only into the toast; `experince` is the new total that is
    // stored.
    std::int32_t gained = R::number(data["rewardExp"], R::COUNT, "ghoul rewardExp");
    std::int32_t level = R::number(data["level"], R::COUNT, "ghoul level");
    std::int32_t skillPoint = R::number(data["skillPoint"], R::COUNT, "ghoul skillPoint");
    const Value& reward = R::object(data["reward"], "ghoul reward record");

    if (type == ITEMS && !reward.isNone()) {
        // The text has to be built first: it compares with the stacks held, which `getReward` is
        // about to change.
        std::string text = rewardText(reward);
        ItemCenter::inst().getReward(reward);
        toast(text, ColorConst::GREEN_COLOR);
    }
    if (type == EXPERIENCE && experience != 0) {
        toast("您获得" + std::to_string(gained) + "经验", ColorConst::GREEN_COLOR);
        HeroDataNew::inst().setExperience(experience);
    }
    // The level is applied whatever the type; 0 leaves the hero's level as it is.
    if (level != 0) HeroDataNew::inst().setLevel(level);
    if (type == SKILL_POINTS && skillPoint != 0) {
        // The reply has the new total, so the toast subtracts the points held, say 9 - 7 = 2, and
        // must come before the total is stored.
        toast("您获得" + std::to_string(skillPoint - RoleData::inst().skillPoint) + "技能点", ColorConst::GREEN_COLOR);
        RoleData::inst().skillPoint = skillPoint;
    }
}

void GhoulPalacePanel::onFight() {
    // The battle is taken out and the doors are shown before `Main` gets it, so the panel no
    // longer holds it when the fight starts. Without a `Main` the battle is dropped.
    Value battle = std::move(battle_);
    battle_ = Value();
    showScene(MOVING);
    if (auto main = Main::instance()) main->reidBattleBattle(battle);
}

// The battle was fought on the server all the same, and the move is spent.
void GhoulPalacePanel::onEscape() {
    battle_ = Value();
    showScene(MOVING);
}

void GhoulPalacePanel::onInfo() { Alert::show(RULES, Alert::RULES); }

// A battle still pending is not carried over, since `open` makes a new panel that starts at the
// doors.
void GhoulPalacePanel::onBack() { UIManager::inst().closeSpecialPanel(*this); }
