/*
 * Holds one row and works out two level-dependent amounts from it. The factors are stored members
 * known to the record type; silver() and gas() multiply them by the level RoleDataN gives at the
 * moment of the call, so nothing has to be refreshed here when the level changes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"
#include "game/data/Role/RoleDataN.h"

/// One row of the table "cfg_bravery_event".
class CfgBraveryEvent : public Model {
public:
    std::int32_t cfgBraveryEventId = 0;
    std::string name;
    std::string desc;
    std::int32_t cooldown = 0;
    std::int32_t needGold = 0;
    std::int32_t silverParam = 0;
    std::int32_t gasParam = 0;

    // The rewards grow with the player's level in the older player record.
    std::int32_t silver() const { return silverParam * RoleDataN::inst().level(); }
    // A gasParam of 20 at level 15 gives 300. The product is an int32 and is not widened, so
    // factor times level has to stay below 2147483648.
    std::int32_t gas() const { return gasParam * RoleDataN::inst().level(); }

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgBraveryEvent>(
            "com.velkor.data.cfg::CfgBraveryEvent", Model::recordClass(),
            field("cfgBraveryEventId", &CfgBraveryEvent::cfgBraveryEventId), field("name", &CfgBraveryEvent::name),
            field("desc", &CfgBraveryEvent::desc), field("cooldown", &CfgBraveryEvent::cooldown),
            field("needGold", &CfgBraveryEvent::needGold), field("silverParam", &CfgBraveryEvent::silverParam),
            field("gasParam", &CfgBraveryEvent::gasParam));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
