/*
 * Holds the amount for one combination of quality and star, which CountUtil::countHeroExpNeed
 * finds by comparing both.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_star".
class CfgStar : public Model {
public:
    std::int32_t star = 0;
    std::int32_t quality = 0;
    // Spelled this way in the declared name and in CountUtil.cpp too, so a rename has to cover all
    // of them.
    std::int32_t experince = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgStar>(
            "com.velkor.data.cfg::CfgStar", Model::recordClass(), field("star", &CfgStar::star),
            field("quality", &CfgStar::quality), field("experince", &CfgStar::experince));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
