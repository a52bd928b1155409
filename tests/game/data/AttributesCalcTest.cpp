/*
 * Checks how a hero's attributes are added up from the job row, the grades reached, worn equipment
 * and complete suits. Each test first loads small config tables and sets the shared hero, role and
 * item singletons, then constructs an AttributesCalc and reads its fields. That order matters,
 * because the calculation happens on construction. Sources a test leaves out contribute nothing,
 * so each result can be traced to the rows given.
 */
#include "PlayerFixture.h"
#include "game/data/Role/AttributesCalc.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/ItemCenter.h"

class AttributesCalcTest : public PlayerFixture {
protected:
    // The job set here matches the id in the rows that job() builds; with another id the row would
    // not be found.
    AttributesCalcTest() {
        HeroDataNew::inst().enterLevel(10);
        HeroDataNew::inst().job = 1002;
    }

    // Builds a table of one row and sets the given fields on top of the id, so a test lists only
    // what it needs.
    static Value job(std::initializer_list<Value::Entry> fields) {
        Value row = Value::object({{"cfgJobId", 1002}});
        for (const auto& [k, v] : fields) row.set(k, v);
        return Value::list({row});
    }
    // Types and values are parallel lists: the value at a position belongs to the type at the same
    // position.
    static Value grade(int id, Value types, Value values) {
        return Value::object({{"recordId", id}, {"effectType", std::move(types)}, {"effectValue", std::move(values)}});
    }
    // Puts on one piece of equipment. The first id names this piece, while cfgId points to its row
    // in the config tables.
    void wear(int id, int cfgId, int level, std::initializer_list<std::pair<int, double>> rolled = {}) {
        auto gear = make<EquipmentData>();
        gear->equipmentId = id;
        gear->cfgEquipmentId = cfgId;
        gear->level = level;
        gear->isEquip = true;
        // Counts from 1 to pick the slot. A third roll and any after it go to slot 3, so pass at
        // most three or the earlier value is overwritten.
        int i = 0;
        for (auto [type, value] : rolled) {
            ++i;
            (i == 1 ? gear->effectType1 : i == 2 ? gear->effectType2 : gear->effectType3) = type;
            (i == 1 ? gear->effectValue1 : i == 2 ? gear->effectValue2 : gear->effectValue3) = value;
        }
        ItemCenter::inst().appendEquipData(gear);
    }
};

TEST_F(AttributesCalcTest, TheJobGrowsWithTheLevelAndDropsTheFraction) {
    tables({{"cfg_job", job({{"hpInit", 100},
                             {"hpGrow", 10.5},
                             {"attackInit2", 20},
                             {"atkGrow2", 1.5},
                             {"speedInit", 50},
                             {"speedGrow", 0.5},
                             {"hitInit", 0.9}})}});
    AttributesCalc calc;
    // 829.5 + 100 = 929.5, and the fraction is dropped, not rounded up.
    EXPECT_EQ(calc.healthPoint, 929) << "79 × 10.5 + 100";
    EXPECT_EQ(calc.attackMax2, 138) << "79 × 1.5 + 20";
    // The job raises the lower and the upper attack bound by the same amount.
    EXPECT_EQ(calc.attackMin2, 138);
    // Level 10 × 0.5 + 50 = 55.
    EXPECT_EQ(calc.speed, 55) << "speed grows with the level, not its power";
    // The hit rate keeps its fraction, unlike the points above.
    EXPECT_DOUBLE_EQ(calc.hit, 0.9);
    EXPECT_EQ(calc.defendMax1, 0) << "a growth the row lacks adds nothing";
}

// Only the first entry of a grade's lists counts here: grade 1 adds 30 once, not three times.
// Grade 3 lies beyond every case, so its 1000 health must not show up.
TEST_F(AttributesCalcTest, GradesUpToTheOneReachedAddTheirFirstAttribute) {
    tables({{"cfg_grade", Value::list({grade(1, Value::list({2, 3, 4}), Value::list({30, 30, 30})),
                                       grade(2, Value::list({5}), Value::list({12.7})),
                                       grade(3, Value::list({1}), Value::list({1000}))})}});
    // The job decides where the 30 of grade 1 goes: to attack 2 for job 1002, to attack 1 for job
    // 1001 and to neither for job 1004. The defence of grade 2 doesn't depend on the job, and 12.7
    // becomes 12.
    struct Case {
        int reached, job, attack1, attack2, defend1, health;
    };
    for (const Case c : {Case{0, 1002, 0, 0, 0, 0}, Case{1, 1002, 0, 30, 0, 0}, Case{2, 1001, 30, 0, 12, 0},
                         Case{2, 1004, 0, 0, 12, 0}}) {
        SCOPED_TRACE(std::to_string(c.reached) + " job " + std::to_string(c.job));
        RoleData::inst().recordId = c.reached;
        HeroDataNew::inst().job = c.job;
        AttributesCalc calc;
        EXPECT_EQ(calc.attackMin1, c.attack1);
        EXPECT_EQ(calc.attackMax2, c.attack2);
        EXPECT_EQ(calc.defendMax1, c.defend1);
        EXPECT_EQ(calc.healthPoint, c.health);
    }
}

