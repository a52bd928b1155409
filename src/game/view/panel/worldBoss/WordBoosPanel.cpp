/*
 * Runs the world boss panel: a fight page with the boss, the damage ranking and the buttons to
 * fight or buy, and a reward page built from configuration, one visible at a time. The counts are
 * checked before the panel opens and read again in the constructor, which builds both pages, asks
 * for the ranking and then sets the buttons. A purchase goes from a tap through a confirmation to
 * the server, and the counts in its reply drive the same rule methods the constructor used. A
 * battle reply closes the panel if it is still open and goes on to Main.
 */
#include "WordBoosPanel.h"

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgDragonReward.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "wordBoosPanel";
constexpr const char* RANK_ROW = "wordBoosPanel/wordBoosPanelRanking";
constexpr const char* REWARD_ROW = "wordBoosPanel/wordBoosPanelReardList";
constexpr double BOSS_X = 34, BOSS_Y = 79;
constexpr int RANKS_X = 276, RANKS_Y = 120, RANKS_WIDTH = 285, RANKS_HEIGHT = 300, RANKS_GAP = 8;
constexpr int REWARDS_X = 30, REWARDS_Y = 70, REWARDS_WIDTH = 550, REWARDS_HEIGHT = 520;
// Ids of the CfgDragonReward entries that are looked up, both ends included.
constexpr int FIRST_REWARD = 1, LAST_REWARD = 12;
// The places with a medal stand higher in their row than the plaques of the later ones.
constexpr int MEDAL_PLACES = 3;
constexpr double PLACE_X = 40, MEDAL_Y = 8, PLAQUE_Y = 28;
constexpr double ICON_X = 3, ICON_Y = 3;
constexpr int SILVER_ICON = 3001, GOLD_ICON = 1001, TOKEN_ICON = 2001;
constexpr int REWARD_CELLS = 3;
// The frame the fight button is put on when no fight is left to use or to buy.
constexpr int DISABLED_FRAME = 4;
constexpr int STEPPED = 2;
constexpr const char* BUY_FIGHT_QUESTION = "花费10元宝可购买1次世界BOSS挑战(限每日可购买3次)!";
constexpr const char* BUY_BUFF_QUESTION = "全力奋战需要10元宝！";
constexpr const char* BUFF_TEXT = "可获得攻击buff加成";

// The counts of a "DRAGON_BOSS" reply.
struct Counts {
    // bossCount is the fights already used, not those left: showFightRule takes it from
    // FREE_FIGHTS.
    std::int32_t cfgMonsterId, bossCount, buyCount, buyBuffCount;
};
// The values fill Counts by position, so their order must stay that of its fields; all four share
// one type, and a swap would still compile.
Counts countsOf(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "world boss");
    return {ReplyReader::number(data["cfgMonsterId"], ReplyReader::COUNT, "world boss cfgMonsterId"),
            ReplyReader::number(data["bossCount"], ReplyReader::COUNT, "world boss bossCount"),
            ReplyReader::number(data["buyCount"], ReplyReader::COUNT, "world boss buyCount"),
            ReplyReader::number(data["buyBuffCount"], ReplyReader::COUNT, "world boss buyBuffCount")};
}
}  // namespace

void WordBoosPanel::open(const Value& reply) {
    // Read only for its checks, the result being dropped: a reply that breaks the reader stops
    // here, before the panel slot is touched.
    countsOf(reply);
    UIManager::inst().openPanelInMain<WordBoosPanel>(false, reply);
}

