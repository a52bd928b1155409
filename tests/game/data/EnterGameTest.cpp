/*
 * Feeds one enter-game reply, held as JSON text, through the parsers of HeroManager, ItemManager
 * and SkillManager and checks what they leave in the shared singletons. The reply is split into
 * parts, and each parser gets its own part, so the tests can drop, change or garble a single part.
 * Role and hero values end up in RoleData and HeroDataNew, goods in ItemCenter, skills in
 * SkillManager. Entering twice in one test shows which state survives a second entry and which
 * starts over. Listeners have to be registered before the entry whose changes they are meant to
 * hear.
 */
#include "PlayerFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ItemManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/SkillManager.h"
#include "platform/codec/Json.h"

namespace {

// An enter-game reply as the server sends it, cut to a few of each kind.
constexpr const char* ENTER_GAME = R"({
  "roleData": {"account": "qing", "banned": false, "bannedTime": 0, "bindGold": 30, "cityId": 1003, "gold": 120,
               "guideId": 4, "identity": 2, "lastChargeTime": 99, "legionId": 12, "position": 2, "missionId": 105,
               "areaMissionId": 201, "name": "青衣", "roleId": 7001, "rookie": true, "sex": 1, "silver": 5000,
               "totalCharge": 60, "totalConsume": 40, "zombieCount": 3, "skillPoint": 5, "raidCount": 7,
               "recordId": 2},
  "hero": {"equipment1": 501, "equipment2": 0, "equipment3": 0, "equipment4": 0, "equipment5": 0,
           "equipment6": 0, "equipment7": 0, "equipment8": 508, "experience": 40, "heroId": 9, "level": 12,
           "job": 1002, "card1": 301, "card2": 0, "card3": 0, "card4": 0},
  "itemData": {"items": [{"amount": 5, "cfgItemId": 2001, "itemId": 11, "isBand": true},
                         {"amount": 1, "cfgItemId": 2002, "itemId": 12, "isBand": false}]},
  "equipmentData": {"equipments": [{"cfgEquipmentId": 1, "equipmentId": 501, "effectType1": 7,
                                    "effectValue1": 0.05, "effectType2": 2, "effectValue2": 10, "effectType3": 0,
                                    "effectValue3": 0, "isBand": false, "isEquip": true, "level": 3},
                                   {"cfgEquipmentId": 77, "equipmentId": 502, "isEquip": false, "level": 0}]},
  "cardData": {"cards": [{"cardId": 301, "cfgCardId": 40, "isEquip": true, "forgeLevel": 2, "unknown": 1}]},
  "skills": [{"cfgSkillId": 10, "idx": 0, "level": 1}, {"cfgSkillId": 11, "idx": 2, "level": 3},
             {"cfgSkillId": 12, "idx": 1, "level": 1}, {"cfgSkillId": 11, "idx": 4, "level": 9}]
})";

}  // namespace

// Pairs a reply with tables that know only some of its ids, so each test sees both a record with
// its table row and one without.
class EnterGameTest : public PlayerFixture {
protected:
    // Equipment 1 and skill 11 have rows here, while the reply also names equipment 77 and skills
    // 10 and 12, which have none. Adding rows for those would defeat the checks on unknown ids.
    EnterGameTest() {
        tables({{"cfg_equipment", Value::list({Value::object({{"cfgEquipmentId", 1}, {"name", "青锋剑"}})})},
                {"cfg_skill", Value::list({Value::object({{"cfgSkillId", 11}, {"name", "火符"}})})}});
    }

    // Hands over the parts in a fixed order, role first and skills last. A part that the reply
    // lacks is still passed on, as an absent value, so each parser decides for itself whether to
    // keep or clear its store. When a parser throws, the parts after it are not read, but those
    // before it have already been stored.
    void enter(const Value& reply) {
        HeroManager::inst().parseRoleData(reply["roleData"]);
        HeroManager::inst().parseHoleData(reply["hero"]);
        ItemManager::inst().parseItem(reply["itemData"]);
        ItemManager::inst().parseEquipment(reply["equipmentData"]);
        ItemManager::inst().parseCardData(reply["cardData"]);
        SkillManager::inst().parseSkill(reply["skills"]);
    }

