/*
 * Holds one guild's figures, its texts and the player's standing in it, and describes them to the
 * record system through recordClass. Everything starts at zero or empty, so a record that has not
 * been filled yet already reads as position 0, the same as a plain member.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// The player's own guild.
class UnionInfoVo : public CustomVo {
public:
    std::int32_t legionId = 0;
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t number = 0;
    std::int32_t numberLimit = 0;
    std::int32_t material = 0;
    std::int32_t materialLimit = 0;
    std::string notice;
    std::string name;
    std::string leaderName;
    std::int32_t goldContribute = 0;
    std::int32_t silverContribute = 0;
    /// Today's donations so far.
    std::int32_t goldCount = 0;
    std::int32_t silverCount = 0;
    /// 0 member, 1 vice leader, 2 leader.
    std::int32_t position = 0;
    std::int32_t vmlon = 0;

    static const RecordType& recordClass() {
        // The base description is passed in, so CustomVo::recordClass() has run before this one is
        // built. Each string is paired by hand with its member pointer: renaming a member leaves
        // the key as it was, and a new member stays out of the description until it is added here.
        static const RecordType t = RecordType::derived<UnionInfoVo>(
            "com.velkor.data.union::UnionInfoVo", CustomVo::recordClass(), field("legionId", &UnionInfoVo::legionId),
            field("level", &UnionInfoVo::level), field("experience", &UnionInfoVo::experience),
            field("number", &UnionInfoVo::number), field("numberLimit", &UnionInfoVo::numberLimit),
            field("material", &UnionInfoVo::material), field("materialLimit", &UnionInfoVo::materialLimit),
            field("notice", &UnionInfoVo::notice), field("name", &UnionInfoVo::name),
            field("leaderName", &UnionInfoVo::leaderName), field("goldContribute", &UnionInfoVo::goldContribute),
            field("silverContribute", &UnionInfoVo::silverContribute), field("goldCount", &UnionInfoVo::goldCount),
            field("silverCount", &UnionInfoVo::silverCount), field("position", &UnionInfoVo::position),
            field("vmlon", &UnionInfoVo::vmlon));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