WordBoosPanel::WordBoosPanel(const Value& data) : data_(data) {
    Counts counts = countsOf(data_);
    skin_ = addChild(Library::current().create(SKIN));
    ftPage_ = skin_->part<Clip>("ftPage");
    rewardPage_ = skin_->part<Clip>("rewardPage");
    showPage(false);

    // The picture is added over the page's own children, so it must let taps through to whatever
    // lies beneath it.
    boss_ = ftPage_->addChild(make<IconLoader>(Assets::boosCard(counts.cfgMonsterId)));
    boss_->setMouseEnabled(false);
    boss_->setPosition(BOSS_X, BOSS_Y);
    auto monster = ConfigManager::inst().getCFGById<CfgMonster>(counts.cfgMonsterId);
    ftPage_->part<TextField>("nameTxt")->setText(monster ? monster->name : "");
    rankList_ = ftPage_->addChild(make<CustomList>(CustomList::VERTICAL, RANKS_WIDTH, RANKS_HEIGHT, RANKS_GAP));
    rankList_->setPosition(RANKS_X, RANKS_Y);
    // The reply fills rankList_ and two fields of rewardPage_, so both are in place before the
    // call goes out.
    CheckServerManager::inst().callServer(ServiceName::BOSS_RANK_INFO, Value(), {this, &WordBoosPanel::onRanking});

    rewardList_ = rewardPage_->addChild(make<CustomList>(CustomList::VERTICAL, REWARDS_WIDTH, REWARDS_HEIGHT));
    rewardList_->setPosition(REWARDS_X, REWARDS_Y);
    buildRewards();

    // The close button hangs on the skin's background and not on a page, so it serves both pages.
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &WordBoosPanel::onClose);
    ftBoosBtn_ = make<SoundButton>(ftPage_->part<Clip>("ftBoosBtn"));
    ftBoosBtn_->on(MouseEvent::CLICK, this, &WordBoosPanel::onFight);
    getRewardBtn_ = make<SoundButton>(ftPage_->part<Clip>("getRewardBtn"));
    getRewardBtn_->on(MouseEvent::CLICK, this, &WordBoosPanel::onBuyFight);
    buffBtn_ = make<SoundButton>(ftPage_->part<Clip>("buffBtn"));
    buffBtn_->on(MouseEvent::CLICK, this, &WordBoosPanel::onBuyBuff);
    checkRewardbtn_ = make<SoundButton>(ftPage_->part<Clip>("checkRewardbtn"));
    checkRewardbtn_->on(MouseEvent::CLICK, this, &WordBoosPanel::showRewards);
    backBtn_ = make<SoundButton>(rewardPage_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &WordBoosPanel::showFight);
    getRewardBtn_->setVisible(false);
    ftBoosBtn_->setVisible(true);

    // These come last because they set buttons made above.
    showBuffRule(counts.buyBuffCount);
    showFightRule(counts.bossCount, counts.buyCount);
}

// With nothing bought the text names no percentage; with 2 bought it ends in twice BUFF_PERCENT
// and a percent sign.
std::string WordBoosPanel::buffText(int bought) {
    if (bought == 0) return BUFF_TEXT;
    return std::string(BUFF_TEXT) + "  " + std::to_string(BUFF_PERCENT * bought) + "%";
}

// The fight button stays while free fights are left; once they are used the buy button takes its place, until
// every fight of the day has been bought.
void WordBoosPanel::showFightRule(int used, int bought) {
    ftPage_->part<TextField>("rusNum")->setText(std::to_string(FREE_FIGHTS - used));
    if (used < FREE_FIGHTS) {
        ftBoosBtn_->setVisible(true);
        // The button may have been disabled by the last branch on an earlier call, so it is
        // enabled again here.
        ftBoosBtn_->setEnabled(true);
        getRewardBtn_->setVisible(false);
    } else if (bought != MOST_BUYS) {
        ftBoosBtn_->setVisible(false);
        getRewardBtn_->setVisible(true);
    } else {
        ftBoosBtn_->setVisible(true);
        ftBoosBtn_->setEnabled(false);
        ftBoosBtn_->display()->gotoAndStop(DISABLED_FRAME);
        getRewardBtn_->setVisible(false);
    }
}

void WordBoosPanel::showBuffRule(int bought) {
    buffBtn_->setEnabled(bought < MOST_BUFFS);
    ftPage_->part<TextField>("buffTxt")->setText(buffText(bought));
}

