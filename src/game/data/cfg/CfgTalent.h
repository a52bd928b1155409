/*
 * Holds one talent row with its texts, level limits and enhancement values. Being a direct Record,
 * it builds its description without a parent, so the members listed in recordClass() are all it
 * declares. TalentData keeps a reference to such a row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Record.h"

/// One row of the table "cfg_talent".
/// A plain record: it carries no change signal.
class CfgTalent : public Record {
public:
    std::int32_t cfgTalentId = 0;
    std::string name;
    std::string desc;
    std::int32_t job = 0;
    std::int32_t type = 0;
    std::int32_t openLevel = 0;
    std::int32_t openStar = 0;
    std::int32_t levelParam = 0;
    std::int32_t maxLevel = 0;
    std::int32_t enhanceEffect = 0;
    std::int32_t enhanceValue = 0;
    std::int32_t icon = 0;
    std::int32_t position = 0;

    static const RecordType& recordClass() {
        // RecordType::of takes no parent description, unlike the derived<> used for rows based on
        // Model; if the base class changes, this call has to change with it.
        static const RecordType t = RecordType::of<CfgTalent>(
            "com.velkor.data.cfg::CfgTalent", field("cfgTalentId", &CfgTalent::cfgTalentId),
            field("name", &CfgTalent::name), field("desc", &CfgTalent::desc), field("job", &CfgTalent::job),
            field("type", &CfgTalent::type), field("openLevel", &CfgTalent::openLevel),
            field("openStar", &CfgTalent::openStar), field("levelParam", &CfgTalent::levelParam),
            field("maxLevel", &CfgTalent::maxLevel), field("enhanceEffect", &CfgTalent::enhanceEffect),
            field("enhanceValue", &CfgTalent::enhanceValue), field("icon", &CfgTalent::icon),
            field("position", &CfgTalent::position));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
