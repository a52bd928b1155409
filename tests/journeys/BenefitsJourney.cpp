#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/benefits/ProfitPanel.h"
#include "game/view/panel/ddz/DDZPanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/forge/ForgeMainPanel.h"
#include "game/view/panel/friends/FriendsPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// The game's day of now: its days turn at midnight of UTC+8.
long long today() {
    using namespace std::chrono;
    constexpr long long hour = 60LL * 60 * 1000, day = 24 * hour;
    long long now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return (now + 8 * hour) / day;
}

// A level-20 swordsman past the newbie guide with 500 yuanbao and 100000 silver, signed in on `registerMore` days
// before today (and today when `signedToday`), having taken the level packages `taken`, with today's task counts.
nlohmann::json collector(int registerMore = 0, int signedToday = 0, nlohmann::json taken = nlohmann::json::array(),
                         nlohmann::json counts = nlohmann::json::object()) {
    nlohmann::json game = battles::hero(20, 200105);
    game["roleData"].update({{"gold", 500}, {"guideId", 99}});
    game["benefits"] = {{"registerMore", registerMore}, {"register", signedToday}, {"levelBags", taken}};
    game["dailyTasks"] = {{"day", today()}, {"counts", counts}};
    return game;
}

// How a collect button stands: hidden, shown disabled, or shown and enabled.
enum Standing { HIDDEN, DISABLED, ENABLED };

}  // namespace

// The benefits screen from the world map's gift button, against the practice gateway.
class BenefitsJourney : public Journey {
protected:
    static Ref<ProfitPanel> benefits() { return UIManager::inst().getCurOpenPanel().as<ProfitPanel>(); }
    void open() {
        play().tap("giftBtn").until("benefitMC");
        settle();
        play().wait(300);
    }
    // The skin's own section area: the rows' cells bear the same names.
    static const DisplayObject& area(int k) {
        return *benefits()->skin()->part<DisplayObject>("grid" + std::to_string(k));
    }
    void section(int k) {
        play().tap(area(k));
        settle();
        play().wait(300);
    }
    void close() { play().tap("benefitMC/bg/closeBtn").wait(200); }
    static Ref<Clip> row(std::int32_t name) { return benefits()->row(name); }
    static Standing standing(const Clip& row, const char* part = "fetchBtn") {
        auto button = row.part<Clip>(part);
        if (!button->visible()) return HIDDEN;
        return button->currentFrame() == 4 ? DISABLED : ENABLED;
    }
    static int cellsShown(const Clip& row) {
        int shown = 0;
        for (int k = 1; k <= 4; ++k) shown += row.part<Clip>("grid" + std::to_string(k))->visible() ? 1 : 0;
        return shown;
    }
};

// Each day's collect button by the standing, as the server gives it; a collect of the next day shows the reply's
// yuanbao and silver and redraws the section.
TEST_F(BenefitsJourney, SignInShowsEachDayByTheStandingAndACollectCreditsTheReply) {
    enterPolled(collector());
    struct Case {
        int registerMore, signedToday;
        Standing days[7];
    };
    const Case cases[] = {
        {0, 0, {ENABLED, HIDDEN, HIDDEN, HIDDEN, HIDDEN, HIDDEN, HIDDEN}},
        {3, 1, {DISABLED, DISABLED, DISABLED, DISABLED, HIDDEN, HIDDEN, HIDDEN}},
        {7, 0, {DISABLED, DISABLED, DISABLED, DISABLED, DISABLED, DISABLED, DISABLED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.registerMore) + ", " + std::to_string(c.signedToday));
        state(collector(c.registerMore, c.signedToday).dump());
        open();
        ASSERT_TRUE(benefits());
        EXPECT_EQ(benefits()->section(), ProfitPanel::SIGN_IN);
        for (int day = 1; day <= 7; ++day) EXPECT_EQ(standing(*row(day)), c.days[day - 1]) << "day " << day;
        close();
    }

    state(collector(2, 0).dump());
    open();
    shot("benefits-sign-in.png");
    EXPECT_EQ(textIn(*row(1), "dayTxt"), "连续1天");
    EXPECT_EQ(cellsShown(*row(3)), 1) << "a day of 100 yuanbao alone";
    EXPECT_EQ(pictureIn(*row(3)->part<Clip>("grid1")), "assets/icon/item/1001.png");
    EXPECT_EQ(textIn(*row(3)->part<Clip>("grid1"), "num"), "100");
    EXPECT_EQ(cellsShown(*row(7)), 4) << "seven rewards drawn in four cells";
    EXPECT_EQ(standing(*row(3)), ENABLED);
    play().tap(*row(3)->part<Clip>("fetchBtn"));
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 600);
    EXPECT_EQ(RoleData::inst().silver(), 100000);
    EXPECT_EQ(play().textOf("frontUI/gold"), "600");
    EXPECT_EQ(standing(*row(3)), DISABLED) << "the section was drawn again";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The packages by the hero's level and what it took; a collect puts the goods in the bag.