    // GoogleTest builds a new fixture object for each test, so a change made to this value in one
    // test can't reach the next.
    Value reply = Json::parse(ENTER_GAME).value;
};

TEST_F(EnterGameTest, AFullReplyFillsEveryRecord) {
    auto roleSeen = make<Announcements>();
    auto heroSeen = make<Announcements>();
    // Both listeners are registered before the reply is read; registered afterwards they would
    // have missed the first values.
    RoleData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, roleSeen.get(), &Announcements::onChange);
    HeroDataNew::inst().on(UpdateChangeEvent::UPDATE_CHANGE, heroSeen.get(), &Announcements::onChange);
    enter(reply);

    RoleData& role = RoleData::inst();
    EXPECT_EQ(role.account, "qing");
    EXPECT_EQ(role.name, "青衣");
    EXPECT_EQ(role.roleId, 7001);
    EXPECT_EQ(role.gold(), 120);
    EXPECT_EQ(role.bindGold(), 30);
    EXPECT_EQ(role.silver(), 5000);
    EXPECT_EQ(role.totalCharge(), 60);
    EXPECT_EQ(role.legionJob, 2) << "the guild position arrives as `position`";
    EXPECT_EQ(role.legionId, 12);
    EXPECT_TRUE(role.rookie);
    EXPECT_EQ(role.areaMissionId, 201);
    EXPECT_EQ(role.recordId, 2);
    EXPECT_EQ(role.raidCount, 7);
    // Each balance is announced by itself, as an object with one key, and the order is part of the
    // check. The reply also carries a totalConsume of 40, for which no announcement is expected.
    EXPECT_EQ(roleSeen->seen,
              (std::vector<Value>{Value::object({{"bindGold", 30}}), Value::object({{"gold", 120}}),
                                  Value::object({{"silver", 5000}}), Value::object({{"totalCharge", 60}})}));

    HeroDataNew& hero = HeroDataNew::inst();
    EXPECT_EQ(hero.level(), 12);
    EXPECT_EQ(hero.job, 1002);
    EXPECT_EQ(hero.heroId, 9);
    EXPECT_EQ(hero.equipment(8), 508);
    EXPECT_EQ(hero.card(1), 301);
    // Experience is announced before level, so a listener that hears of level 12 has already been
    // told of the 40 experience.
    EXPECT_EQ(heroSeen->seen,
              (std::vector<Value>{Value::object({{"experience", 40}}), Value::object({{"level", 12}})}));
    EXPECT_TRUE(links->levelUps.empty()) << "the level of an entry is no rise";
    // The map is keyed by slot number from 1 to 8, and an empty slot is held as 0 rather than left
    // out, so a lookup of any of the eight finds an entry.
    EXPECT_EQ(HeroManager::inst().equipeDownDic,
              (std::map<int, std::int32_t>{{1, 501}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 508}}));

    ItemCenter& center = ItemCenter::inst();
    // The sizes are asserted, not just expected, because at() throws on a missing key and would
    // hide the clearer failure.
    ASSERT_EQ(center.itemIdDic.size(), 2u);
    EXPECT_EQ(center.itemIdDic.at(11)->amount, 5);
    EXPECT_TRUE(center.itemIdDic.at(11)->isBand);
    ASSERT_EQ(center.equipmentIdDic.size(), 2u) << "worn and unworn gear alike, known to the table or not";
    const auto& sword = *center.equipmentIdDic.at(501);
    EXPECT_TRUE(sword.isEquip);
    EXPECT_EQ(sword.level, 3);
    // The exact comparison holds only while the value stays a double from the JSON text to the
    // record; passing through a float would change 0.05.
    EXPECT_EQ(sword.effectValue1, 0.05);
    EXPECT_EQ(sword.type, 1);
    // Piece 502 points at table row 77, which doesn't exist. That costs exactly one trace line,
    // while the piece itself is still stored, as the size of 2 above shows.
    EXPECT_EQ(std::count(traced.begin(), traced.end(), "错误装备配置信息：77"), 1);
    ASSERT_EQ(center.cardIdDic.size(), 1u);
    EXPECT_EQ(center.cardIdDic.at(301)->forgeLevel, 2);
    // The card in the reply has no amount and one key nobody reads: the amount comes out as 1, and
    // the stray key does not get the reply refused.
    EXPECT_EQ(center.cardIdDic.at(301)->amount, 1);

    SkillManager& skills = SkillManager::inst();
    // The four entries have idx 0, 2, 1 and 4. Skill 10 at idx 0 is not placed and drops out, and
    // the others keep the order of the reply instead of being sorted by idx, which gives 11, 12,
    // 11.
    EXPECT_EQ(skills.skillIdArr, (std::vector<std::int32_t>{11, 12, 11})) << "list order, once per placed entry";
    // Unlike the list above, this map also holds the unplaced skill 10, so its keys are 10, 11 and
    // 12. The second entry for 11, with level 9, does not replace the level 3 read first.
    ASSERT_EQ(skills.skillDic.size(), 3u);
    EXPECT_EQ(skills.skillDic.at(11)->level, 3) << "the first record of an id stays";
    EXPECT_EQ(skills.skillDic.at(11)->cfgSkill->name, "火符");
    EXPECT_FALSE(skills.skillDic.at(12)->cfgSkill);
}

