#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "PracticeGateway.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/bag/ItemPanelNew.h"

// From the bag into the tips of a hero who carries a few pills and two pieces of one suit, one of them worn.
class TipsJourney : public testing::Test {
protected:
    static constexpr int PILLS = 100, SWORD = 500, NECKLACE = 501;

    TipsJourney() {
        PracticeGateway::practiceKeys();
        gateway = std::make_unique<PracticeGateway>(scratch.filePath("gateway").toStdString());
        giveKit();
        player = std::make_unique<Player>(std::vector<std::string>{
            "--storage=" + scratch.filePath("storage").toStdString(), "--gateway=" + gateway->url()});
        player->wait(100);
    }

    void giveKit() {
        auto piece = [](int id, int cfg, bool worn) {
            return nlohmann::json{{"equipmentId", id},     {"cfgEquipmentId", cfg}, {"isEquip", worn},
                                  {"level", worn ? 0 : 2}, {"isBand", worn},        {"effectType1", 7},
                                  {"effectValue1", 0.07},  {"effectType2", 0},      {"effectType3", 0},
                                  {"effectValue2", 0},     {"effectValue3", 0}};
        };
        nlohmann::json game = {
            {"roleData", {{"name", "青衣"}, {"sex", 1}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 32}, {"equipment2", NECKLACE}}},
            {"itemData",
             {{"items",
               nlohmann::json::array({{{"itemId", PILLS}, {"cfgItemId", 10001}, {"amount", 5}, {"isBand", false}}})}}},
            {"equipmentData",
             {{"equipments", nlohmann::json::array({piece(SWORD, 3105, false), piece(NECKLACE, 3205, true)})}}}};
        std::string base = gateway->url().substr(0, gateway->url().find("/gateway"));
        auto answer = httplib::Client(base).Post(
            "/practice/state", nlohmann::json({{"account", "player"}, {"state", game}}).dump(), "application/json");
        ASSERT_TRUE(answer && answer->status == 200);
    }

    void shot(const std::string& name) {
        const char* folder = std::getenv("TAVRIN_SHOTS");
        player->shot(folder ? std::string(folder) + "/" + name : scratch.filePath(name.c_str()).toStdString());
    }

    QTemporaryDir scratch;
    std::unique_ptr<PracticeGateway> gateway;
    std::unique_ptr<Player> player;
};

TEST_F(TipsJourney, TheBagsTipsUseAPillAndWearAPieceOfTheSuit) {
    player->tap("enterBtn").until("NoticePanel");
    player->tap("NoticePanel/okBtn").wait(300);
    player->tap("bagBtn").until("itemPanelNew").wait(1500);

    player->tap("page_1/grid_1").until("goodsAlert").wait(800);
    shot("tip-goods.png");
    player->tap("goodsAlert/useBtn").wait(1500);
    ASSERT_TRUE(ItemCenter::inst().itemIdDic.contains(PILLS));
    EXPECT_EQ(ItemCenter::inst().itemIdDic[PILLS]->amount, 4);

    player->tap("type_2").wait(1500);
    player->tap("page_1/grid_1").until("equipAlert").wait(800);
    shot("tip-equip.png");
    player->tap("equipAlert/useBtn").until("AlertFrame");
    player->tap("AlertFrame/okBtn").wait(1500);
    EXPECT_EQ(HeroManager::inst().equipeDownDic[1], SWORD);
    EXPECT_TRUE(ItemCenter::inst().equipmentIdDic[SWORD]->isBand);
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}
