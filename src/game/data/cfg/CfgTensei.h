/*
 * Holds one row of ids, texts, a start and end step and a point, each declared in recordClass().
 * Only data lives here: nextTenseiId and the raid ids are plain integers, so getting from one of
 * them to a row takes a lookup outside this class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_tensei".
class CfgTensei : public Model {
public:
    std::int32_t cfgTenseiId = 0;
    std::int32_t nextTenseiId = 0;
    std::int32_t cfgRaidId = 0;
    std::int32_t openRaidId = 0;
    std::string name;
    std::int32_t level = 0;
    std::string desc;
    std::int32_t type = 0;
    // Starts at 1 where the other integers start at 0, so a row that leaves it out still gets 1.
    std::int32_t face = 1;
    std::int32_t startStep = 0;
    std::int32_t endStep = 0;
    std::int32_t pointX = 0;
    std::int32_t pointY = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgTensei>(
            "com.velkor.data.cfg::CfgTensei", Model::recordClass(), field("cfgTenseiId", &CfgTensei::cfgTenseiId),
            field("nextTenseiId", &CfgTensei::nextTenseiId), field("cfgRaidId", &CfgTensei::cfgRaidId),
            field("openRaidId", &CfgTensei::openRaidId), field("name", &CfgTensei::name),
            field("level", &CfgTensei::level), field("desc", &CfgTensei::desc), field("type", &CfgTensei::type),
            field("face", &CfgTensei::face), field("startStep", &CfgTensei::startStep),
            field("endStep", &CfgTensei::endStep), field("pointX", &CfgTensei::pointX),
            field("pointY", &CfgTensei::pointY));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
