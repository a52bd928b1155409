/*
 * Seeds an account with a fixed kit and drives the bag screen through taps and drags, checking the
 * open panel after each step. The fixture's constructor stores the kit, so it is in place before
 * the test enters the game. The expected counts in the test come straight from that kit, so the
 * two must change together.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/compement/Grid.h"
#include "game/view/panel/bag/ItemPanelNew.h"

// From the world map into the bag of a hero who carries every item and a chest of equipment, some of it worn.
class BagJourney : public Journey {
protected:
    BagJourney() { giveKit(); }

    void giveKit() {
        nlohmann::json items = nlohmann::json::array(), pieces = nlohmann::json::array();
        // Ids run from 100 and config ids from 10001. Every third item is a single, which also
        // keeps the first from having amount 0; i = 4 gives a stack of 12.
        for (int i = 0; i < 17; ++i)
            items.push_back({{"itemId", 100 + i},
                             {"cfgItemId", 10001 + i},
                             {"amount", i % 3 == 0 ? 1 : 3 * i},
                             {"isBand", i % 4 == 1}});
        const int equipment[] = {3101, 3001, 3103, 3104, 3105, 3201, 3202, 3203, 3204, 3205, 3301,
                                 3002, 3303, 3304, 3305, 3401, 3402, 3003, 3404, 3405, 3501, 3502};
        // Ids follow array order, so 3001, the second entry, gets 501, the id the hero's
        // equipment1 names. Moving it breaks that match.
        int id = 500;
        for (int cfg : equipment)
            pieces.push_back({{"equipmentId", id++},
                              {"cfgEquipmentId", cfg},
                              {"isEquip", cfg == 3001},
                              {"level", cfg % 7},
                              {"isBand", false},
                              {"effectType1", 0},
                              {"effectType2", 0},
                              {"effectType3", 0},
                              {"effectValue1", 0},
                              {"effectValue2", 0},
                              {"effectValue3", 0}});
        nlohmann::json game = {{"roleData", {{"name", "青衣"}, {"sex", 1}, {"guideId", Journey::GUIDE_DONE}}},
                               {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 12}, {"equipment1", 501}}},
                               {"itemData", {{"items", items}}},
                               {"equipmentData", {{"equipments", pieces}}}};
        state(game.dump());
    }

    Ref<ItemPanelNew> bag() const { return UIManager::inst().getCurOpenPanel().as<ItemPanelNew>(); }
    // Cells are numbered from 1. The bag must be open, since the panel is used unchecked.
    int shownCells() const {
        int shown = 0;
        for (int i = 1; i <= 64; ++i) shown += bag()->grid(i)->hasIcon() ? 1 : 0;
        return shown;
    }
};

TEST_F(BagJourney, TheHudButtonOpensTheBagWhosePagesSwipeSortAndSwitch) {
    play().tap("enterBtn").until("NoticePanel");
    play().tap("NoticePanel/okBtn").wait(300);
    play().tap("bagBtn").until("itemPanelNew");
    ASSERT_TRUE(bag());
    EXPECT_EQ(shownCells(), 17);
    EXPECT_EQ(bag()->grid(1)->cfgId(), 10001);
    play().wait(1500);
    shot("bag-items.png");

    // Dragging up 200 pixels turns to the second page, index 1; the reverse drag returns to index
    // 0.
    play().drag(320, 650, 320, 450).wait(1200);
    EXPECT_EQ(bag()->pageIndex(), 1);
    shot("bag-page2.png");
    play().drag(320, 450, 320, 650).wait(1200);
    EXPECT_EQ(bag()->pageIndex(), 0);

    play().tap("collateBtn").wait(300);
    // Sorting must neither lose nor merge a cell.
    EXPECT_EQ(shownCells(), 17);
    play().tap("type_2").wait(1500);
    EXPECT_EQ(bag()->pageKind(), ItemPanelNew::EQUIPMENT);
    // 22 pieces less the worn one.
    EXPECT_EQ(shownCells(), 21) << "the worn piece stays on the hero";
    shot("bag-equipment.png");

    play().tap("closeBtn").wait(300);
    EXPECT_FALSE(bag());
    play().tap("bagBtn").until("itemPanelNew");
    // The bag was closed on equipment, yet reopens on items.
    EXPECT_EQ(bag()->pageKind(), ItemPanelNew::ITEMS);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
