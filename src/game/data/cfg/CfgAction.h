/*
 * Holds one row of three integers and describes its members by name, so that generic code can
 * reach them through the record type.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_action".
class CfgAction : public Model {
public:
    std::int32_t cfgRoleActionId = 0;
    std::int32_t effectAction = 0;
    std::int32_t starSkill = 0;

    // Built on the first call; later calls return the same object.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgAction>(
            "com.velkor.data.cfg::CfgAction", Model::recordClass(),
            field("cfgRoleActionId", &CfgAction::cfgRoleActionId), field("effectAction", &CfgAction::effectAction),
            field("starSkill", &CfgAction::starSkill));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
