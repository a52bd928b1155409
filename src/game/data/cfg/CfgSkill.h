/*
 * Describes one skill as a flat set of values that start from defaults and are declared field by
 * field in recordClass(). The integers start at 0, while the doubles of the effect and the buff
 * start as NOT_A_NUMBER, so an unfilled one can be told from a real 0. No method here computes
 * anything from them; a skill slot such as SkillData merely holds a reference to the row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_skill".
class CfgSkill : public Model {
public:
    std::string name;
    std::int32_t cfgSkillId = 0;
    std::string desc;
    // Holds a list where desc holds a single string, so code written for one does not fit the
    // other.
    Value::List desc2;
    std::int32_t job = 0;
    std::int32_t skillType = 0;
    std::int32_t damageType = 0;
    std::int32_t target = 0;
    std::int32_t range = 0;
    std::int32_t effectType = 0;
    // A double that was never filled keeps NOT_A_NUMBER, and a sum or product with it gives no
    // usable amount, so test it before calculating; comparing with == does not find a NaN.
    double effectValue = NOT_A_NUMBER;
    double effectValueGrowInit = NOT_A_NUMBER;
    double effectValueGrow = NOT_A_NUMBER;
    double effectRatio = NOT_A_NUMBER;
    double effectRatioGrow = NOT_A_NUMBER;
    // buff and buffType are integers beside the doubles of the same group: for these two an
    // unfilled member looks the same as a filled 0.
    std::int32_t buff = 0;
    std::int32_t buffType = 0;
    double buffRatio = NOT_A_NUMBER;
    double buffRatioGrow = NOT_A_NUMBER;
    double buffValue = NOT_A_NUMBER;
    double buffValueGrow = NOT_A_NUMBER;
    double buffLastTime = NOT_A_NUMBER;
    double buffLastTimeGrow = NOT_A_NUMBER;
    std::int32_t effectShade = 0;
    std::int32_t icon = 0;
    std::int32_t waitTime = 0;
    std::int32_t sound = 0;
    std::int32_t castType = 0;
    std::int32_t action = 0;
    std::int32_t trajectoryAction = 0;
    std::int32_t effectFarm = 0;
    std::int32_t trajectoryEffect = 0;
    std::int32_t globalEffect = 0;
    std::int32_t castShade1 = 0;
    std::int32_t buffEffect = 0;
    std::int32_t buffPos = 0;
    std::int32_t power = 0;
    std::int32_t coolDown = 0;
    std::int32_t skillDistanceX = 0;
    std::int32_t skillDistanceY = 0;

    static const RecordType& recordClass() {
        // Each entry pairs a declared name with a member pointer; a new member needs its own entry
        // here, or code that works through the description passes it by.
        static const RecordType t = RecordType::derived<CfgSkill>(
            "com.velkor.data.cfg::CfgSkill", Model::recordClass(), field("name", &CfgSkill::name),
            field("cfgSkillId", &CfgSkill::cfgSkillId), field("desc", &CfgSkill::desc),
            field("desc2", &CfgSkill::desc2), field("job", &CfgSkill::job), field("skillType", &CfgSkill::skillType),
            field("damageType", &CfgSkill::damageType), field("target", &CfgSkill::target),
            field("range", &CfgSkill::range), field("effectType", &CfgSkill::effectType),
            field("effectValue", &CfgSkill::effectValue), field("effectValueGrowInit", &CfgSkill::effectValueGrowInit),
            field("effectValueGrow", &CfgSkill::effectValueGrow), field("effectRatio", &CfgSkill::effectRatio),
            field("effectRatioGrow", &CfgSkill::effectRatioGrow), field("buff", &CfgSkill::buff),
            field("buffType", &CfgSkill::buffType), field("buffRatio", &CfgSkill::buffRatio),
            field("buffRatioGrow", &CfgSkill::buffRatioGrow), field("buffValue", &CfgSkill::buffValue),
            field("buffValueGrow", &CfgSkill::buffValueGrow), field("buffLastTime", &CfgSkill::buffLastTime),
            field("buffLastTimeGrow", &CfgSkill::buffLastTimeGrow), field("effectShade", &CfgSkill::effectShade),
            field("icon", &CfgSkill::icon), field("waitTime", &CfgSkill::waitTime), field("sound", &CfgSkill::sound),
            field("castType", &CfgSkill::castType), field("action", &CfgSkill::action),
            field("trajectoryAction", &CfgSkill::trajectoryAction), field("effectFarm", &CfgSkill::effectFarm),
            field("trajectoryEffect", &CfgSkill::trajectoryEffect), field("globalEffect", &CfgSkill::globalEffect),
            field("castShade1", &CfgSkill::castShade1), field("buffEffect", &CfgSkill::buffEffect),
            field("buffPos", &CfgSkill::buffPos), field("power", &CfgSkill::power),
            field("coolDown", &CfgSkill::coolDown), field("skillDistanceX", &CfgSkill::skillDistanceX),
            field("skillDistanceY", &CfgSkill::skillDistanceY));
        return t;
    }
    // Virtual, so a CfgSkill held through a Model reference still reports its own fields and not
    // just those of its base.
    const RecordType& recordType() const override { return recordClass(); }
};
