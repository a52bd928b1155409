/*
 * Brings together a monster's combat figures, up to three skills, its rewards and its visual and
 * sound columns in one flat row. The data comes in through public members, and the descriptor
 * gives generic code the same members by name. No method here checks or combines the values, so
 * rules between columns are up to the code that reads them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_monster".
class CfgMonster : public Model {
public:
    std::int32_t cfgMonsterId = 0;
    std::string name;
    std::int32_t face = 0;
    std::string desc;
    std::int32_t level = 0;
    // A fixed int32 figure with no growth column beside it, unlike CfgJob and CfgHero, which keep
    // a start and a growth value.
    std::int32_t hp = 0;
    std::int32_t attackType = 0;
    std::int32_t attack1 = 0;
    std::int32_t attack2 = 0;
    std::int32_t attack3 = 0;
    std::int32_t defend1 = 0;
    std::int32_t defend2 = 0;
    // Dodge and hit are fractional and start as NOT_A_NUMBER; comparisons against an unset one do
    // not behave as they would with 0.
    double dodge1 = NOT_A_NUMBER;
    double dodge2 = NOT_A_NUMBER;
    double hit = NOT_A_NUMBER;
    std::int32_t speed = 0;
    std::int32_t mana = 0;
    // A double here, while hpRecoverInit and manaRecoverInit in CfgJob are int32, so copying from
    // this row to such a column drops the fraction: 2.5 becomes 2.
    double hpRecover = NOT_A_NUMBER;
    double manaRecover = NOT_A_NUMBER;
    // Skills are three numbered id and level pairs, not a list. A pair that is not filled leaves
    // both members at 0, and a fourth skill would need new members and new field entries.
    std::int32_t skill1 = 0;
    std::int32_t skillLevel1 = 0;
    std::int32_t skill2 = 0;
    std::int32_t skillLevel2 = 0;
    std::int32_t skill3 = 0;
    std::int32_t skillLevel3 = 0;
    std::int32_t rewardMaterial = 0;
    // Applies to a single column, unlike itemRatios and equipRatios, which are lists.
    double materialRatio = NOT_A_NUMBER;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardExp = 0;
    std::int32_t rewardSkillPoint = 0;
    // The element type is not visible in a Value::List declaration, so code that reads an entry
    // has to convert it to the number it expects.
    Value::List rewardItems;
    Value::List rewardItemAmounts;
    Value::List itemRatios;
    Value::List rewardEquips;
    Value::List equipRatios;
    std::int32_t type = 0;
    std::int32_t trajectoryEffect = 0;
    std::int32_t trajectoryAction = 0;
    std::int32_t effectShade = 0;
    std::int32_t castType = 0;
    std::int32_t effectFarm = 0;
    std::int32_t ownEffect = 0;
    std::int32_t sound = 0;

    static const RecordType& recordClass() {
        // Each entry pairs a text key with a member pointer. The compiler checks the pointer but
        // not the text, so swapping two keys of equal type compiles and silently exchanges the
        // columns.
        static const RecordType t = RecordType::derived<CfgMonster>(
            "com.velkor.data.cfg::CfgMonster", Model::recordClass(), field("cfgMonsterId", &CfgMonster::cfgMonsterId),
            field("name", &CfgMonster::name), field("face", &CfgMonster::face), field("desc", &CfgMonster::desc),
            field("level", &CfgMonster::level), field("hp", &CfgMonster::hp),
            field("attackType", &CfgMonster::attackType), field("attack1", &CfgMonster::attack1),
            field("attack2", &CfgMonster::attack2), field("attack3", &CfgMonster::attack3),
            field("defend1", &CfgMonster::defend1), field("defend2", &CfgMonster::defend2),
            field("dodge1", &CfgMonster::dodge1), field("dodge2", &CfgMonster::dodge2), field("hit", &CfgMonster::hit),
            field("speed", &CfgMonster::speed), field("mana", &CfgMonster::mana),
            field("hpRecover", &CfgMonster::hpRecover), field("manaRecover", &CfgMonster::manaRecover),
            field("skill1", &CfgMonster::skill1), field("skillLevel1", &CfgMonster::skillLevel1),
            field("skill2", &CfgMonster::skill2), field("skillLevel2", &CfgMonster::skillLevel2),
            field("skill3", &CfgMonster::skill3), field("skillLevel3", &CfgMonster::skillLevel3),
            field("rewardMaterial", &CfgMonster::rewardMaterial), field("materialRatio", &CfgMonster::materialRatio),
            field("rewardSilver", &CfgMonster::rewardSilver), field("rewardExp", &CfgMonster::rewardExp),
            field("rewardSkillPoint", &CfgMonster::rewardSkillPoint), field("rewardItems", &CfgMonster::rewardItems),
            field("rewardItemAmounts", &CfgMonster::rewardItemAmounts), field("itemRatios", &CfgMonster::itemRatios),
            field("rewardEquips", &CfgMonster::rewardEquips), field("equipRatios", &CfgMonster::equipRatios),
            field("type", &CfgMonster::type), field("trajectoryEffect", &CfgMonster::trajectoryEffect),
            field("trajectoryAction", &CfgMonster::trajectoryAction), field("effectShade", &CfgMonster::effectShade),
            field("castType", &CfgMonster::castType), field("effectFarm", &CfgMonster::effectFarm),
            field("ownEffect", &CfgMonster::ownEffect), field("sound", &CfgMonster::sound));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
