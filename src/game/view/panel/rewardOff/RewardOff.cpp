#include "RewardOff.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/core/Config.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgDailyTask.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/DateUtil.h"
#include "game/utils/GameTimer.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/panel/activity/ActivityBackdrop.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "rewardOffer";
constexpr const char* TIMER = "rewardOffTime";
// The ground under the backdrop, which keeps taps off the map while the picture loads.
constexpr std::uint32_t GROUND_COLOUR = 0x141412;
constexpr double MONSTER_X = -30, MONSTER_Y = -320;
constexpr int COMPUTED = 1;
constexpr std::uint32_t SUCCESS_COLOUR = 0x00CC66;
constexpr const char* FETCHED_TEXT = "领取物品成功！";
constexpr const char* SWAPPED_TEXT = "刷新成功，消耗10元宝!";
constexpr const char* LEFT_TEXT = "剩余次数:";

// Each screen counts down on a timer of its own, so that a bounty opened over another keeps its own running.
std::string nextTimerId() {
    static std::uint32_t opened = 0;
    return std::string(TIMER) + "#" + std::to_string(++opened);
}

// The position of an id in a table's list, or the list's size when it is not there.
std::size_t positionOf(const Value::List& list, std::int32_t id) {
    auto at = std::find_if(list.begin(), list.end(), [&](const Value& each) { return each.toInt() == id; });
    return std::size_t(at - list.begin());
}
}  // namespace

void RewardOff::open() { UIManager::inst().openSpecialPanel(make<RewardOff>()); }

RewardOff::RewardOff() : timerId_(nextTimerId()) {
    backdrop_ = layActivityBackdrop(*this, GROUND_COLOUR);
    skin_ = addChild(Library::current().create(SKIN));
    monster_ = skin_->part<Clip>("bg")->addChild(make<IconLoader>());
    monster_->setMouseEnabled(false);
    monster_->setPosition(MONSTER_X, MONSTER_Y);
    for (int tile = 1; tile <= TILES; ++tile) {
        auto clip = skin_->part<Clip>("item" + std::to_string(tile));
        clip->part<Clip>("quality")->setVisible(false);
        clip->on(MouseEvent::CLICK, this, &RewardOff::onTileTap);
        tiles_.push_back(clip);
    }
    acceptBtn_ = make<SoundButton>(skin_->part<Clip>("acceptBtn"));
    acceptBtn_->on(MouseEvent::CLICK, this, &RewardOff::onFight);
    fetchBtn_ = make<SoundButton>(skin_->part<Clip>("fetchBtn"));
    fetchBtn_->on(MouseEvent::CLICK, this, &RewardOff::onFetch);
    freshBtn_ = make<SoundButton>(skin_->part<Clip>("freshBtn"));
    freshBtn_->on(MouseEvent::CLICK, this, &RewardOff::onSwap);
    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &RewardOff::onBack);
    on(Event::ADDED, this, &RewardOff::onAdded);
    on(Event::REMOVED, this, &RewardOff::onRemoved);
    ask();
}

void RewardOff::ask() {
    CheckServerManager::inst().callServer(ServiceName::BOUNTY, Value(), {this, &RewardOff::onBounty});
}

RewardOff::Bounty RewardOff::read(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bounty");
    Bounty bounty{};
    bounty.taskId = ReplyReader::number(data["taskId"], ReplyReader::COUNT, "bounty taskId");
    bounty.type = ReplyReader::number(data["type"], ReplyReader::COUNT, "bounty type");
    bounty.taskMonsterId = ReplyReader::number(data["taskMonsterId"], ReplyReader::COUNT, "bounty taskMonsterId");
    bounty.taskAmount = ReplyReader::number(data["taskAmount"], ReplyReader::COUNT, "bounty taskAmount");
    bounty.taskCount = ReplyReader::number(data["taskCount"], ReplyReader::COUNT, "bounty taskCount");
    for (const Value& id : ReplyReader::list(data["taskReward"], ReplyReader::ENTRIES, "bounty taskReward"))
        bounty.taskReward.push_back(ReplyReader::number(id, ReplyReader::COUNT, "bounty reward id"));
    if (!data["finish"].isFlag()) ReplyReader::refuse("bounty finish", "is no flag");
    bounty.finish = data["finish"].toBool();
    bounty.lastRefreshTime = ReplyReader::real(data["lastRefreshTime"], "bounty lastRefreshTime");
    return bounty;
}

// A reply to a screen that has left draws on it all the same, but starts no countdown there.
void RewardOff::onBounty(const Value& reply) {
    Bounty bounty = read(reply);
    draw(bounty);
    // Before a poll has brought the server's time, the clock of the login stands for it.
    double now = std::isnan(UpdateData::inst().time()) ? Config::systemTime() : UpdateData::inst().time();
    countdown_ = (bounty.lastRefreshTime - now) / 1000;
    drawn_ = true;
    if (parent()) startCountdown();
    showCountdown();
}

void RewardOff::draw(const Bounty& bounty) {
    auto task = ConfigManager::inst().getCFGById<CfgDailyTask>(bounty.taskId);
    skin_->part<TextField>("leftTime")->setText(LEFT_TEXT + std::to_string(BOUNTIES_A_DAY - bounty.taskCount));
    std::string progress;
    if (task) {
        std::size_t at = positionOf(task->monsters, bounty.taskMonsterId);
        if (at < task->monsters.size() && at < task->monsterAmounts.size()) {
            std::int32_t needed = task->monsterAmounts[at].toInt();
            progress = std::to_string(needed - bounty.taskAmount) + "/" + std::to_string(needed);
        }
    }
    skin_->part<TextField>("stateTxt")->setText(progress);

    bool collect = bounty.type == DONE && bounty.finish;
    acceptBtn_->setVisible(!collect);
    fetchBtn_->setVisible(collect);
    bool left = bounty.taskCount < BOUNTIES_A_DAY;
    acceptBtn_->setEnabled(left);
    freshBtn_->setEnabled(left);

    static const Value::List none;
    for (int tile = 1; tile <= TILES; ++tile) {
        emptyTile(tile);
        if (std::size_t(tile) <= bounty.taskReward.size())
            drawTile(tile, bounty.taskReward[std::size_t(tile - 1)], task ? task->rewardItems : none,
                     task ? task->rewardItemAmounts : none);
    }
    drawMonster(bounty.taskMonsterId);
}

