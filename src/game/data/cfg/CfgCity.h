/*
 * Keeps one city row of texts, integers and one list, and exposes them by name through a single
 * record type. The list is an ordinary member, so it is registered in the same way as the numbers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_city".
class CfgCity : public Model {
public:
    std::int32_t cfgCityId = 0;
    std::string name;
    std::string desc;
    std::int32_t type = 0;
    std::int32_t cfgShopId = 0;
    std::int32_t needLevel = 0;
    std::int32_t forge = 0;
    std::int32_t commerce = 0;
    std::int32_t empire = 0;
    // Value::List reaches this header through Model.h. It has no initializer here, so a fresh
    // record holds whatever that type makes by default.
    Value::List raids;
    std::int32_t icon = 0;
    std::int32_t auction = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgCity>(
            "com.velkor.data.cfg::CfgCity", Model::recordClass(), field("cfgCityId", &CfgCity::cfgCityId),
            field("name", &CfgCity::name), field("desc", &CfgCity::desc), field("type", &CfgCity::type),
            field("cfgShopId", &CfgCity::cfgShopId), field("needLevel", &CfgCity::needLevel),
            field("forge", &CfgCity::forge), field("commerce", &CfgCity::commerce), field("empire", &CfgCity::empire),
            field("raids", &CfgCity::raids), field("icon", &CfgCity::icon), field("auction", &CfgCity::auction));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
