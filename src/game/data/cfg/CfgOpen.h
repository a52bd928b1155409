/*
 * Connects a type number to an openLevel and lets generic code read both by name.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_open".
class CfgOpen : public Model {
public:
    std::int32_t type = 0;
    std::int32_t openLevel = 0;

    static const RecordType& recordClass() {
        // A function static, so the returned reference stays valid after the call ends.
        static const RecordType t =
            RecordType::derived<CfgOpen>("com.velkor.data.cfg::CfgOpen", Model::recordClass(),
                                         field("type", &CfgOpen::type), field("openLevel", &CfgOpen::openLevel));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