TEST_F(BenefitsJourney, LevelPackagesFollowTheLevelAndACollectFillsTheBag) {
    enterPolled(collector(7, 0, {2}));
    open();
    section(2);
    shot("benefits-packages.png");
    EXPECT_EQ(benefits()->section(), ProfitPanel::PACKAGES);
    const Standing bags[] = {ENABLED,  HIDDEN,   ENABLED,  ENABLED,  DISABLED,
                             DISABLED, DISABLED, DISABLED, DISABLED, DISABLED};
    for (int bag = 1; bag <= 10; ++bag) EXPECT_EQ(standing(*row(bag)), bags[bag - 1]) << "package " << bag;
    EXPECT_EQ(textIn(*row(5), "dayTxt"), "达到25级可领取");
    // Two items, the silver and the yuanbao.
    EXPECT_EQ(pictureIn(*row(1)->part<Clip>("grid3")), "assets/icon/item/3001.png");
    EXPECT_EQ(pictureIn(*row(1)->part<Clip>("grid4")), "assets/icon/item/1001.png");

    std::int64_t pills = held(10001);
    play().tap(*row(1)->part<Clip>("fetchBtn"));
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 520);
    EXPECT_EQ(RoleData::inst().silver(), 105000);
    EXPECT_EQ(held(10001), pills + 5);
    EXPECT_EQ(standing(*row(1)), HIDDEN);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A task taken reads n/n with its collect disabled, a done one collects, one not done goes where it is done.
TEST_F(BenefitsJourney, DailyTasksCollectWhatIsDoneAndGoWhereTheRestIsDone) {
    enterPolled(collector(7, 0, {1, 2, 3, 4}, {{"1002", 2}, {"1001", 1}, {"1008", 9999}}));
    open();
    section(3);
    shot("benefits-tasks.png");
    EXPECT_EQ(benefits()->section(), ProfitPanel::TASKS);
    EXPECT_EQ(textIn(*row(1008), "progress"), "进度：1/1");
    EXPECT_EQ(standing(*row(1008)), DISABLED);
    EXPECT_EQ(standing(*row(1008), "goBtn"), HIDDEN);
    EXPECT_EQ(textIn(*row(1001), "progress"), "进度：1/3");
    EXPECT_EQ(standing(*row(1001)), HIDDEN);
    EXPECT_EQ(standing(*row(1001), "goBtn"), ENABLED);
    EXPECT_EQ(pictureIn(*row(1001), "grid"), "assets/icon/task/1001.png");
    EXPECT_EQ(pictureIn(*row(1002), "icon"), "assets/icon/item/3001.png");
    EXPECT_EQ(textIn(*row(1002), "deliver"), "5000");

    play().tap(*row(1002)->part<Clip>("fetchBtn"));
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().silver(), 105000);
    EXPECT_EQ(textIn(*row(1002), "progress"), "进度：2/2");
    EXPECT_EQ(standing(*row(1002)), DISABLED);

    // The dungeon opens over the benefits, which stay beneath it.
    play().tap(*row(1001)->part<Clip>("goBtn")).until("ectypePanelMc");
    EXPECT_TRUE(benefits());
    Main::instance()->ectypePanel()->removeFromParent();
    play().wait(200);

    // The forge takes the benefits' place; the slot game closes them.
    play().tap(*row(1003)->part<Clip>("goBtn")).wait(500);
    EXPECT_FALSE(benefits());
    EXPECT_TRUE(UIManager::inst().isopen<ForgeMainPanel>());
    UIManager::inst().openPanelInMain<ForgeMainPanel>(true);
    open();
    section(3);
    // The slot game's row lies below the view until the list is dragged up.
    play().drag(320, 700, 320, 400).wait(300);
    play().tap(*row(1004)->part<Clip>("goBtn")).wait(500);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    EXPECT_TRUE(UIManager::inst().specialPanel.as<DDZPanel>());

    // The friends take the benefits' place.
    UIManager::inst().closeSpecialPanel(*UIManager::inst().specialPanel);
    open();
    section(3);
    // The friends' row is the list's last but one.
    for (int drag = 0; drag < 3; ++drag) play().drag(320, 700, 320, 300).wait(300);
    play().tap(*row(1007)->part<Clip>("goBtn")).until("friendsPanel");
    EXPECT_FALSE(benefits());
    EXPECT_TRUE(UIManager::inst().isopen<FriendsPanel>());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A collect answered after the screen closed still credits; answers that cannot be used change nothing, and one
