/*
 * Describes a section of a chapter: its campaign range, background and music, start and end
 * coordinates, rewards and scenario text. The class keeps these as independent columns, and the
 * descriptor makes them reachable by name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_section".
class CfgSection : public Model {
public:
    std::int32_t cfgSectionId = 0;
    std::int32_t cfgChapterId = 0;
    std::int32_t startCampaignId = 0;
    std::int32_t endCampaignId = 0;
    std::int32_t background = 0;
    std::int32_t backgroundMusic = 0;
    std::string desc;
    // An int32, although desc just above and scenario at the end are strings, so it cannot be
    // shown directly as text.
    std::int32_t title = 0;
    std::int32_t icon = 0;
    // Start and end points are four separate integers that default to 0, so an unfilled row has
    // both points at 0, 0.
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
    Value::List rewardItems;
    // Unlike the reward lists in other rows, no list of amounts or ratios stands beside this one
    // or rewardItems.
    Value::List rewardHeroFrags;
    std::string scenario;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgSection>(
            "com.velkor.data.cfg::CfgSection", Model::recordClass(), field("cfgSectionId", &CfgSection::cfgSectionId),
            field("cfgChapterId", &CfgSection::cfgChapterId), field("startCampaignId", &CfgSection::startCampaignId),
            field("endCampaignId", &CfgSection::endCampaignId), field("background", &CfgSection::background),
            field("backgroundMusic", &CfgSection::backgroundMusic), field("desc", &CfgSection::desc),
            field("title", &CfgSection::title), field("icon", &CfgSection::icon), field("startX", &CfgSection::startX),
            field("startY", &CfgSection::startY), field("endX", &CfgSection::endX), field("endY", &CfgSection::endY),
            field("rewardItems", &CfgSection::rewardItems), field("rewardHeroFrags", &CfgSection::rewardHeroFrags),
            field("scenario", &CfgSection::scenario));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
