/*
 * Exercises the managers for equipment, talents, heroes and items against a small set of
 * configuration rows. The fixture loads those rows first; the tests then feed the managers rows
 * shaped like server replies and read the state back from the managers and the role record. Where
 * an action asks the server, the call is recorded in links->calls and the test plays the reply
 * through its done callback. Messages to the player are checked through the toasts. The managers
 * work on each other's state: a won piece uses up an item stack, and a talent change reaches the
 * heroes.
 */
#include <cmath>

#include "../data/PlayerFixture.h"
#include "framework/ds/CollectionEvent.h"
#include "game/data/Role/HeroData.h"
#include "game/data/Role/RoleDataN.h"
#include "game/manager/EquipmentManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/TalentManager.h"
#include "game/view/compement/ConfirmPanel.h"
#include "game/view/compement/ConfirmResourcePanel.h"

namespace {

Value row(std::initializer_list<Value::Entry> fields) { return Value::object(fields); }

/// Counts the changes of a list by kind.
class ListChanges : public Object {
public:
    // Kinds are kept in order of arrival, so a test can compare the whole sequence of events.
    void onChange(CollectionEvent& e) { kinds.push_back(e.kind); }
    std::vector<std::string> kinds;
};

}  // namespace

class OlderManagersTest : public PlayerFixture {
protected:
    // The rows must be loaded before a test adds pieces, heroes or items, because these take their
    // names, parts and kinds from them. In cfg_equipment the buyType is the part a piece is worn
    // on.
    OlderManagersTest() {
        tables(
            {{"cfg_hero",
              Value::list({row({{"cfgHeroId", 101}, {"name", "灵狐"}}), row({{"cfgHeroId", 102}, {"name", "石猿"}})})},
             {"cfg_equipment", Value::list({row({{"cfgEquipmentId", 1}, {"buyType", 2}}),
                                            row({{"cfgEquipmentId", 2}, {"buyType", 3}})})},
             {"cfg_item", Value::list({row({{"cfgItemId", 3001}, {"name", "丹药"}, {"type", 6}, {"buyType", 211}}),
                                       row({{"cfgItemId", 3002}, {"name", "图纸"}, {"type", 6}, {"buyType", 0}}),
                                       row({{"cfgItemId", 3003}, {"name", "银票"}, {"buyType", 201}}),
                                       row({{"cfgItemId", 3004}, {"name", "经验卡"}, {"buyType", 204}})})},
             {"cfg_level", Value::list({row({{"level", 5}, {"expNeed", 50}}), row({{"level", 7}, {"expNeed", 70}})})},
             {"cfg_talent",
              Value::list({row({{"cfgTalentId", 1}, {"position", 7}}), row({{"cfgTalentId", 2}, {"position", 5}})})}});
    }

    // The role's hero is let go before the base fixture takes down what it set up.
    void TearDown() override {
        RoleDataN::inst().hero.reset();
        PlayerFixture::TearDown();
    }

    // Three pieces: 11 and 12 share a row, with 11 worn, and 13 is of another part and has no
    // star.
    static Value equipments() {
        return row({{"equipments", Value::list({row({{"equipmentId", 11}, {"cfgEquipmentId", 1}, {"isEquip", true}}),
                                                row({{"equipmentId", 12}, {"cfgEquipmentId", 1}, {"star", 2}}),
                                                row({{"equipmentId", 13}, {"cfgEquipmentId", 2}})})}});
    }

    // Goes through addItem as a real gain would; the result is empty when no stack came of it.
    Ref<ItemData> stack(std::int32_t cfgId, std::int32_t amount) {
        ItemManager::inst().addItem(cfgId, amount);
        return ItemManager::inst().getItem(cfgId);
    }

    // Begins and ends a touch at the middle of the part, measured on the stage, so the part must
    // be laid out and shown by then.
    void tap(const Clip& skin, const char* part) {
        Rect r = skin.part<Clip>(part)->bounds(stage.get());
        Point at{r.x + r.width / 2, r.y + r.height / 2};
        stage->touchBegin(1, at);
        stage->touchEnd(1, at);
    }

    RoleDataN& role = RoleDataN::inst();
};

