#include <chrono>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/ddz/DDZPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// The game's day, which turns at midnight of UTC+8, as the gateway counts it.
long long today() {
    using namespace std::chrono;
    return (duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + 8LL * 3600 * 1000) /
           (24LL * 3600 * 1000);
}

}  // namespace

// The slot game from the activity hub's banner, against the practice gateway.
class SlotGameJourney : public Journey {
protected:
    // A level-45 swordsman with 100 yuanbao, through the guide, whose slot game of today holds these monsters; an
    // empty game when none are given.
    static nlohmann::json player(nlohmann::json slots = nullptr) {
        nlohmann::json game = battles::hero(45, 1001);
        game["roleData"]["guideId"] = GUIDE_DONE;
        game["roleData"]["gold"] = 100;
        if (!slots.is_null()) {
            slots["day"] = today();
            game["landlord"] = slots;
        }
        return game;
    }
    static Ref<DDZPanel> slots() { return UIManager::inst().specialPanel.as<DDZPanel>(); }
    void openSlots() {
        play().tap("homePageBtn").until("activityPanel").wait(300);
        auto hub = UIManager::inst().getCurOpenPanel().as<ActivityPanel>();
        ASSERT_TRUE(hub);
        play().tap(*hub->tiles()[3]).until("ddzMc");
        settle();
        play().wait(500);
        ASSERT_TRUE(slots());
        EXPECT_FALSE(UIManager::inst().getCurOpenPanel()) << "the hub closed";
    }
    std::string text(const std::string& path) { return play().textOf(path); }
    /// Taps a part that asks, and answers the box.
    void answer(const std::string& path, const char* button) {
        play().tap(path).until(button).tap(button);
        settle();
        play().wait(300);
    }
    /// Fights a slot through its question and plays the battle back to the game.
    void fight(int slot) {
        play().tap("ddzMc/item" + std::to_string(slot)).until("okBtn").tap("okBtn");
        play().until([] { return bool(FightingManager::inst().panel()); }, "the slot's battle");
        play()
            .until(battles::QUIT)
            .tap(battles::QUIT)
            .until([] { return !FightingManager::inst().panel(); }, "the battle gone");
        settle();
        play().wait(500);
        EXPECT_TRUE(play().shows("ddzMc")) << "the battle lands on the game";
    }
};

TEST_F(SlotGameJourney, AnEmptyGameDrawsFreeThenRedrawsForFiveTenAndTwentyYuanbao) {
    enterPolled(player());
    openSlots();
    for (int slot = 1; slot <= 3; ++slot) {
        play().tap("ddzMc/freshBtn" + std::to_string(slot));
        settle();
        play().wait(300);
        EXPECT_FALSE(play().shows("AlertFrame")) << "an empty slot is drawn unasked";
        EXPECT_NE(text("ddzMc/name" + std::to_string(slot)), "");
    }
    EXPECT_EQ(RoleData::inst().gold(), 100);
    play().wait(800);
    shot("slots-drawn.png");

    int gold = 100;
    for (int slot = 1; slot <= 3; ++slot) {
        std::string button = "ddzMc/freshBtn" + std::to_string(slot);
        play().tap(button).until("AlertFrame");
        EXPECT_EQ(text("AlertFrame/txt"), "\n刷新需要" + std::to_string(DDZPanel::price(slot)) + "元宝,确定刷新吗？");
        play().tap("cancelBtn").wait(300);
        EXPECT_EQ(RoleData::inst().gold(), gold) << "cancel sends nothing";
        answer(button, "okBtn");
        gold -= DDZPanel::price(slot);
        EXPECT_EQ(RoleData::inst().gold(), gold);
    }
    EXPECT_EQ(gold, 65);

    // A refused redraw keeps the monster and the yuanbao.
    std::string before = text("ddzMc/name1");
    next(R"({"command": "LANDLORD_REFRESH", "action": "refuse", "code": 1001})");
    answer("ddzMc/freshBtn1", "okBtn");
    EXPECT_EQ(RoleData::inst().gold(), 65);
    EXPECT_EQ(text("ddzMc/name1"), before);
    // Nothing beaten yet: the collect button is off.
    play().tap("ddzMc/fetchBtn").wait(300);
    EXPECT_EQ(last("LANDLORD_REWARD"), "");
    play().tap("ddzMc/backBtn").until([] { return !slots(); }, "the game gone");
}

