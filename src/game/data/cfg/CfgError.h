/*
 * Pairs a numeric recordId with a content string and makes both reachable by name through the
 * descriptor.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_error".
class CfgError : public Model {
public:
    std::int32_t recordId = 0;
    // Starts as an empty string, so a row without content and one with empty content look the
    // same.
    std::string content;

    static const RecordType& recordClass() {
        static const RecordType t =
            RecordType::derived<CfgError>("com.velkor.data.cfg::CfgError", Model::recordClass(),
                                          field("recordId", &CfgError::recordId), field("content", &CfgError::content));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