TEST_F(AttributesCalcTest, WornEquipmentScalesItsBaseAndAddsItsRolls) {
    tables({{"cfg_equipment", Value::list({Value::object({{"cfgEquipmentId", 1},
                                                          {"effectType1", 2},
                                                          {"effectValueMax1", 20},
                                                          {"effectValueMin1", 10},
                                                          {"effectType2", 1},
                                                          {"effectValueMax2", 40},
                                                          {"effectValueMin2", 4},
                                                          {"effectType3", 7},
                                                          {"effectValueMax3", 0.5}})})},
            {"cfg_forge",
             Value::list({Value::object({{"recordId", 1}, {"level", 3}, {"type", 1}, {"effectValue", 9}}),
                          Value::object({{"recordId", 2}, {"level", 3}, {"type", 2}, {"effectValue", 7}}),
                          Value::object({{"recordId", 3}, {"level", 3}, {"type", 1}, {"effectValue", 1.5}})})}});
    // Each roll loses its fraction on its own. Added up first, the two of 0.6 would make 1.2 and
    // raise attack by 1.
    wear(501, 1, 3, {{2, 0.6}, {2, 0.6}, {7, 0.05}});
    // The same equipment row without isEquip set. If it counted, the values below would be
    // doubled.
    auto bag = make<EquipmentData>();
    bag->cfgEquipmentId = 1;
    bag->equipmentId = 502;
    ItemCenter::inst().appendEquipData(bag);

    AttributesCalc calc;
    // 10 × 1.5 = 15. The earlier forge row of type 1 would have given 90, and the row of type 2 is
    // passed over.
    EXPECT_EQ(calc.attackMin1, 15) << "the last forge row of type 1 at that level counts; rolls of 0.6 add 0";
    // 20 × 1.5 = 30 for the upper bound.
    EXPECT_EQ(calc.attackMax1, 30);
    // 40 × 1.5 = 60; the lower value of 4 isn't used for life.
    EXPECT_EQ(calc.healthPoint, 60) << "life takes the upper value";
    EXPECT_DOUBLE_EQ(calc.hit, 0.05) << "a row's hit takes no part, a rolled one does";
}

TEST_F(AttributesCalcTest, MissingRowsAddNothingAndTheRestStillCounts) {
    tables({{"cfg_equipment",
             Value::list({Value::object(
                 {{"cfgEquipmentId", 1}, {"effectType1", 5}, {"effectValueMax1", 20}, {"effectValueMin1", 10}})})}});
    // There is a config row but no forge row, so the base of 10 to 20 is lost, while the roll of
    // type 6 still adds 8.
    wear(501, 1, 4, {{6, 8}});
    // The reverse case: no config row has id 99, so only the roll of type 10 is left to count.
    wear(502, 99, 0, {{10, 3}});
    AttributesCalc calc;
    EXPECT_EQ(calc.defendMax1, 0) << "no forge row for level 4";
    EXPECT_EQ(calc.defendMax2, 8);
    EXPECT_EQ(calc.speed, 3) << "no equipment row, the rolls still count";
    EXPECT_EQ(calc.healthPoint, 0) << "no job row";
    // Rates start at 1, which leaves a multiplied value unchanged.
    EXPECT_EQ(calc.att_Rate1, 1) << "no suit table";
}

TEST_F(AttributesCalcTest, ACompleteSuitRaisesItsRates) {
    int id = 0;
    // Captures id by reference, so the suits are numbered from 1 in the order they are built.
    auto suit = [&](Value gear, int type1, double value1, int type2, double value2) {
        return Value::object({{"cfgEquipmentSuitId", ++id},
                              {"EquipmentId", std::move(gear)},
                              {"addType1", type1},
                              {"addValue1", value1},
                              {"addType2", type2},
                              {"addValue2", value2}});
    };
    tables({{"cfg_equipment_suit",
             Value::list({suit(Value::list({1, 2}), 2, 0.1, 0, 0.5), suit(Value::list({1, 3}), 2, 0.2, 0, 0),
                          suit(Value::list({1}), 2, 0.05, 10, 0.3), suit(Value::list(), 5, 0.25, 11, 9)})}});
    // Suits are matched by config id, here 1 and 2, and not by 501 and 502. The suit of 1 and 3 is
    // therefore incomplete and its 0.2 stays out.
    wear(501, 1, 0);
    wear(502, 2, 0);
    AttributesCalc calc;
    // Bonuses of several complete suits add up before they raise the rate: 1 + 0.1 + 0.05 = 1.15.
    // Multiplying them would give 1.155.
    EXPECT_DOUBLE_EQ(calc.att_Rate2, 1.15);
    // The second bonus of a suit counts as well, here 1 + 0.3.
    EXPECT_DOUBLE_EQ(calc.att_Rate10, 1.3);
    EXPECT_DOUBLE_EQ(calc.att_Rate5, 1.25) << "a suit of no gear always counts";
    EXPECT_EQ(calc.att_Rate1, 1);
}
