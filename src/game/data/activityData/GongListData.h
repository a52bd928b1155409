#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One guild in the guild-war list; its builder renames the reply keys.
class GongListData : public Model {
public:
    /// From `number`.
    std::int32_t num = 0;
    /// From `name`.
    std::string Gname;
    /// From `leaderName`.
    std::string Rname;
    std::int32_t level = 0;
    /// From `number` as well.
    std::int32_t numOfpeople = 0;
    /// From `legionId`.
    std::int32_t societyId = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<GongListData>(
            "com.velkor.data.activityData::GongListData", Model::recordClass(), field("num", &GongListData::num),
            field("Gname", &GongListData::Gname), field("Rname", &GongListData::Rname),
            field("level", &GongListData::level), field("numOfpeople", &GongListData::numOfpeople),
            field("societyId", &GongListData::societyId));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
