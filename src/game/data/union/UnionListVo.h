/*
 * Carries the short form of a guild, with its own record description built on CustomVo's. It
 * shares several keys with UnionInfoVo but no code, so a field added to one does not appear in the
 * other.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// One guild in the guild list.
class UnionListVo : public CustomVo {
public:
    std::int32_t legionId = 0;
    std::int32_t level = 0;
    /// Members.
    std::int32_t number = 0;
    std::int32_t numberLimit = 0;
    std::string name;
    std::string leaderName;

    // The static is made once, on first use.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<UnionListVo>(
            "com.velkor.data.union::UnionListVo", CustomVo::recordClass(), field("legionId", &UnionListVo::legionId),
            field("level", &UnionListVo::level), field("number", &UnionListVo::number),
            field("numberLimit", &UnionListVo::numberLimit), field("name", &UnionListVo::name),
            field("leaderName", &UnionListVo::leaderName));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
