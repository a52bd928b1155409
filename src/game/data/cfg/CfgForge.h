/*
 * Gathers the columns of a forging row, covering gems, lucky items, price, ratio and material
 * counts, in one flat record. No method here computes with them; the class stores values and hands
 * out the descriptor that names them.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_forge".
class CfgForge : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t level = 0;
    // An int32 here, although CfgItem and CfgMonster use a string for the column of the same name.
    std::int32_t desc = 0;
    std::int32_t gem = 0;
    std::int32_t luckyItem = 0;
    std::int32_t luckyAmount = 0;
    // The text key repeats this exact spelling, as it does for styffCounts, so correcting only the
    // member leaves the published name unchanged.
    std::int32_t comsuneType = 0;
    std::int32_t type = 0;
    std::int32_t price = 0;
    double ratio = NOT_A_NUMBER;
    double effectValue = NOT_A_NUMBER;
    std::int32_t stuffId = 0;
    std::int32_t gemCount = 0;
    std::int32_t styffCounts = 0;
    std::int32_t quality = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgForge>(
            "com.velkor.data.cfg::CfgForge", Model::recordClass(), field("recordId", &CfgForge::recordId),
            field("level", &CfgForge::level), field("desc", &CfgForge::desc), field("gem", &CfgForge::gem),
            field("luckyItem", &CfgForge::luckyItem), field("luckyAmount", &CfgForge::luckyAmount),
            field("comsuneType", &CfgForge::comsuneType), field("type", &CfgForge::type),
            field("price", &CfgForge::price), field("ratio", &CfgForge::ratio),
            field("effectValue", &CfgForge::effectValue), field("stuffId", &CfgForge::stuffId),
            field("gemCount", &CfgForge::gemCount), field("styffCounts", &CfgForge::styffCounts),
            field("quality", &CfgForge::quality));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