// without its balances leaves them as they were.
TEST_F(BenefitsJourney, ALateCollectStillCreditsAndAnswersThatCannotBeUsedChangeNothing) {
    enterPolled(collector(0, 0));
    open();
    next(R"({"command": "RRGISTER", "action": "delay", "ms": 2500})");
    play().tap(*row(1)->part<Clip>("fetchBtn")).wait(300);
    UIManager::inst().openPanelInMain<ProfitPanel>(true);
    EXPECT_FALSE(benefits());
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().silver(), 101000);
    EXPECT_GE(held(10001), 2);

    // No poll brings the server's balances meanwhile.
    Main::instance()->stopFastBagTimer();
    std::int64_t pills = held(10001);
    state(collector(1, 0).dump());
    open();
    next(R"({"command": "RRGISTER", "action": "refuse", "code": 2100})");
    play().tap(*row(2)->part<Clip>("fetchBtn"));
    play().untilText("今日已签到，明日再来");
    settle();
    nlohmann::json many = overlong({{"cfgId", 10002}, {"id", 900}, {"amount", 1}});
    for (const std::string& answer :
         {std::string(R"("action": "garble")"),
          std::string(R"("action": "reply", "data": {"gold": "lots", "silver": 5, "reward": {}})"),
          std::string(R"("action": "reply", "data": {"gold": -4, "silver": 5, "reward": {}})"),
          R"("action": "reply", "data": {"gold": 9, "silver": 5, "reward": {"itemRewardList": )" + many.dump() +
              "}}"}) {
        SCOPED_TRACE(answer.substr(0, 60));
        next(R"({"command": "RRGISTER", )" + answer + "}");
        play().tap(*row(2)->part<Clip>("fetchBtn"));
        settle();
        play().wait(300);
        EXPECT_EQ(RoleData::inst().gold(), 500);
        EXPECT_EQ(RoleData::inst().silver(), 101000);
        EXPECT_EQ(held(10002), 0);
        EXPECT_EQ(held(10001), pills);
    }
    // Without its balances the answer leaves them; its goods are stored.
    next(R"({"command": "RRGISTER", "action": "reply", "data": {"reward": {"itemRewardList": )"
         R"([{"cfgId": 10012, "id": 900, "amount": 1}]}}})");
    play().tap(*row(2)->part<Clip>("fetchBtn"));
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 500);
    EXPECT_EQ(RoleData::inst().silver(), 101000);
    EXPECT_EQ(held(10012), 1);
    Main::instance()->starFastBagTimer();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(BenefitsJourney, OpeningAndClosingTheBenefitsAndTheirSectionsTwoHundredTimesLeavesNothingAlive) {
    enterPolled(collector(3, 0, {1}, {{"1001", 3}}));
    expectRoundsLeaveNothing([&] {
        // Each section's standing is awaited under the wait indicator before the next tap.
        play().tap("giftBtn");
        settle();
        play().tap(area(2));
        settle();
        play().tap(area(3));
        settle();
        play().tap("benefitMC/bg/closeBtn");
    });
}
