#include "GuideFixture.h"
#include "game/data/cfg/CfgGuide.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideRequest.h"
#include "game/view/guide/FightingGuidePanel.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/role/RolePanelNew.h"

namespace {

// Module 1 counts as done at its middle step and hands over to module 2; module 3 waits for its mission, module
// 4 for level 10.
constexpr const char* MODULES = R"([
  {"id": 1, "terms": 1, "terms_num": 12, "step": [11, 12, 13]},
  {"id": 2, "terms": 1, "terms_num": 14, "step": [14]},
  {"id": 3, "terms": 2, "Numerice": 200101, "terms_num": 21, "step": [21, 22]},
  {"id": 4, "terms": 3, "Numerice": 10, "terms_num": 13, "step": [13]},
  {"id": 6, "terms": 1, "terms_num": 0, "step": [11, 99, 12]},
  {"id": 7, "terms": 1, "terms_num": 0, "step": [38, 39]}
])";

constexpr const char* STEPS = R"([
  {"id": 11, "panelName": "main", "buttonName": "bagBtn", "type": 1, "spirit": ["打开行囊看看。"], "angle_x": 400, "angle_y": 820},
  {"id": 12, "panelName": "main", "buttonName": "socialBtn", "type": 1, "spirit": ["0"]},
  {"id": 13, "panelName": "main", "buttonName": "1004", "type": 1, "spirit": []},
  {"id": 14, "panelName": "main", "type": 2, "spirit": ["掌门有话要说。"], "npcName": "掌门", "roleIconId": 2},
  {"id": 21, "panelName": "main", "type": 2, "spirit": ["山门已破。"], "npcName": "掌门", "roleIconId": 2},
  {"id": 22, "panelName": "main", "buttonName": "roleBtn", "type": 1},
  {"id": 30, "panelName": "bagPanel", "buttonName": "closeBtn", "type": 1},
  {"id": 31, "panelName": "socialChoicePanel", "buttonName": "emailPanelBtn", "type": 1},
  {"id": 32, "panelName": "ectypePanel", "buttonName": "bagBtn", "type": 1},
  {"id": 33, "panelName": "main", "buttonName": "story", "type": 1},
  {"id": 34, "panelName": "mallPanel", "buttonName": "buyBtn", "type": 1},
  {"id": 38, "panelName": "main", "buttonName": "roleBtn", "type": 1, "spirit": ["点击头像。"]},
  {"id": 39, "panelName": "rolePanel", "buttonName": "closeBtn", "type": 1},
  {"id": 40, "panelName": "fightingPanel", "type": 4},
  {"id": 80, "panelName": "fightingPanel", "type": 4},
  {"id": 75, "panelName": "fightingPanel", "type": 3, "spirit": ["点击继续。"]}
])";

}  // namespace

class GuideManagerTest : public GuideFixture {
protected:
    GuideManagerTest() { guides(MODULES, STEPS); }

    /// Runs one step of the table as a module of its own.
    void runStep(int id) {
        std::string modules = R"([{"id": 50, "terms": 1, "terms_num": 0, "step": [)" + std::to_string(id) + "]}]";
        guides(modules.c_str(), STEPS);
        start(50);
    }
};

TEST_F(GuideManagerTest, AModuleRunsItsStepsReportsAtItsOwnStepAndHandsOverToTheNext) {
    start(1);
    EXPECT_TRUE(guide().isGuide);
    EXPECT_EQ(guide().currentGuideId_In, 11);
    EXPECT_EQ(main->currentGuideCfgId, 11);
    EXPECT_TRUE(lit(hud("bagBtn")));
    EXPECT_TRUE(sent("GUIDE").empty());

    advance();
    EXPECT_TRUE(lit(hud("socialBtn")));
    EXPECT_FALSE(lit(hud("bagBtn"))) << "a step takes the last one's shade with it";
    ASSERT_EQ(sent("GUIDE").size(), 1u) << "the module is done once its reporting step has been shown";
    EXPECT_EQ(sent("GUIDE")[0]["guideId"], Value(1));

    advance();
    EXPECT_EQ(guide().currentGuideId_In, 13);
    advance();  // module 1 has run out: module 2 starts at once with its story
    EXPECT_EQ(guide().currentGuideId, 2);
    ASSERT_TRUE(story());
    EXPECT_EQ(sent("GUIDE").size(), 2u);

    click(story());  // the story's only line; its end moves the guide on, and there is no module 3 to chain to
    EXPECT_FALSE(story());
    EXPECT_FALSE(guide().isGuide) << "module 3 waits for its mission";
    EXPECT_TRUE(shades().empty());

    // The steps were taken from the table's own rows: the modules have nothing left to show until the player
    // leaves the world map and the table is read again.
    start(1);
    EXPECT_FALSE(guide().isGuide);
    EXPECT_TRUE(ConfigManager::inst().getCFGById<CfgGuide>(1)->step.empty());
}

