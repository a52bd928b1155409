/*
 * Keeps one row of two integers, a name and a fractional value, and lists all four for access by
 * name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_arena_level".
class CfgArenaLevel : public Model {
public:
    std::int32_t level = 0;
    std::string name;
    // Starts as NOT_A_NUMBER instead of 0, so a value that was not filled in can be told from a
    // stored 0.
    double value = NOT_A_NUMBER;
    std::int32_t needhonor = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgArenaLevel>(
            "com.velkor.data.cfg::CfgArenaLevel", Model::recordClass(), field("level", &CfgArenaLevel::level),
            field("name", &CfgArenaLevel::name), field("value", &CfgArenaLevel::value),
            field("needhonor", &CfgArenaLevel::needhonor));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
