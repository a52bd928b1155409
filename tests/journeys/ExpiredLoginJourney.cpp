#include <algorithm>

#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "game/view/guide/FightingGuidePanel.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/tips/TipManager.h"

namespace {

// The first account's hero is new to the game and carries a sword and a herb the second one never had.
constexpr const char* FIRST = R"({
  "roleData": {"roleId": 700020, "name": "青衣", "sex": 1, "guideId": 0, "missionId": 0},
  "hero": {"heroId": 9, "job": 1001, "level": 1, "experience": 0},
  "itemData": {"items": [{"itemId": 501, "cfgItemId": 10002, "amount": 3}]},
  "equipmentData": {"equipments": [{"equipmentId": 601, "cfgEquipmentId": 3101, "isEquip": false, "isBand": false}]}
})";
// The second one is new as well, with nothing in the bag.
constexpr const char* SECOND = R"({
  "roleData": {"roleId": 700021, "name": "白石", "sex": 2, "guideId": 0, "missionId": 0},
  "hero": {"heroId": 10, "job": 1002, "level": 1, "experience": 0}
})";
constexpr int MOST_LINES = 20;
constexpr int LOOK_MS = 4000;

}  // namespace

// The operator's login runs out in the middle of the game: the login screen comes back, and the next account to
// come in finds nothing of the one who left.
class ExpiredLoginJourney : public Journey {
protected:
    ExpiredLoginJourney() {
        state(FIRST);
        state(SECOND, "second");
    }
    static Ref<Main> main() { return Main::instance(); }
    static GuideManager& guide() { return GuideManager::inst(); }

    void enter() {
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn");
        settle();
        play().tap("NoticePanel/okBtn").wait(300);
    }
    void readStory() {
        play().until([] { return bool(main()->story()); }, "a story");
        settle();
        Ref<GuideStoryPanel> told = main()->story();
        for (int line = 0; line < MOST_LINES && told->parent(); ++line) play().tap("guideStoryPanel").wait(100);
    }
    std::size_t sent(const std::string& command) {
        return std::size_t(std::count_if(play().log().begin(), play().log().end(), [&](const std::string& line) {
            return line.find("send ") != std::string::npos && line.ends_with(" to " + command);
        }));
    }

    /// The login runs out; on the login screen nothing of the game runs on, and another account signs in there.
    void expireAndSwitch() {
        play().sdkExpire().until([&] { return !play().shows("frontUI") && play().shows("enterBtn"); },
                                 "the login screen");
        std::size_t battleAsks = sent("BATTLE_DATA"), polls = sent("WORLD_INFO");
        play().wait(LOOK_MS);
        EXPECT_EQ(sent("BATTLE_DATA"), battleAsks) << "the battle goes on for a player who left";
        EXPECT_EQ(sent("WORLD_INFO"), polls) << "the world is polled for a player who left";
        EXPECT_FALSE(GameTimer::getInstance().hasTimer(Main::POLL_TIMER));
        EXPECT_FALSE(GameTimer::getInstance().hasTimer(Main::NOTICE_TIMER));
        play().sdkSwitch("second").wait(500);
    }

    /// The second account's game is its own: its bag, no screen or battle of the first, its own first story.
    void expectTheSecondStartsAfresh() {
        enter();
        settle();
        const ItemCenter& items = ItemCenter::inst();
        EXPECT_TRUE(items.itemIdDic.empty()) << "the first account's herb is in the bag";
        EXPECT_TRUE(items.equipmentIdDic.empty()) << "the first account's sword is in the bag";
        EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
        EXPECT_EQ(TipManager::getInstance().openCount(), 0);
        EXPECT_FALSE(FightingManager::inst().panel());
        EXPECT_FALSE(FightingManager::inst().isFightGuide);
        EXPECT_FALSE(main()->ectypePanel() && main()->ectypePanel()->parent());
        for (const auto& child : main()->children())
            if (auto card = child.as<FightingGuidePanel>())
                ADD_FAILURE() << "the battle card " << card->guideCfgId() << " is still up";
        play().until([] { return bool(main()->story()); }, "the second account's first story");
        EXPECT_EQ(guide().currentGuideId, 1) << "the guide goes on from the first account's module";
        EXPECT_EQ(guide().currentGuideId_In, 1);
        EXPECT_EQ(play().errors(), 0) << play().lastError();
    }
};

TEST_F(ExpiredLoginJourney, MidStoryTheNextAccountHearsItsOwnFirstStory) {
    enter();
    readStory();
    // The story is tapped once its requests are answered, as a player can: till then the wait indicator covers it.
    play().until([] { return bool(main()->story()); }, "the second story");
    settle();
    play().tap("guideStoryPanel").wait(100);
    expireAndSwitch();
    expectTheSecondStartsAfresh();
}

TEST_F(ExpiredLoginJourney, MidBattleTheNextAccountFindsNoBattleNorTheFirstOnesBag) {
    enter();
    readStory();
    readStory();
    // The guide lights the dungeon city, its first mission and the manual fight; the battle's opening card waits.
    for (int lit = 0; lit < 3; ++lit) {
        play().until([] { return bool(main()->litControl()); }, "a lit control");
        settle();
        play().wait(300);
        play().tap(*main()->litControl()).wait(300);
    }
    play().until([] { return bool(FightingManager::inst().panel()); }, "the battle");
    play().until([&] { return sent("BATTLE_DATA") > 0; }, "the battle under way");
    expireAndSwitch();
    expectTheSecondStartsAfresh();
}
