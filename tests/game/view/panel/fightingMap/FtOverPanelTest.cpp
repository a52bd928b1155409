/*
 * Opens the outcome panel directly with a reward, a result and a star count, without a battle or a
 * gateway. Opening it with a won reward credits the player at once, so the tests compare the
 * player's data with the amounts set in the fixture. They also check the stars' resting frame, the
 * reward cells, the toasts and the way out, which reaches the test as a QUIT event counted by a
 * listener.
 */
#include "../../../data/PlayerFixture.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/assets/LoadManager.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/ItemCenter.h"
#include "game/view/panel/fightingMap/FtOverPanel.h"
#include "platform/clip/Library.h"
#include "platform/net/EventPump.h"

namespace {

// cfgId picks the table row with the name and icon, while id is the thing's own number. Both are
// needed, as two rewards may share a row.
Value entry(int cfgId, int id) { return Value::object({{"cfgId", cfgId}, {"id", id}, {"amount", 2}}); }

// Two cards, three items (one a fragment) and two pieces: seven rewards for six cells.
Value missionReward() {
    // Piece 3205 has no row in the fixture's equipment table, so it tests a reward the table does
    // not know: it is credited but brings no toast.
    Value goods = Value::object({{"cardRewardList", Value::list({entry(4001, 901), entry(4002, 902)})},
                                 {"itemRewardList", Value::list({entry(10001, 11), entry(3503, 12), entry(2001, 13)})},
                                 {"equipRewardList", Value::list({entry(3101, 21), entry(3205, 22)})}});
    return Value::object({{"rewardExp", 320}, {"rewardSilver", 1500}, {"rewardSkillPoint", 2}, {"reward", goods}});
}

// The bounds are taken in the object's own coordinates and need not start at 0, so their corner is
// added before the point is turned into a stage one.
Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

class Heard : public Object {
public:
    void quit(Event&) { ++quits; }
    void loaded(const Loaded&) { ++loads; }
    int quits = 0;
    std::size_t loads = 0;
};

}  // namespace

class FtOverPanelTest : public PlayerFixture {
protected:
    FtOverPanelTest() {
        tables({{"cfg_item",
                 Value::list({Value::object({{"cfgItemId", 10001}, {"name", "回春丹"}, {"icon", 10001}}),
                              Value::object({{"cfgItemId", 3503}, {"name", "戒指碎片"}, {"icon", 3503}, {"type", 9}}),
                              Value::object({{"cfgItemId", 2001}, {"name", "令牌"}, {"icon", 2001}})})},
                {"cfg_equipment",
                 Value::list({Value::object({{"cfgEquipmentId", 3101}, {"name", "青锋剑"}, {"icon", 3101}})})}});
        // The amounts before a reward: 100 experience, 500 silver and 1 skill point. The checks
        // add the reward to these.
        HeroDataNew::inst().enterLevel(12);
        HeroDataNew::inst().setExperience(100);
        RoleData::inst().setSilver(500);
        RoleData::inst().skillPoint = 1;
    }

    // Each call adds another panel to the app and leaves the earlier ones there, so a test that
    // opens several has to remove them itself.
    Ref<FtOverPanel> open(const Value& reward, bool result, int stars) {
        app->addChild(Library::current().create("welcome"));
        auto panel = app->addChild(make<FtOverPanel>(reward, result, stars));
        panel->on(FtOverPanel::QUIT, heard.get(), &Heard::quit);
        return panel;
    }
    std::string textOf(const FtOverPanel& panel, const char* name) {
        return panel.skin()->part<TextField>(name)->text();
    }
    void tap(Point p) {
        stage->touchBegin(0, p);
        stage->touchEnd(0, p);
    }
    // Waits for every picture of the panel, so that a picture of it shows them.
    void waitForPictures(const FtOverPanel& panel) {
        // Asks the load manager for each cell's picture again with its own callback and counts the
        // answers. Cells without an icon are left out, or the wait would run into its limit of
        // 5000 ms.
        std::size_t wanted = 0;
        for (const auto& cell : panel.cells())
            if (auto view = cell->part<Container>("sp")->childAt(0).as<IconLoader>()) {
                Assets::loadManager().load(Assets::validatePath(view->url()), {heard, &Heard::loaded});
                ++wanted;
            }
        ASSERT_TRUE(EventPump::runUntil([&] { return heard->loads >= wanted; }, 5000));
        // One more frame, so that the pictures just loaded are drawn.
        step(FRAME);
    }

    Ref<Heard> heard = make<Heard>();
};

