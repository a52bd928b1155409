/*
 * Instantiates `tableClass` for the record classes of the world, leaving the manager's unit free
 * of their headers.
 */
#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgBraveryEvent.h"
#include "game/data/cfg/CfgCampaign.h"
#include "game/data/cfg/CfgChapter.h"
#include "game/data/cfg/CfgChest.h"
#include "game/data/cfg/CfgCity.h"
#include "game/data/cfg/CfgNewRaid.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/data/cfg/CfgSection.h"
#include "game/data/cfg/CfgTower.h"
#include "game/data/cfg/CfgTowerReward.h"

// The tables of the world: chapters, campaigns, cities, raids and the tower.
template const RecordType& tableClass<CfgChapter>();
template const RecordType& tableClass<CfgCampaign>();
template const RecordType& tableClass<CfgSection>();
// The class of "cfg_campaign_chest", keyed by `recordId`.
template const RecordType& tableClass<CfgChest>();
template const RecordType& tableClass<CfgCity>();
// The class of "cfg_raid", keyed by `cfgRaidId`; the table's name has no "new" in it.
template const RecordType& tableClass<CfgNewRaid>();
template const RecordType& tableClass<CfgRaidMission>();
template const RecordType& tableClass<CfgBraveryEvent>();
template const RecordType& tableClass<CfgTower>();
template const RecordType& tableClass<CfgTowerReward>();
