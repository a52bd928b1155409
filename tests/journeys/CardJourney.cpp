#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleDataN.h"
#include "game/data/inst/CardData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/card/MagicCards.h"
#include "game/view/panel/card/MagicCardsTip.h"
#include "game/view/panel/forge/StrengthPanel.h"
#include "game/view/panel/role/RoleLevelUp.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// Three cards of the four guardians worn at entry; unworn, the fourth guardian, the sun-and-moon suit and
// spares: eleven in all.
nlohmann::json collector(int guideDone) {
    nlohmann::json cards = nlohmann::json::array();
    auto add = [&](int id, int cfg, bool worn) {
        cards.push_back({{"cardId", id}, {"cfgCardId", cfg}, {"isEquip", worn}, {"isBand", id % 2 == 0}});
    };
    add(31, 4001, true);
    add(32, 4002, true);
    add(33, 4003, true);
    const int unworn[] = {4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011, 4005, 4006, 4007};
    int id = 40;
    for (int cfg : unworn) add(id++, cfg, false);
    return {{"roleData", {{"roleId", 700030}, {"name", "青衣"}, {"sex", 1}, {"guideId", guideDone}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 12}, {"card1", 31}, {"card2", 32}, {"card3", 33}}},
            {"cardData", {{"cards", cards}}}};
}

}  // namespace

// The card screen and the level-up pop-up, which no control opens, opened from here and played by taps.
class CardJourney : public Journey {
protected:
    static Ref<MagicCards> screen() { return UIManager::inst().getCurOpenPanel().as<MagicCards>(); }
    void openCards() {
        UIManager::inst().openPanelInMain<MagicCards>();
        play().until("magicCards").wait(300);
    }
    static Ref<Clip> cell(std::size_t page, int i) {
        return screen()->list()->content().at(page).as<Clip>()->part<Clip>("grid" + std::to_string(i));
    }
    static int filled(std::size_t page) {
        int n = 0;
        for (int i = 0; i < MagicCards::GRIDNUM; ++i) n += cell(page, i)->part<Container>("sp")->numChildren();
        return n;
    }
    static bool suitShown() { return screen()->skin()->part<DisplayObject>("suit1")->visible(); }
    void useCard(std::size_t page, int i) {
        play().tap(*cell(page, i)).wait(200);
        play().tap(*screen()->tip()->skin()->part<DisplayObject>("useBtn"));
        settle();
        play().wait(200);
    }
};

