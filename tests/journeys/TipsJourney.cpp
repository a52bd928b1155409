/*
 * Follows items from the bag and the character screen through their tips: using, selling, wearing
 * and taking off. The fixture's constructor sets the saved game through giveKit(), before a test
 * first calls play(), and the tests then compare the managers and the HUD with that starting kit.
 * Each test walks in by itself past the notice panel, so none depends on another.
 */
#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/bag/ItemPanelNew.h"

// From the bag into the tips of a hero who carries a few pills and two pieces of one suit, one of them worn.
class TipsJourney : public Journey {
protected:
    // The ids of the hero's own pieces, by which the managers' tables are keyed; the cfg numbers
    // in giveKit() name the kind of thing instead.
    static constexpr int PILLS = 100, SWORD = 500, NECKLACE = 501;

    TipsJourney() { giveKit(); }

    void giveKit() {
        // The two pieces differ in their flags: the worn one is already bound and the other is
        // not, so a change of isBand on the sword can be seen.
        auto piece = [](int id, int cfg, bool worn) {
            return nlohmann::json{{"equipmentId", id},     {"cfgEquipmentId", cfg}, {"isEquip", worn},
                                  {"level", worn ? 0 : 2}, {"isBand", worn},        {"effectType1", 7},
                                  {"effectValue1", 0.07},  {"effectType2", 0},      {"effectType3", 0},
                                  {"effectValue2", 0},     {"effectValue3", 0}};
        };
        nlohmann::json game = {
            {"roleData", {{"name", "青衣"}, {"sex", 1}, {"guideId", Journey::GUIDE_DONE}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 32}, {"equipment2", NECKLACE}}},
            {"itemData",
             {{"items",
               nlohmann::json::array({{{"itemId", PILLS}, {"cfgItemId", 10001}, {"amount", 5}, {"isBand", false}}})}}},
            {"equipmentData",
             {{"equipments", nlohmann::json::array({piece(SWORD, 3105, false), piece(NECKLACE, 3205, true)})}}}};
        state(game.dump());
    }
};

TEST_F(TipsJourney, TheBagsTipsUseAPillAndWearAPieceOfTheSuit) {
    play().tap("enterBtn").until("NoticePanel");
    play().tap("NoticePanel/okBtn").wait(300);
    play().tap("bagBtn").until("itemPanelNew").wait(1500);

    play().tap("page_1/grid_1").until("goodsAlert").wait(800);
    shot("tip-goods.png");
    play().tap("goodsAlert/useBtn").wait(1500);
    // Checked first, so that the lookup below finds an entry. One of the 5 pills is used, which
    // leaves 4.
    ASSERT_TRUE(ItemCenter::inst().itemIdDic.contains(PILLS));
    EXPECT_EQ(ItemCenter::inst().itemIdDic[PILLS]->amount, 4);

    play().tap("type_2").wait(1500);
    // The bag now shows its second kind, so the same first cell holds the sword and opens another
    // tip.
    play().tap("page_1/grid_1").until("equipAlert").wait(800);
    shot("tip-equip.png");
    play().tap("equipAlert/useBtn").until("AlertFrame");
    play().tap("AlertFrame/okBtn").wait(1500);
    // The dictionary is keyed by slot: the sword goes to 1, beside the necklace in 2.
    EXPECT_EQ(HeroManager::inst().equipeDownDic[1], SWORD);
    EXPECT_TRUE(ItemCenter::inst().equipmentIdDic[SWORD]->isBand);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The sale's silver reaches the HUD at once, and the character screen's worn piece comes off through its tip.
TEST_F(TipsJourney, ASaleRaisesTheHudsSilverAndAWornPieceComesOffItsHero) {
    play().tap("enterBtn").until("NoticePanel");
    play().tap("NoticePanel/okBtn").wait(300);
    std::string silver = play().textOf("frontUI/silver");
    play().tap("bagBtn").until("itemPanelNew").wait(1500);
    play().tap("page_1/grid_1").until("goodsAlert").wait(800);
    play().tap("goodsAlert/sellBtn").wait(1500);
    EXPECT_NE(play().textOf("frontUI/silver"), silver) << "the HUD kept the silver from before the sale";
    // A changed text could still be a wrong one, so it is also compared with the balance in
    // RoleData.
    EXPECT_EQ(std::to_string(RoleData::inst().silver()), play().textOf("frontUI/silver"));
    play().tap("itemPanelNew/closeBtn").wait(500);

    play().tap("roleHead").until("rolePanelNew").wait(1500);
    play().tap("rolePanelNew/equip_2").until("equipAlert").wait(800);
    shot("tip-worn.png");
    play().tap("equipAlert/unloadBtn").wait(1500);
    // An empty slot reads 0. The necklace itself stays among the hero's equipment with isEquip
    // cleared.
    EXPECT_EQ(HeroManager::inst().equipeDownDic[2], 0);
    EXPECT_FALSE(ItemCenter::inst().equipmentIdDic[NECKLACE]->isEquip);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The bag has only just opened: the cell's pictures come while the finger is down, and the tap opens the tip.
TEST_F(TipsJourney, ATapOnACellOfABagThatHasJustOpenedOpensItsTip) {
    play().tap("enterBtn").until("NoticePanel");
    play().tap("NoticePanel/okBtn").wait(300);
    // There is no pause after the panel appears, unlike in the tests above, so the tap lands while
    // the cells are still filling.
    play().tap("bagBtn").until("itemPanelNew");
    play().tap("page_1/grid_1").wait(300);
    EXPECT_TRUE(play().shows("goodsAlert"));
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
