#include "PlayerFixture.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/ItemCenter.h"

class ItemCenterTest : public PlayerFixture {
protected:
    ItemCenterTest() {
        tables({{"cfg_item", Value::list({Value::object({{"cfgItemId", 2001}, {"name", "回春丹"}}),
                                          Value::object({{"cfgItemId", 7}, {"name", "同号道具"}})})},
                {"cfg_equipment", Value::list({Value::object({{"cfgEquipmentId", 1}, {"name", "青锋剑"}})})},
                {"cfg_card", Value::list({Value::object({{"cfgCardId", 7}, {"name", "同号卡"}})})}});
    }
    ItemCenter& center = ItemCenter::inst();
};

TEST_F(ItemCenterTest, ARewardStoresCardsItemsAndEquipmentAndToastsTheGains) {
    auto held = make<ItemData>();
    held->itemId = 11;
    held->cfgItemId = 2001;
    held->amount = 5;
    center.appendItemData(held);

    center.getReward(Value::object(
        {{"cardRewardList", Value::list({Value::object({{"id", 301}, {"cfgId", 40}, {"isBand", true}})})},
         {"itemRewardList", Value::list({Value::object({{"cfgId", 2001}, {"id", 11}, {"amount", 8}}),
                                         Value::object({{"cfgId", 2001}, {"id", 12}, {"amount", 2}}),
                                         Value::object({{"cfgId", 9999}, {"id", 13}, {"amount", 1}})})},
         {"equipRewardList",
          Value::list({Value::object({{"cfgId", 1}, {"id", 501}, {"effectType1", 7}, {"effectValue1", 0.05}})})}}));

    EXPECT_EQ(center.itemIdDic.at(11)->amount, 8);
    EXPECT_EQ(center.itemIdDic.at(13)->amount, 1) << "stored without its toast";
    EXPECT_TRUE(center.cardIdDic.at(301)->isBand);
    const auto& sword = *center.equipmentIdDic.at(501);
    EXPECT_EQ(sword.amount, 1);
    EXPECT_FALSE(sword.isEquip);
    EXPECT_EQ(sword.effectValue1, 0.05);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"获得道具: 回春丹*3", "获得道具: 回春丹*2", "获得装备: 青锋剑*1"}));

    center.getReward(Value::object({{"cardRewardList", Value::list()}}));
    center.getReward(Value());
    EXPECT_EQ(toasts().size(), 3u);
}

TEST_F(ItemCenterTest, LookupsBalancesAndRemovals) {
    EXPECT_EQ(center.getCFGDataById(7)->recordType().name(), "com.velkor.data.cfg::CfgCard");
    EXPECT_FALSE(center.getCFGDataById(404));
    for (auto [quality, colour] :
         std::vector<std::pair<int, std::string>>{{0, "#ffffff"}, {2, "#009933"}, {5, "#ff9933"}, {6, ""}})
        EXPECT_EQ(ItemCenter::getQualityColor(quality), colour);

    center.changeTreasure(3, 70);
    center.changeTreasure(4, 1);
    EXPECT_EQ(RoleData::inst().silver(), 70);
    EXPECT_EQ(RoleData::inst().gold(), 0);

    auto stack = make<ItemData>();
    stack->itemId = 11;
    stack->amount = 3;
    center.appendItemData(stack);
    center.delItemData(11, 2);
    EXPECT_EQ(center.itemIdDic.at(11)->amount, 1);
    center.delItemData(11, 1);
    EXPECT_TRUE(center.itemIdDic.empty());
    center.delItemData(11, 1);
}