TEST_F(OlderManagersTest, TheEquipmentStoreFindsNothingUntilItIsRead) {
    EquipmentManager& store = EquipmentManager::inst();
    EXPECT_EQ(store.getArrayCollection()->length(), 0u);
    EXPECT_EQ(store.getUnequipCollection()->length(), 0u);
    EXPECT_FALSE(store.getEquipById(11));
    EXPECT_FALSE(store.removeEquipById(11));
    EXPECT_FALSE(store.setEquipStarAndExp(row({{"equipmentId", 11}, {"star", 3}})));
    // Resetting a store that was not read yet has to be harmless.
    store.reset();

    store.parseEquipmentData(equipments());
    EXPECT_EQ(store.getArrayCollection()->length(), 3u);
    EXPECT_EQ(store.getUnequipCollection()->length(), 2u);
    // Pieces 11 and 12 both have part 2 through their row; 11 is worn, which leaves 12.
    auto weapons = store.getEquipByPart(2);
    ASSERT_EQ(weapons->length(), 1u) << "the worn piece of that part was offered";
    EXPECT_EQ(weapons->getItemAt(0).as<EquipmentDataSSS>()->equipId, 12);
    EXPECT_EQ(store.getEquipById(12)->star, 2);
    EXPECT_EQ(store.getEquipById(13)->star, 1) << "a star of 0 or none leaves the first";
}

TEST_F(OlderManagersTest, StarAndLevelChangesSayWhetherTheyRose) {
    EquipmentManager& store = EquipmentManager::inst();
    store.parseEquipmentData(equipments());
    EXPECT_TRUE(store.setEquipStarAndExp(row({{"equipmentId", 12}, {"star", 3}, {"experience", 40}})));
    // The star stays at 3, so the answer is false, but the experience of 45 is still taken over.
    EXPECT_FALSE(store.setEquipStarAndExp(row({{"equipmentId", 12}, {"star", 3}, {"experience", 45}})));
    EXPECT_EQ(store.getEquipById(12)->exp, 45);
    EXPECT_TRUE(store.setEquipLevelAndExp(row({{"equipmentId", 13}, {"level", 4}, {"levelExp", 9}})));
    EXPECT_EQ(store.getEquipById(13)->levelExp, 9);

    auto piece = store.getEquipById(11);
    piece->selectSource = piece->selectTarget = true;
    // Reset clears the selection marks on the pieces and leaves the pieces themselves in the
    // store, as the removal below shows.
    store.reset();
    EXPECT_FALSE(piece->selectSource || piece->selectTarget);
    EXPECT_EQ(store.removeEquipById(11), piece);
    EXPECT_FALSE(store.getEquipById(11));
}

TEST_F(OlderManagersTest, AWonPieceStartsTheStoreAndUsesUpItsItem) {
    stack(3002, 3);
    // The reward names the new piece and also the item it was made from: one of 3002 is used up,
    // so 3 become 2. Its star of 0 is read as 1.
    auto reward = make<RewardEquipVo>(row(
        {{"equipmentId", 90}, {"cfgEquipmentId", 2}, {"cfgItemId", 3002}, {"amount", 1}, {"level", 2}, {"star", 0}}));
    EquipmentManager::inst().addRewardEquipList({reward});
    auto piece = EquipmentManager::inst().getEquipById(90);
    ASSERT_TRUE(piece) << "a piece won before the store was read was lost";
    EXPECT_EQ(piece->level, 2);
    EXPECT_EQ(piece->star, 1);
    EXPECT_EQ(piece->cfg->buyType, 3);
    EXPECT_EQ(ItemManager::inst().getItem(3002)->amount, 2);
}

TEST_F(OlderManagersTest, TalentsStandAtTheirPlaceAndRecountEveryHero) {
    TalentManager& talents = TalentManager::inst();
    for (std::int32_t id : {1, 2}) {
        auto talent = make<TalentData>();
        talent->cfg = ConfigManager::inst().getCFGById<CfgTalent>(id);
        talents.talentDic[id] = talent;
    }
    // The list runs from the lowest position to the highest: 5 to 7 gives three places, with
    // talent 2 at index 0, talent 1 at index 2 and an empty place for 6.
    auto tree = talents.getTalents();
    ASSERT_EQ(tree->length(), 3u);
    EXPECT_EQ(tree->getItemAt(0), talents.talentDic[2]);
    EXPECT_FALSE(tree->getItemAt(1));
    EXPECT_EQ(tree->getItemAt(2), talents.talentDic[1]);

    auto fox = HeroManager::inst().addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}}));
    auto ape = HeroManager::inst().addHeroData(row({{"cfgHeroId", 102}, {"heroId", 9}}));
    // Both heroes are counted before the level changes, so needCount below shows what
    // setTalentLevel left behind.
    fox->countAbility(1);
    ape->countAbility(1);
    EXPECT_EQ(talents.setTalentLevel(1, 5), talents.talentDic[1]);
    EXPECT_EQ(talents.talentDic[1]->gas(), 50);
    EXPECT_TRUE(fox->needCount() && ape->needCount());
    EXPECT_FALSE(talents.setTalentLevel(6, 1));

    talents.setUseTalent(1);
    // Taking another talent into use ends the use of the one before.
    talents.setUseTalent(2);
    EXPECT_FALSE(talents.talentDic[1]->isUse);
    EXPECT_TRUE(talents.talentDic[2]->isUse);
    EXPECT_FALSE(talents.setUseTalent(6));
    EXPECT_EQ(talents.useTalent, talents.talentDic[2]) << "a missing talent changed the one in use";
}

