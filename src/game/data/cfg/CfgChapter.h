/*
 * Keeps one chapter row, with startSectionId and endSectionId as two separate numbers, and makes
 * its members reachable by name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_chapter".
class CfgChapter : public Model {
public:
    std::int32_t cfgChapterId = 0;
    std::string name;
    std::int32_t startSectionId = 0;
    // Nothing here keeps it at or above startSectionId; both are 0 in a fresh record.
    std::int32_t endSectionId = 0;
    std::string desc;
    std::int32_t icon = 0;
    std::int32_t title = 0;

    static const RecordType& recordClass() {
        // The quoted names are independent of the C++ ones: renaming a member does not change
        // them.
        static const RecordType t = RecordType::derived<CfgChapter>(
            "com.velkor.data.cfg::CfgChapter", Model::recordClass(), field("cfgChapterId", &CfgChapter::cfgChapterId),
            field("name", &CfgChapter::name), field("startSectionId", &CfgChapter::startSectionId),
            field("endSectionId", &CfgChapter::endSectionId), field("desc", &CfgChapter::desc),
            field("icon", &CfgChapter::icon), field("title", &CfgChapter::title));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