// More than 70 percent gives 3 stars, more than 40 gives 2 and the rest 1, so exactly 70 of 100
// falls to 2 and exactly 40 to 1. A start of zero or less gives 1 star instead of a division by
// it. The last case is too large for 32-bit arithmetic once multiplied by 100.
TEST_F(FtOverPanelTest, StarsFollowTheShareOfHpTheFigureKept) {
    struct Case {
        std::int64_t remaining, start;
        int stars;
    } cases[] = {{71, 100, 3},
                 {70, 100, 2},
                 {41, 100, 2},
                 {40, 100, 1},
                 {0, 100, 1},
                 {150, 100, 3},
                 {-5, 100, 1},
                 {5, 0, 1},
                 {5, -3, 1},
                 {0, 0, 1},
                 {2000000000, 2000000001, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(FtOverPanel::starsFor(c.remaining, c.start), c.stars) << c.remaining << " of " << c.start;
}

TEST_F(FtOverPanelTest, AVictoryCreditsItsRewardAndShowsSixCellsCardsFirst) {
    runFrames();
    auto panel = open(missionReward(), true, 3);
    EXPECT_EQ(textOf(*panel, "money"), "1500");
    EXPECT_EQ(textOf(*panel, "experience"), "320");
    EXPECT_EQ(textOf(*panel, "skill"), "2");
    // 500 and 1500; in the same way the experience is 100 and 320, and the skill points 1 and 2.
    EXPECT_EQ(RoleData::inst().silver(), 2000);
    EXPECT_EQ(HeroDataNew::inst().experience(), 420);
    EXPECT_EQ(RoleData::inst().skillPoint, 3);
    auto& center = ItemCenter::inst();
    EXPECT_EQ(center.cardIdDic.size(), 2u);
    EXPECT_EQ(center.itemIdDic.size(), 3u);
    EXPECT_EQ(center.equipmentIdDic.size(), 2u) << "the seventh reward has no cell but is the player's all the same";

    std::vector<std::string> pictures;
    std::vector<double> xs;
    for (const auto& cell : panel->cells()) {
        auto view = cell->part<Container>("sp")->childAt(0).as<IconLoader>();
        // A cell without an icon adds an empty text instead of being skipped, so the pictures stay
        // in step with the cells.
        pictures.push_back(view ? view->url() : "");
        xs.push_back(cell->x());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"assets/icon/card/4001.png", "assets/icon/card/4002.png",
                                                  "assets/icon/item/10001.png", "assets/icon/equip/3503.png",
                                                  "assets/icon/item/2001.png", "assets/icon/equip/3101.png"}));
    double width = panel->cells()[0]->width();
    // The cells stand side by side without a gap, so the sixth starts five widths after the first.
    EXPECT_EQ(xs[5], FtOverPanel::CELLS_X + 5 * width);
    // The fourth cell holds item 3503, whose type 9 also gives it a picture from the equip folder.
    EXPECT_EQ(panel->cells()[3]->part<Container>("topLayer")->numChildren(), 1) << "the fragment's mark";
    EXPECT_EQ(panel->cells()[2]->part<Container>("topLayer")->numChildren(), 0);

    EXPECT_TRUE(panel->skin()->part<DisplayObject>("victory")->visible());
    EXPECT_FALSE(panel->skin()->part<DisplayObject>("defeated")->visible());
    // 40 frames run well past frame 25, so the stars have stopped by themselves and are not just
    // passing it.
    step(40 * FRAME);
    EXPECT_EQ(panel->stars()->currentFrame(), 25);
    EXPECT_FALSE(panel->stars()->isPlaying());
    // The gains toasted leave the banner and the stars in sight.
    double starsBottom = panel->stars()->bounds(app.get()).bottom();
    // The toasts are found as the app's children made from the "info" symbol, and each has to
    // start below the stars.
    int gains = 0;
    for (int i = 0; i < app->numChildren(); ++i)
        if (auto toast = app->childAt(i).as<Clip>(); toast && toast->symbol() == "info") {
            ++gains;
            EXPECT_GT(toast->bounds(app.get()).y, starsBottom) << toasts()[std::size_t(gains - 1)];
        }
    EXPECT_EQ(gains, 4) << "three items and the piece the table knows";
    waitForPictures(*panel);
    shot("battle-victory");
}

TEST_F(FtOverPanelTest, ADefeatShowsNoStarsNoCellsAndCreditsNothing) {
    runFrames();
    // The star count of 2 is passed on purpose: a defeat must ignore it. The empty reward reads as
    // zeros.
    auto panel = open(Value(), false, 2);
    EXPECT_EQ(panel->stars(), Ref<Clip>());
    EXPECT_TRUE(panel->cells().empty());
    EXPECT_TRUE(panel->skin()->part<DisplayObject>("defeated")->visible());
    EXPECT_FALSE(panel->skin()->part<DisplayObject>("victory")->visible());
    EXPECT_EQ(textOf(*panel, "money"), "0");
    EXPECT_EQ(RoleData::inst().silver(), 500);
    step(10 * FRAME);
    shot("battle-defeat");
}

TEST_F(FtOverPanelTest, StarsStopWhereTheirCountSettlesAndOnlyTheQuitButtonLeadsOut) {
    runFrames();
    for (int stars : {1, 2}) {
        auto panel = open(Value(), true, stars);
        step(40 * FRAME);
        // One star rests at frame 5 and two at frame 15, in line with the 25 of three stars.
        EXPECT_EQ(panel->stars()->currentFrame(), 10 * stars - 5);
        // Without this the panels would pile up on the app.
        panel->removeFromParent();
    }
    auto panel = open(Value(), true, 2);
    // Neither this tap nor the one on the money text may close the panel; only the button does.
    tap({320, 80});
    tap(middle(*panel->skin()->part<TextField>("money")));
    EXPECT_EQ(heard->quits, 0) << "a tap beside the button leads nowhere";
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->fightingGuide("closeBtn"), Ref<Clip>());
    // The button is looked up by the name of the event it leads to, and another name gives an
    // empty reference.
    auto quit = panel->fightingGuide(FtOverPanel::QUIT);
    ASSERT_TRUE(quit);
    tap(middle(*quit));
    EXPECT_EQ(heard->quits, 1);
    EXPECT_FALSE(panel->visible());
}
