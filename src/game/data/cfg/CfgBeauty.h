/*
 * Holds one row of integers and two texts and registers them under their names on top of what
 * Model itself describes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_beauty".
class CfgBeauty : public Model {
public:
    std::int32_t cfgBeautyId = 0;
    std::int32_t face = 0;
    std::string name;
    std::string desc;
    std::int32_t skillId = 0;
    std::int32_t openLevel = 0;
    std::int32_t battleLevel = 0;

    static const RecordType& recordClass() {
        // Model::recordClass() runs before this type is built, because its result is passed as an
        // argument; the parent description is therefore ready first.
        static const RecordType t = RecordType::derived<CfgBeauty>(
            "com.velkor.data.cfg::CfgBeauty", Model::recordClass(), field("cfgBeautyId", &CfgBeauty::cfgBeautyId),
            field("face", &CfgBeauty::face), field("name", &CfgBeauty::name), field("desc", &CfgBeauty::desc),
            field("skillId", &CfgBeauty::skillId), field("openLevel", &CfgBeauty::openLevel),
            field("battleLevel", &CfgBeauty::battleLevel));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