TEST_F(GuideManagerTest, UnknownAndMissionModulesStartNothing) {
    for (int id : {3, 5}) {
        start(id);
        EXPECT_FALSE(guide().isGuide) << id;
        EXPECT_EQ(guide().currentGuideId, 0) << id;
    }
    // Outside a module a guided control only clears the map.
    advance();
    EXPECT_TRUE(shades().empty());
    EXPECT_TRUE(sent("GUIDE").empty());
}

TEST_F(GuideManagerTest, AStepWithoutARowStillReportsAndShowsNothing) {
    start(6);
    advance();
    EXPECT_EQ(guide().currentGuideId_In, 11) << "the missing step is not a step that ran";
    EXPECT_TRUE(shades().empty());
    EXPECT_FALSE(arrow());
    EXPECT_FALSE(bubble());
    EXPECT_EQ(sent("GUIDE").size(), 1u);
    advance();
    EXPECT_TRUE(lit(hud("socialBtn")));
}

// Each step goes where its screen is, and only while that screen is the open one.
TEST_F(GuideManagerTest, EachStepGoesToTheScreenThatOwnsIt) {
    struct Case {
        int step;
        bool bagOpen;
        bool socialOpen;
        const char* lit;  // what the step lights, on the bag, the chooser or the HUD; "" for nothing
    };
    const Case cases[] = {
        {30, true, false, "bag/closeBtn"},
        {30, false, true, ""},
        {31, false, true, "social/homeBtn"},
        {31, true, false, ""},
        {32, false, false, "bagBtn"},
        {33, false, false, ""},
        {34, true, false, ""},
    };
    for (const Case& c : cases) {
        UIManager& ui = UIManager::inst();
        turn([&] {
            if (c.bagOpen) ui.openPanelInMain<ItemPanelNew>();
            if (c.socialOpen) ui.openPanelInMain<SocialChoicePanel>();
        });
        runStep(c.step);
        std::string what = c.lit;
        if (what == "bag/closeBtn") {
            auto bag = ui.getCurOpenPanel().as<ItemPanelNew>();
            EXPECT_TRUE(lit(bag->skin()->part<Clip>("bg")->part<DisplayObject>("closeBtn"))) << c.step;
            EXPECT_TRUE(bag->isGuide) << "the bag takes no other taps now";
        } else if (what == "social/homeBtn") {
            auto social = ui.getCurOpenPanel().as<SocialChoicePanel>();
            EXPECT_TRUE(lit(social->childAt(0).as<Clip>()->part<DisplayObject>("homeBtn"))) << c.step;
        } else if (what == "bagBtn") {
            EXPECT_TRUE(lit(hud("bagBtn"))) << c.step;
        } else {
            EXPECT_TRUE(shades().empty()) << c.step << " lit something with the bag " << (c.bagOpen ? "open" : "shut");
        }
        turn([&] {
            main->removeAllGuide();
            ui.openPanelInMain<Sprite>(true);
        });
    }
}

TEST_F(GuideManagerTest, BattleStepsSetTheBattleFlagAndCardsGoOnTheMap) {
    FightingManager& fighting = FightingManager::inst();
    runStep(40);
    EXPECT_TRUE(fighting.isFightGuide);
    runStep(80);
    EXPECT_FALSE(fighting.isFightGuide) << "the last battle step ends the battle's own guide";
    runStep(40);
    runStep(75);
    EXPECT_FALSE(fighting.isFightGuide) << "every other step clears it";
    Ref<FightingGuidePanel> card;
    for (const auto& child : main->children())
        if (auto found = child.as<FightingGuidePanel>()) card = found;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->guideCfgId(), 75);
}

TEST_F(GuideManagerTest, ALevelRiseClosesTheOpenPanelAndStartsItsModule) {
    turn([] { UIManager::inst().openPanelInMain<ItemPanelNew>(); });
    turn([&] { guide().levelUpGuide(9); });
    EXPECT_TRUE(UIManager::inst().getCurOpenPanel()) << "no module waits for level 9";
    turn([&] { guide().levelUpGuide(10); });
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    EXPECT_EQ(guide().currentGuideId, 4);
    EXPECT_TRUE(lit(map("city_1004")));
}

