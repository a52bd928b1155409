/*
 * Plain data holder that describes its own fields to the record system. recordClass ties each
 * member to a string key on top of CustomVo's description, and recordType lets code holding only
 * the base type reach that description.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// One member's donations.
class UnionDonateVo : public CustomVo {
public:
    std::int32_t recordId = 0;
    std::int32_t legionId = 0;
    std::int32_t roleId = 0;
    std::int32_t postion = 0;
    std::int32_t silverContribute = 0;
    std::int32_t goldContribute = 0;
    std::int32_t silverCount = 0;
    std::int32_t goldCount = 0;
    std::string name;
    std::int32_t job = 0;
    std::int32_t level = 0;

    static const RecordType& recordClass() {
        // Built on the first call and kept for the life of the program, so the returned reference
        // stays valid. A new member needs its own field entry here, or the description does not
        // know it.
        static const RecordType t = RecordType::derived<UnionDonateVo>(
            "com.velkor.data.union::UnionDonateVo", CustomVo::recordClass(),
            field("recordId", &UnionDonateVo::recordId), field("legionId", &UnionDonateVo::legionId),
            field("roleId", &UnionDonateVo::roleId), field("postion", &UnionDonateVo::postion),
            field("silverContribute", &UnionDonateVo::silverContribute),
            field("goldContribute", &UnionDonateVo::goldContribute), field("silverCount", &UnionDonateVo::silverCount),
            field("goldCount", &UnionDonateVo::goldCount), field("name", &UnionDonateVo::name),
            field("job", &UnionDonateVo::job), field("level", &UnionDonateVo::level));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