// A missing place leaves no row; a reward of nothing leaves its cell as drawn.
void WordBoosPanel::buildRewards() {
    std::vector<Ref<DisplayObject>> rows;
    for (int id = FIRST_REWARD; id <= LAST_REWARD; ++id) {
        auto reward = ConfigManager::inst().getCFGById<CfgDragonReward>(id);
        if (!reward) continue;
        auto row = Library::current().create(REWARD_ROW);
        auto place = row->addChild(make<IconLoader>(Assets::boosReward(reward->rank)));
        place->setMouseEnabled(false);
        // Rank 3 still gets y 8, rank 4 is the first at 28.
        place->setPosition(PLACE_X, reward->rank <= MEDAL_PLACES ? MEDAL_Y : PLAQUE_Y);
        const std::pair<std::int32_t, int> amounts[] = {
            {reward->rewardSilver, SILVER_ICON}, {reward->rewardGold, GOLD_ICON}, {reward->rewardToken, TOKEN_ICON}};
        int cell = 0;
        for (auto [amount, icon] : amounts) {
            // Cells fill from the first without gaps: silver 0, gold 50 and token 3 put the gold
            // in grid_1 and the token in grid_2, and grid_3 stays untouched. The second test keeps
            // the name within the cells the row has, should more kinds of reward be listed.
            if (amount == 0 || cell == REWARD_CELLS) continue;
            auto grid = row->part<Clip>("grid_" + std::to_string(++cell));
            auto picture = make<IconLoader>(Assets::item(icon));
            // Index 1 puts the picture just above the cell's bottom child and below the rest.
            grid->addChildAt(picture, 1);
            picture->setMouseEnabled(false);
            picture->setPosition(ICON_X, ICON_Y);
            grid->part<TextField>("num")->setText(std::to_string(amount));
        }
        rows.push_back(row);
    }
    rewardList_->addItems(std::move(rows));
}

// Everything is read and every row built before anything on show changes, so a bad entry leaves
// the old list and the player's own figures standing. Places are counted from the order of the
// reply, the first entry being 1.
void WordBoosPanel::onRanking(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "boss ranking");
    const auto& entries = ReplyReader::list(data["bossRankList"], ReplyReader::ENTRIES, "boss ranking list");
    std::int32_t mine = ReplyReader::number(data["damageMySelf"], ReplyReader::COUNT, "boss ranking damageMySelf");
    std::int32_t rank = ReplyReader::number(data["damageRank"], ReplyReader::COUNT, "boss ranking damageRank");
    std::vector<Ref<DisplayObject>> rows;
    int place = 0;
    for (const Value& entry : entries) {
        const Value& ranked = ReplyReader::record(entry, "boss ranking entry");
        auto row = Library::current().create(RANK_ROW);
        // The row's name carries the player's id; onRankTap turns it back into a number, so it
        // must stay plain digits.
        row->setName(std::to_string(ReplyReader::number(ranked["roleId"], ReplyReader::COUNT, "boss ranking roleId")));
        row->part<TextField>("ranking")->setText(std::to_string(++place));
        row->part<TextField>("roleName")
            ->setText(ReplyReader::text(ranked["roleName"], ReplyReader::NAME_CHARS, "boss ranking roleName"));
        row->part<TextField>("hurt")->setText(
            "伤害： " + std::to_string(ReplyReader::number(ranked["damage"], ReplyReader::COUNT, "boss damage")));
        row->part<Clip>("bg")->gotoAndStop(1);
        row->part<TextField>("roleName")->on(MouseEvent::CLICK, this, &WordBoosPanel::onRankTap);
        rows.push_back(row);
    }
    rankList_->addItems(std::move(rows));
    // The player's own damage and rank appear on the reward page, though they arrive with the
    // ranking of the fight page.
    rewardPage_->part<TextField>("myHurt")->setText(std::to_string(mine));
    rewardPage_->part<TextField>("myRanking")->setText(std::to_string(rank));
}