// Tells apart a missing part, a missing key inside a part that is there, and a list that is there
// but empty; the three have different results.
TEST_F(EnterGameTest, MissingPartsKeepTheirStoresAndMissingKeysReadEmpty) {
    enter(reply);
    // The reply says 2, so a 5 found later proves that the old card record was kept and not read
    // again.
    ItemCenter::inst().cardIdDic.at(301)->forgeLevel = 5;

    Value again = Value::object({{"roleData", Value::object({{"roleId", 7001}, {"name", "青衣"}})},
                                 {"hero", Value::object({{"level", 30}, {"equipment1", 501}})}});
    // Registered after the first entry, so it hears only the changes made by the second.
    auto roleSeen = make<Announcements>();
    RoleData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, roleSeen.get(), &Announcements::onChange);
    enter(again);

    // The role part is present but has no gold, so the 120 from the first entry falls to 0 instead
    // of staying.
    EXPECT_EQ(RoleData::inst().gold(), 0);
    EXPECT_EQ(RoleData::inst().totalCharge(), 0);
    EXPECT_EQ(roleSeen->seen.back(), Value::object({{"totalCharge", 0}})) << "a change to 0 is announced";
    EXPECT_EQ(HeroDataNew::inst().job, 0);
    EXPECT_TRUE(links->levelUps.empty()) << "not even a higher level after the entry";
    // Slot 8 held 508 after the first entry. The new hero part leaves out equipment8, which reads
    // as an empty slot.
    EXPECT_EQ(HeroManager::inst().equipeDownDic.at(8), 0);
    EXPECT_EQ(ItemCenter::inst().itemIdDic.size(), 2u);
    EXPECT_EQ(ItemCenter::inst().cardIdDic.at(301)->forgeLevel, 5) << "no card part, the old cards";
    EXPECT_TRUE(SkillManager::inst().skillDic.empty()) << "the skills belong to one entry";

    // An empty list does replace the store, in contrast to the missing card part above, which left
    // card 301 in place.
    ItemManager::inst().parseCardData(Value::object({{"cards", Value::list()}}));
    EXPECT_TRUE(ItemCenter::inst().cardIdDic.empty());
}