TEST_F(OlderManagersTest, TheHeroCollectionFindsHeroesByPlace) {
    HeroManager& heroes = HeroManager::inst();
    auto fox = heroes.addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}, {"star", 2}, {"pos", 1}}));
    auto ape = heroes.addHeroData(row({{"cfgHeroId", 102}, {"heroId", 9}}));
    auto idle = heroes.addHeroData(row({{"cfgHeroId", 102}, {"heroId", 10}}));
    // Paired without a place of its own: ape is still listed under place 0 below, but no longer as
    // free to go up.
    ape->pairPos = 3;
    EXPECT_FALSE(fox->isRole);
    // The row names no gems, skills or equipment, yet the hero has all its places: six gems at 0,
    // three skills and six equipment places.
    EXPECT_EQ(fox->gems, (std::vector<std::int32_t>(6, 0)));
    EXPECT_EQ(fox->getAllSkills()->length(), 3u);
    EXPECT_EQ(fox->equips->length(), 6u);
    EXPECT_EQ(heroes.getHeroNum(), 3);
    EXPECT_EQ(heroes.getPosHero(1), fox);
    EXPECT_EQ(heroes.getHeroByPos(0), (std::vector<Ref<HeroData>>{ape, idle}));
    EXPECT_EQ(heroes.getPairPosHero(3), ape);
    // Two heroes share row 102; the one added first is found.
    EXPECT_EQ(heroes.getCfgHeroIdHero(102), ape);
    EXPECT_EQ(heroes.getHeroById(10), idle);
    // Fox has place 1 and ape has pair place 3, so idle is the one left.
    EXPECT_EQ(heroes.getHeroNoPairNoPosCanUp(), (std::vector<Ref<HeroData>>{idle}));
    EXPECT_FALSE(heroes.getRole());

    EXPECT_TRUE(heroes.setHeroStarAndExp(row({{"heroId", 8}, {"star", 3}, {"experience", 5}})));
    EXPECT_FALSE(heroes.setHeroStarAndExp(row({{"heroId", 8}, {"star", 3}, {"experience", 6}})));
    EXPECT_EQ(fox->exp, 6);
    // An unknown hero id answers false, the same as a star that did not rise.
    EXPECT_FALSE(heroes.setHeroStarAndExp(row({{"heroId", 77}, {"star", 3}})));

    auto piece = make<EquipmentDataSSS>();
    piece->parseEquipData(row({{"equipmentId", 5}, {"cfgEquipmentId", 1}, {"isEquip", true}}));
    fox->replaceEquipment(piece);
    // Removing a hero frees the equipment it wore. The second removal finds nobody and changes
    // nothing, so the count goes from 3 to 2.
    heroes.removeHeroById(8);
    heroes.removeHeroById(8);
    EXPECT_FALSE(piece->isEquiped);
    EXPECT_FALSE(heroes.getHeroById(8));
    EXPECT_EQ(heroes.getHeroNum(), 2);
}

