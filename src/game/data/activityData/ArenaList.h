#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One entry of the arena's lists: an opponent to challenge or a player of the top list.
class ArenaList : public Model {
public:
    /// `informationName` of an entry without a title.
    static constexpr const char* NO_TITLE = "0";

    std::int32_t level = 0;
    std::string roleName;
    /// A title shown in place of the combat power.
    std::string informationName = NO_TITLE;
    /// 1 is the first.
    std::int32_t rank = 0;
    std::int32_t job = 0;
    std::int32_t sex = 0;
    std::int32_t roleId = 0;
    /// Combat power.
    std::int32_t enterprise = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<ArenaList>(
            "com.velkor.data.activityData::ArenaList", Model::recordClass(), field("level", &ArenaList::level),
            field("roleName", &ArenaList::roleName), field("informationName", &ArenaList::informationName),
            field("rank", &ArenaList::rank), field("job", &ArenaList::job), field("sex", &ArenaList::sex),
            field("roleId", &ArenaList::roleId), field("enterprise", &ArenaList::enterprise));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