TEST_F(CardJourney, TheCardScreenPagesWearsTakesOffAndShowsTheSuitAtFourOfOne) {
    enter(collector(GUIDE_DONE));
    openCards();
    ASSERT_TRUE(screen());
    ASSERT_EQ(screen()->list()->content().size(), 2u);
    EXPECT_EQ(filled(0), 10);
    EXPECT_EQ(filled(1), 1);
    EXPECT_TRUE(screen()->slotPicture(1) && screen()->slotPicture(3));
    EXPECT_FALSE(suitShown()) << "three of the guardians";
    play().wait(1500);
    shot("cards.png");

    // The tips of the right-hand cells stay on the design screen, whatever the window.
    for (int i : {9, 4}) {
        play().tap(*cell(0, i)).wait(500);
        ASSERT_TRUE(screen()->tip());
        Rect tip = screen()->tip()->skin()->part<DisplayObject>("bg")->bounds(Kelvo::app());
        EXPECT_LE(tip.x + tip.width, 640.5) << i;
        EXPECT_GE(tip.x, 0) << i;
        EXPECT_LE(tip.y + tip.height, 960.5) << i;
        shot("card-tip-" + std::to_string(i) + ".png");
        play().tap(*screen()->tip()->skin()->part<DisplayObject>("strengthBtn")).wait(200);
        EXPECT_TRUE(UIManager::inst().isopen<StrengthPanel>()) << "strengthening opens the equipment's strengthening";
        play().tap("closeBtn").wait(300);
        EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
        openCards();
    }

    // The fourth guardian: its slot fills, the suit shows.
    useCard(0, 0);
    EXPECT_NE(last("CARD_EQUIP").find(R"("cardIndex":4)"), std::string::npos) << last("CARD_EQUIP");
    EXPECT_TRUE(screen()->slotPicture(4));
    EXPECT_TRUE(suitShown());
    EXPECT_EQ(filled(0), 10) << "ten left of the eleven";
    EXPECT_TRUE(screen()->list()->content().size() == 1u);
    play().wait(1500);
    shot("cards-suit.png");

    // A card whose slot is taken is told so and not sent.
    std::string before = last("CARD_EQUIP");
    useCard(0, 4);  // the sky hound, of the first slot
    EXPECT_EQ(last("CARD_EQUIP"), before);

    // Off the first slot, after a Cancel that sends nothing and an OK.
    play().tap(*screen()->skin()->part<DisplayObject>("part1")).until("AlertFrame");
    play().tap("AlertFrame/cancelBtn").wait(300);
    EXPECT_EQ(last("CARD_REMOVE"), "");
    play().tap(*screen()->skin()->part<DisplayObject>("part1")).until("AlertFrame");
    play().tap("AlertFrame/okBtn");
    settle();
    EXPECT_NE(last("CARD_REMOVE").find(R"("cardId":31)"), std::string::npos) << last("CARD_REMOVE");
    EXPECT_FALSE(screen()->slotPicture(1));
    EXPECT_FALSE(suitShown());
    EXPECT_EQ(HeroDataNew::inst().card(1), 0);

    // Refused and garbled answers change nothing.
    next(R"({"command": "CARD_EQUIP", "action": "refuse", "code": 1106})");
    next(R"({"command": "CARD_EQUIP", "action": "garble"})");
    for (int round = 0; round < 2; ++round) {
        useCard(0, 4);
        EXPECT_EQ(HeroDataNew::inst().card(1), 0) << round;
    }
    // Swiped to the second page, its one card.
    play().drag(560, 700, 80, 700).wait(500);
    play().tap(*cell(1, 0)).wait(200);
    EXPECT_TRUE(screen()->tip());
    play().tap(*screen()->skin()->part<DisplayObject>("closeBtn")).wait(200);
    EXPECT_FALSE(screen());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A tall phone has more pixels across than the design screen: the tip keeps to the design screen all the same.
TEST_F(CardJourney, OnATallPhoneTheRightHandTipsStayOnTheScreen) {
    const char* before = std::getenv("TAVRIN_SIZE");
    std::string kept = before ? before : "";
    setenv("TAVRIN_SIZE", "1080x1920", 1);
    enter(collector(GUIDE_DONE));
    if (kept.empty())
        unsetenv("TAVRIN_SIZE");
    else
        setenv("TAVRIN_SIZE", kept.c_str(), 1);
    openCards();
    // The middle cell's tip would pass the design screen's edge, though not the window's.
    for (int i : {2, 4, 9}) {
        play().tap(*cell(0, i)).wait(300);
        Rect tip = screen()->tip()->skin()->part<DisplayObject>("bg")->bounds(Kelvo::app());
        EXPECT_LE(tip.x + tip.width, 640.5) << i;
        EXPECT_LE(tip.y + tip.height, 960.5) << i;
        play().tap(*screen()->tip()->skin()->part<DisplayObject>("strengthBtn")).wait(200);
        openCards();
    }
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(CardJourney, TheLevelUpPopUpSlidesInClaimsOnceAndSlidesOutOnce) {
    enter(collector(GUIDE_DONE));
    RoleDataN::inst().setLevel(5);
    RoleDataN::inst().setLevel(6);
    play().until("RoleUpLevelFace").wait(700);
    EXPECT_NEAR(RoleLevelUp::instance().face()->x(), 0, 0.5);
    EXPECT_EQ(RoleLevelUp::instance().face()->part<TextField>("tfLevel")->text(), "6");
    settle();
    shot("level-up.png");
    EXPECT_NE(last("LEVEL_UP_REWARD").find(R"("level":6)"), std::string::npos);
    play().tap(320, 480).wait(100).tap(320, 480).wait(700);
    EXPECT_FALSE(RoleLevelUp::instance().parent());
    EXPECT_EQ(RoleDataN::inst().silver(), 600) << "claimed once";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(CardJourney, OpeningAndClosingTheCardScreenTwoHundredTimesLeavesNothingAlive) {
    enter(collector(GUIDE_DONE));
    expectRoundsLeaveNothing([&] {
        UIManager::inst().openPanelInMain<MagicCards>();
        play().wait(33);
        play().tap(*screen()->skin()->part<DisplayObject>("closeBtn"));
    });
}
