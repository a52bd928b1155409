/*
 * Answers both questions by walking a cached config table from the start and returning the first
 * row that fits.
 */
#include "CountUtil.h"

#include "CfgEquipmentSilver.h"
#include "CfgStar.h"
#include "game/manager/ConfigManager.h"

std::int32_t CountUtil::countHeroExpNeed(std::int32_t quality, std::int32_t star) {
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgStar>())
        if (row->quality == quality && row->star == star) return row->experince;
    return 0;
}

std::int32_t CountUtil::countEquipSilver(std::int32_t quality, std::int32_t star) {
    // The star argument is compared with the table's level column here: star 3 takes the row whose
    // level is 3.
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgEquipmentSilver>())
        if (row->quality == quality && row->level == star) return row->needSilver;
    return 0;
}