// Slots 1 and 3 hold 蛇妖, the fourth of slot 1's list and the second of slot 3's.
TEST_F(SlotGameJourney, BeatingSlotsOneAndThreeWithDigitsFourAndTwoOffers204TimesAndTheGameThenStaysShut) {
    enterPolled(player({{"monster1", 5004}, {"monster2", 5003}, {"monster3", 5004}}));
    openSlots();
    shot("slots.png");
    fight(1);
    fight(3);
    EXPECT_FALSE(play().shows("ddzMc/freshBtn1"));
    EXPECT_FALSE(play().shows("ddzMc/freshBtn3"));
    EXPECT_TRUE(play().shows("ddzMc/freshBtn2"));

    int silver = RoleData::inst().silver();
    play().tap("ddzMc/fetchBtn").until("AlertFrame");
    EXPECT_EQ(text("AlertFrame/txt"), "\n还有怪物未挑战，确定要领取奖励吗？");
    play().tap("okBtn").until("ddzAlert");
    settle();
    EXPECT_EQ(text("ddzAlert/des1"), "204 倍  × 90 金钱");
    EXPECT_EQ(text("ddzAlert/des2"), "18360银子");
    EXPECT_EQ(RoleData::inst().silver(), silver + 18360);
    shot("slots-prize.png");
    play().tap("ddzAlert/okBtn").wait(300);
    EXPECT_FALSE(play().shows("ddzAlert"));
    EXPECT_FALSE(play().shows("ddzMc/freshBtn2"));

    // Reopened, the collected game offers nothing.
    play().tap("ddzMc/backBtn").until([] { return !slots(); }, "the game gone");
    openSlots();
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(play().shows("ddzMc/freshBtn" + std::to_string(slot)));
    play().tap("ddzMc/item2").wait(300);
    play().tap("ddzMc/fetchBtn").wait(300);
    EXPECT_FALSE(play().shows("AlertFrame"));
    EXPECT_FALSE(slots()->fightable(2));
    EXPECT_EQ(RoleData::inst().silver(), silver + 18360);

    // The next poll no longer dots the slot game's banner.
    play().tap("ddzMc/backBtn").wait(3500);
    play().tap("homePageBtn").until("activityPanel").wait(300);
    const auto& banner = UIManager::inst().getCurOpenPanel().as<ActivityPanel>()->tiles()[3];
    auto top = banner->childAt(banner->numChildren() - 1).as<Clip>();
    EXPECT_FALSE(top && top->symbol() == "helpPoint");
}

// 山魈 and 狐妖 are the first lucky set: beaten, they double the money of level 45, and the prize is 51 times 180.
TEST_F(SlotGameJourney, ALuckySetDoublesTheMoney) {
    enterPolled(player({{"monster1", 5001}, {"monster2", 5002}}));
    openSlots();
    EXPECT_FALSE(play().shows("ddzMc/da1"));
    fight(1);
    EXPECT_EQ(slots()->rate(), 1);
    fight(2);
    EXPECT_EQ(slots()->rate(), 2);
    EXPECT_TRUE(play().shows("ddzMc/da1"));
    shot("slots-lucky.png");
    int silver = RoleData::inst().silver();
    answer("ddzMc/fetchBtn", "okBtn");
    play().until("ddzAlert");
    EXPECT_EQ(text("ddzAlert/des1"), "51 倍  × 180 金钱");
    EXPECT_EQ(RoleData::inst().silver(), silver + 51 * 180);
}

TEST_F(SlotGameJourney, OpeningAndLeavingTheGameTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player({{"monster1", 5004}}));
    expectRoundsLeaveNothing([&] {
        play().tap("homePageBtn");
        play().tap(*UIManager::inst().getCurOpenPanel().as<ActivityPanel>()->tiles()[3]);
        settle();
        play().tap("ddzMc/backBtn");
    });
}

// Random play from the slot game, with the gateway misbehaving now and then, leaves no error and finds the way
// back to the world map.
TEST_F(SlotGameJourney, RandomPlayFromTheGameAgainstFaultsEndsOnTheMap) {
    enterPolled(player({{"monster1", 5004}, {"monster2", 5002}}));
    openSlots();
    faults(5);
    play().monkey(5, 150);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
