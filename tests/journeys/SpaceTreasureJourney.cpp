/*
 * Plays the space-treasure screen from the outside, by taps and text read back, and checks the
 * outcome against the client's own managers and the last request sent. player() builds the saved
 * game, enterPolled() enters with it, open() walks to the search view and showVault() moves on to
 * the vault. The fixture declares no fields of its own: its accessors look the views up anew at
 * each call, so they follow tab changes and closing. A test that needs a particular answer queues
 * it with next() before the tap that asks for it.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/spaceTreasure/SpaceSearchView.h"
#include "game/view/panel/spaceTreasure/SpaceTreasurePanel.h"
#include "game/view/panel/spaceTreasure/SpaceVaultView.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// Wall-clock time in milliseconds since the epoch, the unit in which the vault's refresh time is
// built below.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The game's day, which turns at midnight of UTC+8, as the gateway counts it.
long long today() { return (nowMs() + 8LL * 3600 * 1000) / (24LL * 3600 * 1000); }

// A level-60 swordsman whom no guard withstands, with 45 yuanbao, through the guide, who has used `searches` of
// today's and holds `draws`.
nlohmann::json player(int searches, int draws = 1) {
    nlohmann::json game = battles::hero(60, 200105);
    game["roleData"]["guideId"] = 99;
    game["roleData"]["gold"] = 45;
    // The used count is filed under a day number, so it has to carry today's to count for today.
    // today() adds eight hours before dividing: at 16:00 UTC the shifted time is 24:00, and the
    // number goes up by one there and not at midnight UTC.
    game["space"] = {{"day", today()}, {"used", searches}, {"bought", 0}, {"draws", draws}};
    return game;
}

// The first picture laid into a part, or empty.
}  // namespace

// Space treasure from the activity hub's last banner: the search, its fights and the vault's draws.
class SpaceTreasureJourney : public BattleJourney {
protected:
    // Comes out empty when the open panel is of another type or none is open, which is how the
    // tests see that the screen has closed.
    static Ref<SpaceTreasurePanel> screen() { return UIManager::inst().getCurOpenPanel().as<SpaceTreasurePanel>(); }
    // The screen holds one view at a time, so this is empty while the vault shows, and vault() is
    // empty while the search shows.
    static Ref<SpaceSearchView> search() { return screen() ? screen()->view().as<SpaceSearchView>() : nullptr; }
    static Ref<SpaceVaultView> vault() { return screen() ? screen()->view().as<SpaceVaultView>() : nullptr; }
    static Ref<ActivityPanel> hub() { return UIManager::inst().getCurOpenPanel().as<ActivityPanel>(); }
    // Starts where homePageBtn can be tapped, with no panel in the way, and ends on the search
    // view. The tile is taken from the back of the hub's list, so a banner added after this one
    // would lead elsewhere.
    void open() {
        play().tap("homePageBtn").until("activityPanel").wait(300);
        play().tap(*hub()->tiles().back()).until("spaceTreasureMC");
        settle();
        play().wait(500);
    }
    void showVault() {
        play().tap("spaceTreasureMC/tab2");
        settle();
        play().wait(500);
    }
    // Needs the search view to be showing, since search() is empty on the vault tab. Fetch the row
    // again after a fresh search rather than keeping it, because the list's content may have been
    // replaced.
    Ref<Clip> row(std::size_t n) { return search()->list()->content().at(n).as<Clip>(); }
    std::string text(const std::string& path) { return play().textOf(path); }
    // Asks the timer itself and not the view, so it still answers once the view or the whole
    // screen is gone.
    static bool counting() { return GameTimer::getInstance().hasTimer(SpaceVaultView::TIMER); }
    // Fights the guard of row n through to the end and comes back to the screen. The row must be
    // in reach of a tap, and the search must be free, since a paid one stops at the alert first.
    void fightRow(std::size_t n) {
        play().tap(*row(n)->part<Clip>("fightBtn"));
        play().until([] { return bool(FightingManager::inst().panel()); }, "the search battle");
        // A battle's length is not fixed, so time is passed in slices until the quit button shows,
        // at most 8 times 30000, or 240000 in all. The until() below then fails the test if the
        // battle is still running.
        for (int i = 0; i < 8 && !play().shows(battles::QUIT); ++i) play().wait(30000);
        play().until(battles::QUIT).tap(battles::QUIT).until("spaceTreasureMC");
        settle();
        play().wait(300);
    }
};

// Four of today's searches are used, so txt2 shows 1 and the first fight costs nothing. With txt2
// at 0 the next fight button brings up the alert instead; the 45 yuanbao cover its price of 20 and
// leave 25.
TEST_F(SpaceTreasureJourney, TheLastFreeSearchIsFoughtAndTheNextAsksTwentyYuanbaoFirst) {
    enterPolled(player(4));
    open();
    ASSERT_TRUE(search());
    ASSERT_EQ(search()->list()->content().size(), 16u);
    // Rows 0 and 4 stand for the two chance labels, higher and ordinary. The same rows are fought
    // below, where row 4 sends battle type 14 and row 0 sends type 13.
    EXPECT_EQ(row(0)->part<TextField>("arenaRank")->text(), "较高几率");
    EXPECT_EQ(row(4)->part<TextField>("arenaRank")->text(), "一般几率");
    EXPECT_EQ(text("searchMC/txt2"), "1");
    EXPECT_EQ(text("searchMC/txt1"), "1");
    shot("space-search.png");

    // The last free search goes at once, its guard's id a text of digits, and lands back on a fresh search.
    auto top = Kelvo::app()->globalToLocal(row(0)->localToGlobal({100, 80}));
    // Row 4 lies further down the list, so the list is dragged up by 200 first. The start point is
    // taken from row 0 and turned into the app's coordinates, so it falls on the list wherever the
    // list is laid out.
    play().drag(top.x, top.y, top.x, top.y - 200).wait(500);
    // A row is named after its guard's id. It is read before the fight because the rows seen
    // afterwards belong to a new search.
    std::string guard = row(4)->name();
    fightRow(4);
    auto battle = nlohmann::json::parse(last("BATTLE"));
    EXPECT_EQ(battle["type"], 14);
    EXPECT_EQ(battle["battleType"], 2);
    EXPECT_EQ(battle["idx"], guard);
    ASSERT_TRUE(search());
    EXPECT_EQ(text("searchMC/txt2"), "0");

    // The next one asks first; cancel sends nothing, OK buys it for 20 yuanbao and then fights.
    play().tap(*row(0)->part<Clip>("fightBtn")).until("AlertFrame");
    EXPECT_NE(play().textOf("AlertFrame/txt").find(SpaceSearchView::BUY_QUESTION), std::string::npos);
    play().wait(300);
    shot("space-buy.png");
    play().tap("AlertFrame/cancelBtn").wait(300);
    // last() gives an empty text when no such request has been sent, so this shows that cancelling
    // never reached the gateway.
    EXPECT_EQ(last("SPACE_BUY_COUNT"), "");
    EXPECT_EQ(RoleData::inst().gold(), 45);
    // Read again, since the guard in row 0 may have changed with the search that followed the
    // first fight.
    guard = row(0)->name();
    play().tap(*row(0)->part<Clip>("fightBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
    // The battle opens after the purchase has been answered, so waiting for its panel also makes
    // sure that the gold below is the new balance: 45 - 20 = 25.
    play().until([] { return bool(FightingManager::inst().panel()); }, "the bought search");
    EXPECT_EQ(RoleData::inst().gold(), 25);
    EXPECT_EQ(nlohmann::json::parse(last("BATTLE"))["type"], 13);
    EXPECT_EQ(nlohmann::json::parse(last("BATTLE"))["idx"], guard);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(SpaceTreasureJourney, TheVaultDrawsEachKindWithItsOwnPictureAndTheCountdownGoesWithTheView) {
    enterPolled(player(0, 2));
    open();
    // A vault holding an item, a fragment, a piece of equipment and a card, and a prize the tables lack.
    nlohmann::json shown = {{"counts", 2}, {"spRefashTime", nowMs() + 90 * 1000}};
    // Each number is a key into the prize tables, and entry k - 1 goes to grid k. So grid 1 gets
    // 3, which shows item 10001, grid 2 gets 5, a fragment, grid 3 gets 9, equipment 3101, grid 4
    // gets 13, card 4001, and grid 9 gets 777, which is in no table.
    const int grids[] = {3, 5, 9, 13, 1, 15, 17, 19, 777, 23};
    for (int k = 1; k <= 10; ++k) shown["grid" + std::to_string(k)] = grids[k - 1];
    // Queued before showVault(), because the vault's contents are asked for when its tab is
    // tapped.
    next(R"({"command": "SPACE_RANDOM_ITEM", "action": "reply", "data": )" + shown.dump() + "}");
    showVault();
    ASSERT_TRUE(vault());
    auto cell = [&](int k) { return vault()->skin()->part<Clip>("grid" + std::to_string(k)); };
    EXPECT_EQ(pictureIn(*cell(1), "sp"), "assets/icon/item/10001.png");
    EXPECT_EQ(pictureIn(*cell(2), "sp"), "assets/icon/equip/3102.png") << "a fragment shows its equipment";
    EXPECT_EQ(cell(2)->findPart<Container>("topLayer")->numChildren(), 1) << "under its badge";
    // The counterpart of the check above: a whole item has an empty top layer, so the badge marks
    // fragments and is not drawn on each cell.
    EXPECT_EQ(cell(1)->findPart<Container>("topLayer")->numChildren(), 0);
    EXPECT_EQ(pictureIn(*cell(3), "sp"), "assets/icon/equip/3101.png");
    EXPECT_EQ(pictureIn(*cell(4), "sp"), "assets/icon/card/4001.png");
    EXPECT_FALSE(cell(4)->part<Clip>("quality")->visible()) << "a card has no quality frame";
    EXPECT_TRUE(cell(3)->part<Clip>("quality")->visible());
    EXPECT_EQ(pictureIn(*cell(9), "sp"), "") << "a prize the tables lack stays empty";
    EXPECT_EQ(cell(9)->part<TextField>("num")->text(), "");
    EXPECT_EQ(text("luckDrawMC/txt1"), "2");
    // The refresh was set 90 seconds ahead, so the countdown begins near 00:01:30. The check
    // compares just the start of the text, hours and minutes, because the seconds have already
    // moved on; it holds for the first 30 seconds.
    EXPECT_EQ(text("luckDrawMC/txt").rfind("宝库剩余刷新时间：00:01:", 0), 0u) << text("luckDrawMC/txt");
    EXPECT_TRUE(counting());
    play().wait(1000);
    shot("space-vault.png");

    // The search tab stops the countdown, the vault brings it back, and so on each time.
    play().tap("spaceTreasureMC/tab1");
    settle();
    EXPECT_FALSE(counting());
    showVault();
    EXPECT_TRUE(counting());

    // A draw shows its prize; it is the player's only once the pop-up goes, and only once.
    auto stacks = [] {
        // Items stack, so their amounts are summed; a prize that joins a stack already held would
        // not change the number of entries. Equipment and cards count one for each entry.
        std::int64_t pieces = 0;
        for (const auto& [id, item] : ItemCenter::inst().itemIdDic) pieces += item->amount;
        return pieces + std::int64_t(ItemCenter::inst().equipmentIdDic.size()) +
               std::int64_t(ItemCenter::inst().cardIdDic.size());
    };
    // Taken before the draw, so that the two moments can be told apart: the draw count falls from
    // 2 to 1 as soon as the prize shows, while the holdings stay equal to this number until the
    // pop-up is closed.
    std::int64_t before = stacks();
    play().tap("luckDrawMC/startBtn").until("spaceTreasureAlert");
    settle();
    play().wait(800);
    shot("space-prize.png");
    EXPECT_EQ(stacks(), before);
    EXPECT_EQ(text("luckDrawMC/txt1"), "1");
    EXPECT_NE(text("spaceTreasureAlert/txt"), "");
    play().tap("spaceTreasureAlert/okBtn").wait(300);
    EXPECT_GT(stacks(), before);
    std::int64_t credited = stacks();
    // Leaves time for a second crediting to show itself, for instance one set off by the pop-up's
    // removal on top of the one from its button.
    play().wait(500);
    EXPECT_EQ(stacks(), credited);
    EXPECT_FALSE(play().shows("spaceTreasureAlert"));

    // Closing the screen stops the countdown too.
    play().tap("spaceTreasureMC/bg/closeBtn").wait(300);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(counting());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A refused or garbled answer, or one past every bound, changes neither the screen nor the balances.
TEST_F(SpaceTreasureJourney, AnswersThatCannotBeUsedLeaveTheScreenAsItWas) {
    // With five searches used none is free, so each fight button below goes through the alert and
    // its purchase.
    enterPolled(player(5));
    open();
    std::string first = row(0)->name();
    // Three unusable answers follow one another: a refusal, a list that is too long and a garbled
    // one. Row 0's name and the count of 16 are checked after the last, since they must have
    // survived all three.
    next(R"({"command": "SPACE_MINES_LIST", "action": "refuse", "code": 1301})");
    play().tap("searchMC/freshBtn");
    settle();
    nlohmann::json many = {{"enterpriseRank", nlohmann::json::array()}, {"spaceMines", nlohmann::json::array()}};
    // The entries are well formed one by one, so it is their number, 1001, that makes the reply
    // unusable.
    for (int i = 0; i < 1001; ++i)
        many["spaceMines"].push_back({{"roleId", i}, {"roleName", "x"}, {"level", 1}, {"job", 1001}, {"sex", 1}});
    next(R"({"command": "SPACE_MINES_LIST", "action": "reply", "data": )" + many.dump() + "}");
    play().tap("searchMC/freshBtn");
    settle();
    next(R"({"command": "SPACE_MINES_LIST", "action": "garble"})");
    play().tap("searchMC/freshBtn");
    settle();
    EXPECT_EQ(row(0)->name(), first);
    EXPECT_EQ(search()->list()->content().size(), 16u);

    // The purchase comes before the battle request. When it fails no BATTLE may go out, and the
    // alert must come up again on the next tap, because no search was gained.
    next(R"({"command": "SPACE_BUY_COUNT", "action": "refuse", "code": 1001})");
    play().tap(*row(0)->part<Clip>("fightBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(last("BATTLE"), "") << "a refused purchase fights nothing";
    EXPECT_EQ(RoleData::inst().gold(), 45);
    // This answer counts as a success but carries a text where the balance should be. The gold
    // must stay at 45 and not turn into 0 or some other converted number.
    next(R"({"command": "SPACE_BUY_COUNT", "action": "reply", "data": {"gold": "lots"}})");
    play().tap(*row(0)->part<Clip>("fightBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(last("BATTLE"), "");
    EXPECT_EQ(RoleData::inst().gold(), 45);
    // A search bought and then refused is paid for, and plays nothing.
    next(R"({"command": "BATTLE", "action": "refuse", "code": 1302})");
    play().tap(*row(0)->part<Clip>("fightBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    // Unlike the two attempts above, this one got as far as the battle request. The purchase went
    // through first, so the balance is 45 - 20 = 25 although no battle panel opened.
    EXPECT_NE(last("BATTLE"), "");
    EXPECT_FALSE(FightingManager::inst().panel());
    EXPECT_EQ(RoleData::inst().gold(), 25);
    EXPECT_EQ(row(0)->name(), first);

    showVault();
    // The draw count is compared with itself and not with a fixed number: a refused or garbled
    // draw must not use one up.
    std::string before = text("luckDrawMC/txt1");
    next(R"({"command": "SPACE_RANDOM_ITEM_GIVE", "action": "refuse", "code": 1303})");
    play().tap("luckDrawMC/startBtn");
    settle();
    next(R"({"command": "SPACE_RANDOM_ITEM_GIVE", "action": "garble"})");
    play().tap("luckDrawMC/startBtn");
    settle();
    play().wait(300);
    EXPECT_FALSE(play().shows("spaceTreasureAlert"));
    EXPECT_EQ(text("luckDrawMC/txt1"), before);
    next(R"({"command": "SPACE_RANDOM_ITEM", "action": "reply", "data": {"grid1": -4}})");
    // The vault is already showing, and tapping its tab again makes it ask once more, which is
    // where the unreadable contents arrive.
    play().tap("spaceTreasureMC/tab2");
    settle();
    EXPECT_FALSE(counting()) << "a vault that cannot be read starts no countdown";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The vault's guide starts at level 10, which a mission brings the hero to, and is played by its lit controls.
TEST_F(SpaceTreasureJourney, ANewHeroIsLedToAFirstDrawAtLevelTen) {
    // Level 9 with experience close to the next level, so that a single mission is enough. The
    // guide must not be running yet, or the steps below would not prove that level 10 starts it.
    nlohmann::json game = battles::hero(9, 200102);
    game["hero"]["experience"] = 4830;
    Journey::enter(game);
    ASSERT_FALSE(GuideManager::inst().isGuide);
    fightFirstMission();
    play().tap("FightingPanel/speedMc");
    play().until([] { return HeroDataNew::inst().level() == 10; }, "level 10");
    play().until([] { return GuideManager::inst().currentGuideId_In == 161; }, "the space-treasure guide");
    play().wait(500);
    shot("guide-space-home.png");
    // From here each tap goes to the control the guide has lit, and each one moves the step on:
    // 161 on the home button, 162 on the hub's tile, 163 on the vault tab and 164 on the start
    // button. The draw then ends the guide.
    tapLit(*Main::instance()->frontUI()->part<DisplayObject>("homePageBtn"));
    play().until("activityPanel").wait(500);
    ASSERT_TRUE(hub());
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 162);
    shot("guide-space-tile.png");
    play().tap("activityPanel/bg/closeBtn").wait(300);
    ASSERT_TRUE(hub()) << "the guided hub does not close";
    tapLit(*hub()->tiles().back());
    play().until("spaceTreasureMC");
    settle();
    play().wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 163);
    shot("guide-space-tab.png");
    tapLit(*screen()->skin()->part<DisplayObject>("tab2"));
    settle();
    play().wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 164);
    shot("guide-space-start.png");
    tapLit(*vault()->startBtn()->display());
    settle();
    play().until("spaceTreasureAlert").wait(500);
    EXPECT_FALSE(GuideManager::inst().isGuide);
    EXPECT_NE(last("GUIDE").find(R"("guideId":16)"), std::string::npos) << "the module is done for the server";
    auto held = [] {
        return ItemCenter::inst().itemIdDic.size() + ItemCenter::inst().equipmentIdDic.size() +
               ItemCenter::inst().cardIdDic.size();
    };
    // Taken while the pop-up is still open, since closing it is what hands over the prize. Either
    // number may grow: a new entry raises held(), and a stack already there raises the pieces.
    std::size_t before = held();
    std::int64_t pieces = 0;
    for (const auto& [id, item] : ItemCenter::inst().itemIdDic) pieces += item->amount;
    play().tap("spaceTreasureAlert/closeBtn").wait(300);
    std::int64_t after = 0;
    for (const auto& [id, item] : ItemCenter::inst().itemIdDic) after += item->amount;
    EXPECT_TRUE(held() > before || after > pieces) << "the prize is credited";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(SpaceTreasureJourney, OpeningAndClosingTheScreenTwoHundredTimesLeavesNothingAliveOrCounting) {
    enterPolled(player(0));
    // Each round must end with the screen closed, because the next one begins with homePageBtn.
    // The round goes through the vault, so a countdown is started and stopped every time.
    expectRoundsLeaveNothing([&] {
        play().tap("homePageBtn");
        play().tap(*hub()->tiles().back());
        settle();
        play().tap("spaceTreasureMC/tab2");
        settle();
        play().tap("spaceTreasureMC/bg/closeBtn");
    });
    EXPECT_FALSE(counting());
}

// Random play from the space-treasure screen, with the gateway misbehaving now and then, finds its way back to
// the world map.
TEST_F(SpaceTreasureJourney, RandomPlayFromTheScreenAgainstFaultsEndsOnTheMap) {
    enterPolled(player(4));
    open();
    // Switched on after open(), so that the way to the screen itself is not disturbed and the
    // random play starts from a known place.
    faults(5);
    play().monkey(5, 120);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