TEST_F(OlderManagersTest, BalanceKindsAddToTheRecordAndOtherKindsToTheirStack) {
    ItemManager& items = ItemManager::inst();
    EXPECT_FALSE(items.getItem(3001));
    // With true a missing stack is answered by one of amount 0, which is not put into the
    // collection.
    EXPECT_EQ(items.getItem(3001, true)->amount, 0);
    EXPECT_EQ(items.getArrayCollection()->length(), 0u);
    // Removing from a stack that does not exist is allowed.
    items.removeItem(3001);

    // Kinds 1 and 4 are silver and gems and go to the role record, not to a stack. Silver starts
    // unknown and counts as 0: 50 + 25 = 75.
    items.addItem(1, 50);
    items.addItem(1, 25);
    items.addItem(4, 2);
    EXPECT_EQ(role.silver(), 75) << "an unknown balance did not count as none";
    EXPECT_EQ(role.gem(), 2);

    items.addItem(3001, 2);
    // Listens from here on, so the adding of the stack itself is not among the kinds.
    auto changes = make<ListChanges>();
    items.getArrayCollection()->on(CollectionEvent::COLLECTION_CHANGE, changes.get(), &ListChanges::onChange);
    items.addItem(3001, 3);
    EXPECT_EQ(items.getItem(3001)->amount, 5);
    EXPECT_EQ(items.getItem(3001)->cfg->name, "丹药");
    items.removeItem(3001, 4);
    // A negative gain works as a loss. The stack goes 2 + 3 = 5, 5 - 4 = 1, 1 - 1 = 0 and is taken
    // out at 0; the three changes give two events, an update and then the removal.
    items.addItem(3001, -1);
    EXPECT_FALSE(items.getItem(3001));
    EXPECT_EQ(changes->kinds, (std::vector<std::string>{"update", "remove"}));

    items.addItem(9999, 3);
    items.addItem(3002, -3);
    EXPECT_EQ(items.getArrayCollection()->length(), 0u) << "a kind without a row, or a loss, made a stack";

    // Added in the order 3002, 3001, but the result starts with 3001.
    stack(3002, 1);
    stack(3001, 1);
    auto gifts = items.getItemsByType(6);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->cfgItemId, 3001);
}

TEST_F(OlderManagersTest, ItemsThatCannotBeUsedHereSayWhy) {
    struct Case {
        // The use is the item row's buyType. For 218 the amount needed depends on quality: 40 at
        // quality 2 and 100 at quality 3, each tried at the limit and one below.
        std::int32_t use, amount, quality;
        const char* toast;  // empty: nothing is said
        bool sends;
    };
    const Case cases[] = {
        {201, 1, 1, "", true},
        {211, 1, 1, "", true},
        {217, 1, 1, "", true},
        {218, 40, 2, "", true},
        {218, 39, 2, "信物不足", false},
        {218, 100, 3, "", true},
        {218, 99, 3, "信物不足", false},
        {101, 1, 1, "", false},
        {104, 1, 1, "需要合成成品装备才可使用", false},
        {105, 1, 1, "前往传承系统使用传承丹", false},
        {107, 1, 1, "请使用钥匙", false},
        {108, 1, 1, "请前往技能学习系统使用", false},
        {215, 1, 1, "该物品不可直接使用", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "use " << c.use << ", " << c.amount << " of quality " << c.quality);
        // Made by hand and not put into the manager, so that each case can have its own row
        // values.
        auto item = make<ItemData>();
        item->cfgItemId = 3001;
        item->amount = c.amount;
        item->cfg = make<CfgItem>();
        item->cfg->buyType = c.use;
        item->cfg->quality = c.quality;
        // Toasts of earlier cases may still be there, so silence is shown by an unchanged count
        // and not by an empty list.
        std::size_t toastsBefore = toasts().size();
        links->calls.clear();
        ItemManager::inst().useItem(item);
        ASSERT_EQ(links->calls.size(), c.sends ? 1u : 0u);
        // One is sent even when the item needed 40 or 100 of its kind.
        if (c.sends) {
            EXPECT_EQ(links->calls[0].args, row({{"cfgItemId", 3001}, {"amount", 1}}));
        }
        auto said = toasts();
        if (*c.toast) {
            EXPECT_EQ(said.back(), c.toast);
        } else {
            EXPECT_EQ(said.size(), toastsBefore);
        }
    }
}

TEST_F(OlderManagersTest, ACardSetsItsBalanceAndTellsTheGain) {
    stage->resize(1920, 2880);  // a tall phone: the notice is placed on the design screen all the same
    role.setSilver(200);
    auto card = stack(3003, 2);
    ItemManager::inst().useItem(card);
    ASSERT_EQ(links->calls.size(), 1u);
    EXPECT_EQ(links->calls[0].command, "ITEM_USE");
    // The value is the new balance and not the gain: 500 with 200 before makes the toast say 300.
    // The amount is what was used, so the stack of 2 becomes 1.
    links->calls[0].done(row({{"cfgItemId", 3003}, {"amount", 1}, {"value", 500}}));
    EXPECT_EQ(role.silver(), 500);
    EXPECT_EQ(card->amount, 1);
    EXPECT_EQ(toasts().back(), "使用银两卡获得300银两");
    EXPECT_NEAR(toastTops().back(), 960 / 3, 20) << "a third of the way down, rising";
}

