/*
 * Stores the base and growth figures of a hero next to its name, job, face and skill. Only storage
 * and the descriptor live here; how growth is applied to a base value is decided by the code that
 * reads the row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_hero".
class CfgHero : public Model {
public:
    std::int32_t cfgHeroId = 0;
    std::string name;
    std::int32_t job = 0;
    // Starts at 1, unlike the other integers in this class, so a row whose type is not filled
    // reads as type 1 and not as 0.
    std::int32_t type = 1;
    std::int32_t face = 0;
    std::int32_t quality = 0;
    std::int32_t skill = 0;
    std::int32_t hpInit = 0;
    // Growth is an int32 here, whereas CfgJob keeps its growth columns as double, so a step of 0.5
    // cannot be stored.
    std::int32_t hpGrow = 0;
    std::int32_t atkInit = 0;
    std::int32_t atkGrow = 0;
    std::int32_t defInit = 0;
    std::int32_t defGrow = 0;
    std::int32_t attackSpeedInit = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgHero>(
            "com.velkor.data.cfg::CfgHero", Model::recordClass(), field("cfgHeroId", &CfgHero::cfgHeroId),
            field("name", &CfgHero::name), field("job", &CfgHero::job), field("type", &CfgHero::type),
            field("face", &CfgHero::face), field("quality", &CfgHero::quality), field("skill", &CfgHero::skill),
            field("hpInit", &CfgHero::hpInit), field("hpGrow", &CfgHero::hpGrow), field("atkInit", &CfgHero::atkInit),
            field("atkGrow", &CfgHero::atkGrow), field("defInit", &CfgHero::defInit),
            field("defGrow", &CfgHero::defGrow), field("attackSpeedInit", &CfgHero::attackSpeedInit));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
