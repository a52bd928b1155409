#pragma once

#include <cstdint>

#include "platform/core/Record.h"

/// One row of the table "cfg_landlord".
/// A plain record: it carries no change signal.
class CfgLandlord : public Record {
public:
    std::int32_t type = 0;
    Value::List monsters;

    static const RecordType& recordClass() {
        static const RecordType t =
            RecordType::of<CfgLandlord>("com.velkor.manager::CfgLandlord", field("type", &CfgLandlord::type),
                                        field("monsters", &CfgLandlord::monsters));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