TEST_F(OlderManagersTest, AnExperienceCardShowsTheRiseAtOnce) {
    role.setLevel(5);
    ItemManager::inst().useItem(stack(3004, 1));
    // The level and value replace those of the role; the total of 70 comes from the cfg_level row
    // of level 7. The single card is used up, so its stack goes.
    links->calls.at(0).done(row({{"cfgItemId", 3004}, {"amount", 1}, {"level", 7}, {"value", 12}}));
    EXPECT_EQ(role.level(), 7);
    EXPECT_EQ(role.experience(), 12);
    EXPECT_EQ(role.totalExperience, 70);
    EXPECT_FALSE(role.showLevel) << "the window waited for its delay";
    EXPECT_EQ(toasts().back(), "使用经验卡成功");
    EXPECT_FALSE(ItemManager::inst().getItem(3004));
}

TEST_F(OlderManagersTest, AGiftAddsWhatItHeldAndThePiecesItMade) {
    stack(3002, 2);
    ItemManager::inst().useItem(stack(3001, 1));
    // The reward adds 50 silver and four of 3002, then piece 77 uses up two of 3002. Piece 78
    // names no item and takes nothing from a stack.
    links->calls.at(0).done(row(
        {{"cfgItemId", 3001},
         {"amount", 1},
         {"reward", Value::list({row({{"cfgItemId", 1}, {"amount", 50}}), row({{"cfgItemId", 3002}, {"amount", 4}})})},
         {"combineList",
          Value::list({row({{"equipmentId", 77}, {"cfgEquipmentId", 1}, {"cfgItemId", 3002}, {"amount", 2}}),
                       row({{"equipmentId", 78}, {"cfgEquipmentId", 2}})})}}));
    EXPECT_EQ(role.silver(), 50);
    EXPECT_EQ(ItemManager::inst().getItem(3002)->amount, 2 + 4 - 2);
    EXPECT_TRUE(EquipmentManager::inst().getEquipById(77));
    EXPECT_TRUE(EquipmentManager::inst().getEquipById(78));
    auto said = toasts();
    ASSERT_GE(said.size(), 2u);
    // The rewards are told in the order of the reply, and the pieces made add no toast after them.
    EXPECT_EQ(said[said.size() - 2], "获得银两+50");
    EXPECT_EQ(said.back(), "获得物品:图纸*4");
}

TEST_F(OlderManagersTest, BuyingAsksFirstAndSendsOnlyWithTheGold) {
    auto offer = make<CfgShop>();
    offer->cfgShopId = 40;
    // The offer's value is the item sold, here 3002, and its price is in gold.
    offer->value = 3002;
    offer->price = 30;
    offer->buyType = 2;
    auto& question = ConfirmPanel::instance();
    auto& shortage = ConfirmResourcePanel::instance();

    role.setGold(20);
    ItemManager::inst().buyItem(offer);
    EXPECT_EQ(question.display()->part<TextField>("tfMsg")->text(), "是否花费30金币购买图纸？");
    // The gold is compared after the player agrees: with 20 of the 30 needed the shortage window
    // opens and nothing is sent.
    tap(*question.display(), "btOK");
    EXPECT_TRUE(shortage.shown());
    EXPECT_TRUE(links->calls.empty());
    // The shortage window is answered before the purchase is tried again with enough gold.
    tap(*shortage.display(), "btCancel");

    role.setGold(100);
    ItemManager::inst().buyItem(offer);
    tap(*question.display(), "btOK");
    ASSERT_EQ(links->calls.size(), 1u);
    EXPECT_EQ(links->calls[0].command, "SHOP_BUY");
    EXPECT_EQ(links->calls[0].args, row({{"amount", 1}, {"shopId", 40}}));
    // The reply names the shop entry and amount but no balance, so the price is taken off here:
    // 100 - 30 = 70, and one of 3002 is added.
    links->calls[0].done(row({{"shopId", 40}, {"amount", 1}}));
    EXPECT_EQ(toasts().back(), "购买成功");
    EXPECT_EQ(role.gold(), 70);
    EXPECT_EQ(ItemManager::inst().getItem(3002)->amount, 1);
}
