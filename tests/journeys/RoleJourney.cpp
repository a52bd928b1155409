/*
 * Plays the character screen for the player's own hero and for another player's. The fixture loads
 * the saved game and walks to the world map before each test body runs. The first test reads power
 * and attributes, puts on a ring and reads them again, checking the request sent, the client's
 * item data and the displayed texts against each other. The second opens the screen over another
 * panel and checks that closing it takes away nothing else.
 */
#include "Journey.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Grid.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/role/ChangeEqpPanel.h"
#include "game/view/panel/role/RolePanelNew.h"

namespace {

// A warrior of level 12 in sword, necklace and clothes, with two rings in the bag, the first of them unbound; he
// has been through the newbie guide.
constexpr const char* GAME = R"({
  "roleData": {"roleId": 700001, "name": "青衣", "sex": 1, "guideId": 99},
  "hero": {"heroId": 9, "job": 1001, "level": 12, "experience": 0,
           "equipment1": 501, "equipment2": 502, "equipment3": 503},
  "equipmentData": {"equipments": [
    {"cfgEquipmentId": 3101, "equipmentId": 501, "isEquip": true, "isBand": true, "level": 0},
    {"cfgEquipmentId": 3201, "equipmentId": 502, "isEquip": true, "isBand": true, "level": 0},
    {"cfgEquipmentId": 3301, "equipmentId": 503, "isEquip": true, "isBand": true, "level": 0},
    {"cfgEquipmentId": 3502, "equipmentId": 601, "isEquip": false, "isBand": false, "level": 2,
     "effectType1": 2, "effectValue1": 40, "effectType2": 7, "effectValue2": 0.07},
    {"cfgEquipmentId": 3501, "equipmentId": 602, "isEquip": false, "isBand": true, "level": 0}
  ]}
})";

// A made-up player of the practice gateway.
constexpr std::int32_t OTHER_PLAYER = 900001;

}  // namespace

// The character screens played through the practice gateway, from the world map's head.
class RoleJourney : public Journey {
protected:
    RoleJourney() {
        // The state is handed over before the enter button is tapped, so that the login finds this
        // player. The notice is dismissed here too, which leaves both tests on the world map.
        state(GAME);
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    }

    // A part without a cell counts as not shown. The lookup uses find, so asking about a part
    // never adds an entry to the map.
    bool shows(int part) const {
        auto& cells = ItemCenter::inst().equipGridDic;
        auto at = cells.find(part);
        return at != cells.end() && at->second->hasIcon();
    }
    /// Lets the open request end, so that the wait indicator no longer takes the taps.
    std::string power() { return play().textOf("rolePanelNew/warPower"); }
};

TEST_F(RoleJourney, TheHeadOpensTheHeroAndARingChangedInFollowsOnTheAttributePageAndInPower) {
    play().tap("roleHead").until("rolePanelNew");
    // The panel can be up before its power line is filled, so the wait is for the label itself and
    // not for the panel alone.
    play().until([&] { return power().find("战力") != std::string::npos; }, "the combat power");
    play().wait(500);
    EXPECT_EQ(play().textOf("rolePanelNew/hero_name"), "Lv.12  青衣");
    // Parts 1 to 3 hold equipment1 to equipment3 of the saved hero; part 5 is the ring's and
    // starts empty.
    EXPECT_TRUE(shows(1) && shows(2) && shows(3));
    EXPECT_FALSE(shows(5));
    shot("role-own.png");
    std::string powerBefore = power();

    play().tap("shuxingBtn").until("role_Page2");
    settle();
    std::string attackBefore = play().textOf("atk_gongji");
    std::string hitBefore = play().textOf("role_hit");
    shot("role-attributes.png");
    play().tap("equipBtn").until("role_Page1");

    // An empty ring part opens the change screen; the unbound ring asks first, as wearing binds it.
    play().tap("equip_5").until("changeEqpMC");
    // Cell 0 is ring 601, the unbound one, as the checks on 601 below confirm. The bound ring 602
    // would not serve to test the binding question.
    play().tap("changeEqpMC/0").wait(200);
    shot("change.png");
    play().tap("changeBtn").until("AlertFrame");
    play().tap("AlertFrame/okBtn");
    play().untilText("穿戴成功！").until("rolePanelNew");
    settle();
    // Checks what was sent as well as what is drawn: the request must name the part that was
    // tapped.
    EXPECT_NE(last("EQUIP").find(R"("part":5)"), std::string::npos) << last("EQUIP");
    play().until([&] { return shows(5); }, "the ring in its part");
    // The saved game has this ring unbound, so the flag can only have come from wearing it.
    EXPECT_TRUE(ItemCenter::inst().equipmentIdDic.at(601)->isBand);
    EXPECT_EQ(HeroManager::inst().equipeDownDic[5], 601);
    // A different text is not enough, as the line may be blank or half filled in between; it must
    // also hold the power label again.
    play().until([&] { return power() != powerBefore && power().find("战力") != std::string::npos; },
                 "the combat power after the ring");

    play().tap("shuxingBtn").until("role_Page2");
    settle();
    // Compared with the readings taken before the change, not with fixed numbers, so the test does
    // not depend on the attribute formulas.
    EXPECT_NE(play().textOf("atk_gongji"), attackBefore);
    EXPECT_NE(play().textOf("role_hit"), hitBefore);
    shot("role-attributes-after.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(RoleJourney, AnotherPlayersHeroOpensOverAnOpenPanelAndLeavesItOpen) {
    play().tap("socialBtn").until("socialChoice");
    // Called directly on Main, with no tap, while the social panel is still open beneath.
    Main::instance()->getOtherPlayerInfo(OTHER_PLAYER);
    play().untilText("Lv.28  剑无痕");
    play().wait(800);
    EXPECT_TRUE(UIManager::inst().isopen<SocialChoicePanel>());
    // This button has no place on the screen of another player's hero.
    EXPECT_FALSE(play().shows("dujieBtn"));
    shot("role-other.png");
    play().tap("shuxingBtn").until("role_Page2");
    settle();
    shot("role-other-attributes.png");
    play().tap("closeBtn");
    play().wait(100);
    EXPECT_FALSE(play().shows("rolePanelNew"));
    // Closing the hero screen must remove that screen alone and uncover the panel that was there
    // first.
    EXPECT_TRUE(UIManager::inst().isopen<SocialChoicePanel>());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
