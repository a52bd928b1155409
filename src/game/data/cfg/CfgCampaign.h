/*
 * Holds one campaign row of integers and three texts, described by name in one shared record type.
 * Members such as cfgSectionId and nextCfgCampaignId are kept as bare numbers; the class does no
 * lookup, so finding the rows they belong to is left to the caller.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_campaign".
class CfgCampaign : public Model {
public:
    std::int32_t cfgCampaignId = 0;
    std::int32_t cfgSectionId = 0;
    std::string name;
    std::string desc;
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t order = 0;
    // The one integer here that does not start at 0: a record whose face was not set reads as 1.
    std::int32_t face = 1;
    std::string word;
    std::int32_t startStep = 0;
    std::int32_t endStep = 0;
    std::int32_t openSectionId = 0;
    // A plain number, not a pointer: it starts at 0, and nothing here checks that a row with that
    // id exists.
    std::int32_t nextCfgCampaignId = 0;
    std::int32_t cfgWordId = 0;
    std::int32_t pointX = 0;
    std::int32_t pointY = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgCampaign>(
            "com.velkor.data.cfg::CfgCampaign", Model::recordClass(),
            field("cfgCampaignId", &CfgCampaign::cfgCampaignId), field("cfgSectionId", &CfgCampaign::cfgSectionId),
            field("name", &CfgCampaign::name), field("desc", &CfgCampaign::desc), field("type", &CfgCampaign::type),
            field("level", &CfgCampaign::level), field("order", &CfgCampaign::order), field("face", &CfgCampaign::face),
            field("word", &CfgCampaign::word), field("startStep", &CfgCampaign::startStep),
            field("endStep", &CfgCampaign::endStep), field("openSectionId", &CfgCampaign::openSectionId),
            field("nextCfgCampaignId", &CfgCampaign::nextCfgCampaignId), field("cfgWordId", &CfgCampaign::cfgWordId),
            field("pointX", &CfgCampaign::pointX), field("pointY", &CfgCampaign::pointY));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