// A won mission makes its module the current one; the story is told only when the server says it is new, and the
// running flag stays as it was.
TEST_F(GuideManagerTest, AWonMissionTellsItsStoryOnceWhenTheServerSaysItIsNew) {
    turn([&] { guide().ectypeOverGuide(200102); });
    EXPECT_TRUE(sent("GUIDE_STORYID").empty()) << "no module belongs to that mission";

    storyIsNew = 0;
    turn([&] { guide().ectypeOverGuide(200101); });
    ASSERT_EQ(sent("GUIDE_STORYID").size(), 1u);
    EXPECT_EQ(sent("GUIDE_STORYID")[0]["cfgRaidId"], Value(200101));
    turn([] {});
    EXPECT_FALSE(story());
    EXPECT_EQ(guide().currentGuideId, 3);
    EXPECT_FALSE(guide().isGuide);

    storyIsNew = 1;
    turn([&] { guide().ectypeOverGuide(200101); });
    settle();
    turn([] {});
    ASSERT_TRUE(story());
    EXPECT_EQ(story()->currentLine(), "山门已破。");
    EXPECT_FALSE(guide().isGuide);

    // A second win tells nothing once the server has heard the story told.
    turn([&] { story()->dispose(); });
    turn([&] { guide().isGuide = true; });
    advance();
    turn([&] { story()->dispose(); });  // the story step itself, run through its route
    advance();
    EXPECT_TRUE(lit(map("roleHead")));
    storyIsNew = 0;
    turn([&] { guide().ectypeOverGuide(200101); });
    settle();
    turn([] {});
    EXPECT_FALSE(story());
}

TEST_F(GuideManagerTest, LeavingTheMapEndsTheModuleAndTheStory) {
    start(1);
    advance();
    advance();
    advance();  // module 2: its story is open
    ASSERT_TRUE(story());
    turn([&] { main->destroy(); });
    EXPECT_FALSE(story());
    EXPECT_FALSE(guide().isGuide);
    EXPECT_TRUE(shades().empty());
    EXPECT_TRUE(main->chatSwitch());
    // The next account's first guided tap shows nothing of the last one's module.
    advance();
    EXPECT_TRUE(shades().empty());
    EXPECT_EQ(sent("GUIDE").size(), 2u);
}

// The head's step waits on the server's word before the character screen opens. A failed answer is told, and the
// head is lit again, so that a second tap asks again, opens the screen and moves the guide on.
TEST_F(GuideManagerTest, AFailedRequestOfALitControlIsToldAndTheControlLitAgainForASecondTap) {
    struct Case {
        const char* name;
        TestGateway::Reply first;
        const char* told;
    } cases[] = {
        {"a refusal", TestGateway::refused(1001), "角色数据未就绪"},
        {"a garbled answer", TestGateway::bytes("not a zlib stream"), GuideRequest::FAILED},
        {"an answer that is no record", TestGateway::ok(5), GuideRequest::FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tables({{"cfg_guide", Json::parse(MODULES).value},
                {"cfg_newbie_guide", Json::parse(STEPS).value},
                {"cfg_error", Json::parse(R"([{"recordId": 1001, "content": "角色数据未就绪"}])").value}});
        int asked = 0;
        gateway.answer([&](const TestGateway::Received& r) {
            if (r.envelope["command"].text() != "ITEM_LAST") return TestGateway::ok(Value::object());
            return ++asked == 1 ? c.first : TestGateway::ok(Value::object());
        });
        start(7);
        Ref<DisplayObject> head = map("roleHead");
        ASSERT_TRUE(lit(head));
        std::size_t toasted = toasts().size();

        turn([&] { tap(middle(*head)); });
        settle();
        turn([] {});
        auto now = toasts();
        EXPECT_EQ(std::vector<std::string>(now.begin() + std::ptrdiff_t(toasted), now.end()),
                  std::vector<std::string>{c.told});
        EXPECT_FALSE(UIManager::inst().isopen<RolePanelNew>());
        EXPECT_EQ(guide().currentGuideId_In, 38);
        EXPECT_TRUE(lit(head)) << "the head takes the next tap";

        turn([&] { tap(middle(*head)); });
        settle();
        turn([] {});
        EXPECT_EQ(asked, 2);
        EXPECT_TRUE(UIManager::inst().isopen<RolePanelNew>());
        EXPECT_EQ(guide().currentGuideId_In, 39);
        turn([&] {
            main->removeAllGuide();
            UIManager::inst().openPanelInMain<Sprite>(true);
        });
    }
}
