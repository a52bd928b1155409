#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// The earlier row of "cfg_card"; the table now reads as `CfgCard`, so none of these is ever made.
class CfgCard_old : public Model {
public:
    std::int32_t cfgCardId = 0;
    std::string name;
    std::int32_t icon = 0;
    std::int32_t type = 0;
    std::int32_t value = 0;
    std::int32_t level = 0;
    std::string desc;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgCard_old>(
            "com.velkor.data.cfg::CfgCard_old", Model::recordClass(), field("cfgCardId", &CfgCard_old::cfgCardId),
            field("name", &CfgCard_old::name), field("icon", &CfgCard_old::icon), field("type", &CfgCard_old::type),
            field("value", &CfgCard_old::value), field("level", &CfgCard_old::level),
            field("desc", &CfgCard_old::desc));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