void RewardOff::emptyTile(int tile) {
    const Ref<Clip>& clip = tiles_[std::size_t(tile - 1)];
    clip->part<Clip>("sp")->removeChildren();
    clip->part<Clip>("topLayer")->removeChildren();
    clip->part<Clip>("quality")->setVisible(false);
    clip->part<TextField>("num")->setText("");
}

// The picture follows the kind: an item's own, a fragment's equipment under its badge, a piece of equipment's,
// a card's without a quality frame. A reward no table holds leaves its tile empty but for its amount.
void RewardOff::drawTile(int tile, std::int32_t rewardId, const Value::List& ids, const Value::List& amounts) {
    const Ref<Clip>& clip = tiles_[std::size_t(tile - 1)];
    auto holder = clip->part<Clip>("sp")->addChild(make<Sprite>());
    holder->setName(std::to_string(rewardId));
    holder->setMouseEnabled(false);
    if (Ref<Record> row = ItemCenter::inst().getCFGDataById(rewardId)) {
        if (auto card = row.as<CfgCard>()) {
            auto picture = holder->addChild(make<IconLoader>(Assets::card(card->icon)));
            picture->setMouseEnabled(false);
        } else if (EctypeGoods::lay(*row, *holder, *clip->part<Clip>("topLayer"))) {
            auto quality = clip->part<Clip>("quality");
            quality->gotoAndStop(std::max(1, EctypeGoods::quality(*row)));
            quality->setVisible(true);
        }
    }
    std::size_t at = positionOf(ids, rewardId);
    if (at < ids.size() && at < amounts.size()) clip->part<TextField>("num")->setText(amounts[at].toText());
}

void RewardOff::drawMonster(std::int32_t cfgMonsterId) {
    auto monster = ConfigManager::inst().getCFGById<CfgMonster>(cfgMonsterId);
    skin_->part<TextField>("monsterName")->setText(monster ? monster->name : "");
    if (monster)
        monster_->setUrl(Assets::monsterPic(monster->face));
    else
        monster_->clear();
}

// Registering the id again while it runs changes nothing.
void RewardOff::startCountdown() { GameTimer::getInstance().registerTimer(timerId_, 1, 0, {this, &RewardOff::onTick}); }

void RewardOff::onTick() {
    if (countdown_ <= 0) {
        GameTimer::getInstance().removeTimer(timerId_);
        return ask();
    }
    showCountdown();
    countdown_ -= 1;
}

void RewardOff::showCountdown() { skin_->part<TextField>("timeTxt")->setText(DateUtil::SecToTime(countdown_) + " "); }

void RewardOff::onTileTap(MouseEvent& e) {
    auto* tile = dynamic_cast<Clip*>(e.currentTarget());
    if (!tile) return;
    auto sp = tile->part<Clip>("sp");
    if (sp->numChildren() == 0) return;
    auto held = sp->childAt(0);
    if (!held) return;
    if (Ref<Record> row = ItemCenter::inst().getCFGDataById(std::int32_t(std::atol(held->name().c_str()))))
        EctypeGoods::showTip(*row);
}

void RewardOff::onFight() {
    CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                          {{"battleType", COMPUTED}, {"type", BATTLE_TYPE}, {"idx", 0}},
                                          {this, &RewardOff::onBattle});
}

// The battle plays over the map while the bounty below asks again, to show the kill when the battle ends; it asks
// first, so that a battle that cannot be played still leaves the bounty up to date.
void RewardOff::onBattle(const Value& reply) {
    if (parent()) ask();
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
}

void RewardOff::onFetch() {
    CheckServerManager::inst().callServer(ServiceName::BOUNTY_REWARD, Value(), {this, &RewardOff::onFetched});
}

// The rewards are the player's even when the screen has gone by now.
void RewardOff::onFetched(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bounty reward");
    std::int32_t silver = ReplyReader::number(data["silver"], ReplyReader::COUNT, "bounty silver");
    UIManager::inst().info(Utils::getHtmlText(FETCHED_TEXT, SUCCESS_COLOUR));
    RoleData::inst().setSilver(silver);
    ItemCenter::inst().getReward(data["reward"]);
    if (parent()) ask();
}

void RewardOff::onSwap() {
    CheckServerManager::inst().callServer(ServiceName::REFRESH_DAILY_TASK, Value(), {this, &RewardOff::onSwapped});
}

void RewardOff::onSwapped(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bounty swap");
    std::int32_t gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "bounty gold");
    UIManager::inst().info(Utils::getHtmlText(SWAPPED_TEXT, SUCCESS_COLOUR));
    RoleData::inst().setGold(gold);
    if (parent()) ask();
}

void RewardOff::onBack() { UIManager::inst().closeSpecialPanel(*this); }

// Shown again, the screen counts down afresh from what it last drew.
void RewardOff::onAdded(Event& e) {
    if (e.target() == this && drawn_) startCountdown();
}

// Whichever way the screen leaves the display (its back button, leaving the game), its countdown goes with it.
void RewardOff::onRemoved(Event& e) {
    if (e.target() == this) GameTimer::getInstance().removeTimer(timerId_);
}