// A drag of the ranking is no tap on a name.
void WordBoosPanel::onRankTap(MouseEvent& e) {
    if (rankList_->touchState() == CustomList::DRAGGING) return;
    // The listener sits on the name field, so the current target is that field and its parent is
    // the row that holds the id.
    auto* name = dynamic_cast<DisplayObject*>(e.currentTarget());
    auto* row = name ? name->parent() : nullptr;
    if (!row) return;
    if (auto main = Main::instance()) main->getOtherPlayerInfo(std::stoi(row->name()));
}

void WordBoosPanel::onBuyFight() {
    Alert::show(BUY_FIGHT_QUESTION, Alert::OK_CANCEL, {this, &WordBoosPanel::onBuyFightConfirmed});
}

void WordBoosPanel::onBuyFightConfirmed(const Value&) {
    // Nothing is counted or paid on this side; the reply brings the new counts and the gold.
    CheckServerManager::inst().callServer(ServiceName::BUY_DRAGON_BOSS_COUNTS, Value(),
                                          {this, &WordBoosPanel::onFightBought});
}

void WordBoosPanel::onFightBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bought boss fight");
    std::int32_t bought = ReplyReader::number(data["buyCount"], ReplyReader::COUNT, "boss buyCount");
    std::int32_t used = ReplyReader::number(data["bossCount"], ReplyReader::COUNT, "boss bossCount");
    std::int32_t gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "boss gold");
    // The gold is the hero's and is stored even when the panel has been closed meanwhile; only the
    // redrawing needs the panel on the display.
    RoleData::inst().setGold(gold);
    if (parent()) showFightRule(used, bought);
}

void WordBoosPanel::onBuyBuff() {
    Alert::show(BUY_BUFF_QUESTION, Alert::OK_CANCEL, {this, &WordBoosPanel::onBuyBuffConfirmed});
}

void WordBoosPanel::onBuyBuffConfirmed(const Value&) {
    CheckServerManager::inst().callServer(ServiceName::BUY_DRAGON_BOSS_BUFF_COUNTS, Value(),
                                          {this, &WordBoosPanel::onBuffBought});
}

void WordBoosPanel::onBuffBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bought boss bonus");
    std::int32_t bought = ReplyReader::number(data["counts"], ReplyReader::COUNT, "boss bonus counts");
    std::int32_t gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "boss gold");
    // As with a bought fight, the gold is kept whether or not the panel is still shown.
    RoleData::inst().setGold(gold);
    if (parent()) showBuffRule(bought);
}

// The used count is not raised here, since the battle's reply closes the panel and the next
// opening brings fresh counts.
void WordBoosPanel::onFight() {
    CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                          {{"type", BATTLE_TYPE}, {"battleType", STEPPED}, {"idx", 0}},
                                          {this, &WordBoosPanel::onBattle});
}

void WordBoosPanel::onBattle(const Value& reply) {
    // The reply may come after the player has moved on, so the close is asked only while this
    // panel holds the slot. The reply goes to Main either way, and nothing after the close touches
    // a member, as the panel may be gone by then.
    if (UIManager::inst().getCurOpenPanel().get() == this) UIManager::inst().openPanelInMain<WordBoosPanel>(true);
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
}

// Both pages exist from the constructor on, so a flip asks the server for nothing and the ranking
// stays as last received.
void WordBoosPanel::showRewards() { showPage(true); }
void WordBoosPanel::showFight() { showPage(false); }

// The one place that sets the pages' visibility, always to opposite values, so they never show
// together.
void WordBoosPanel::showPage(bool rewards) {
    ftPage_->setVisible(!rewards);
    rewardPage_->setVisible(rewards);
}

void WordBoosPanel::onClose() { UIManager::inst().openPanelInMain<WordBoosPanel>(true); }