// Fills the state that normally comes from polling, then enters as the same role and as another
// one to see what each kind of entry clears.
TEST_F(EnterGameTest, AnotherRoleStartsThePollStateAfresh) {
    enter(reply);
    // Set by hand so that the 0 expected at the end can only come from a reset.
    RoleData::inst().legionRaidCount = 2;
    UpdateData::inst().updateTo(
        Value::object({{"lastMesId", 57},
                       {"vipLevel", 3},
                       {"legionId", 12},
                       {"prompt", Value::list({1, 0})},
                       {"messages", Value::list({Value::object({{"channel", 2}, {"content", "你好"}})})}}));

    enter(reply);
    EXPECT_EQ(UpdateData::inst().lastMesId(), 57) << "the same role keeps its chat";
    EXPECT_EQ(UpdateData::inst().legionId(), -1) << "but the guild id is unknown at every entry";
    EXPECT_EQ(RoleData::inst().vipLevel(), 3);

    Value other = reply;
    // Nothing but the role id differs from the reply entered before, so the resets checked below
    // hang on that id alone.
    other["roleData"]["roleId"] = 7002;
    enter(other);
    EXPECT_EQ(UpdateData::inst().lastMesId(), -1);
    EXPECT_TRUE(UpdateData::inst().messages().empty());
    EXPECT_TRUE(UpdateData::inst().prompt().isAbsent());
    EXPECT_EQ(RoleData::inst().vipLevel(), 0);
    EXPECT_EQ(RoleData::inst().legionRaidCount, 0);
}

// Each part is read into its ranges and bounds: a garbled, out-of-range or oversized value refuses the reply, and
// a refused list keeps nothing of itself.
TEST_F(EnterGameTest, AGarbledOutOfRangeOrOversizedReplyIsRefused) {
    const Value item = reply["itemData"]["items"][0];
    // The path names the keys from the top of the reply down to the value that is replaced; the
    // rest of the reply stays valid. The bounds are tested just outside where that matters:
    // 2147483648 is one more than a signed 32-bit integer can hold.
    struct Case {
        const char* what;
        std::vector<const char*> path;
        Value value;
    } cases[] = {
        {"garbled gold", {"roleData", "gold"}, "lots"},
        {"a hero that is a text", {"hero"}, "hero"},
        {"an item that is a number", {"itemData", "items"}, Value::list({item, Value(3)})},
        {"a garbled card", {"cardData", "cards"}, Value::list({Value::object({{"cardId", "x"}})})},
        {"a job of 2^31", {"hero", "job"}, 2147483648.0},
        {"a negative amount", {"itemData", "items"}, Value::list({item, Value::object({{"amount", -1}})})},
        {"a third sex", {"roleData", "sex"}, 3},
        {"an attribute that is none of the ten",
         {"equipmentData", "equipments"},
         Value::list({Value::object({{"equipmentId", 1}, {"effectType1", 11}})})},
        {"a skill slot past 32 bits", {"skills"}, Value::list({Value::object({{"idx", 5e9}})})},
        {"a name of ten thousand characters", {"roleData", "name"}, std::string(10000, 'x')},
        {"a hundred thousand items", {"itemData", "items"}, repeated(100000, item)},
        {"a hundred thousand pieces", {"equipmentData", "equipments"}, repeated(100000, Value::object())},
        {"a hundred thousand skills", {"skills"}, repeated(100000, Value::object())},
    };
    for (const Case& c : cases) {
        // A case refused in a later part has already stored its two items; the garbled card is
        // one, since items are read before cards. Emptying the store each time lets every case
        // start alike.
        ItemCenter::inst().reset();
        EXPECT_THROW(enter(damaged(reply, c.path, c.value)), RefusedReply) << c.what;
        // Wrapping one side in std::string makes this compare the text; two const char pointers
        // would be compared by address.
        if (c.path.front() == std::string("itemData")) {
            // The refused item lists begin with a valid entry, so an empty store shows that the
            // good entry before the bad one was dropped as well.
            EXPECT_TRUE(ItemCenter::inst().itemIdDic.empty()) << c.what << ": nothing of a refused list is kept";
        }
    }
}
