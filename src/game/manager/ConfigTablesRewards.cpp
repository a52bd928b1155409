/*
 * Instantiates `tableClass` for the record classes of rewards, each of which has its entry and key
 * field in the manager's list of tables.
 */
#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgDailyTask.h"
#include "game/data/cfg/CfgLegionLevel.h"
#include "game/data/cfg/CfgLegionReward.h"
#include "game/data/cfg/CfgLegionShop.h"
#include "game/data/cfg/CfgLevelPackage.h"
#include "game/data/cfg/CfgRandom.h"
#include "game/data/cfg/CfgShop.h"
#include "game/data/cfg/CfgSign.h"
#include "game/data/cfg/CfgTask.h"
#include "game/data/cfg/CfgVip.h"

// The tables of rewards: the shops, the legion, tasks, sign-in and packages.
template const RecordType& tableClass<CfgVip>();
template const RecordType& tableClass<CfgShop>();
template const RecordType& tableClass<CfgLegionShop>();
template const RecordType& tableClass<CfgLegionLevel>();
template const RecordType& tableClass<CfgLegionReward>();
template const RecordType& tableClass<CfgDailyTask>();
template const RecordType& tableClass<CfgTask>();
// The class of "cfg_report"; a search for a table named after the class finds nothing.
template const RecordType& tableClass<CfgSign>();
// Keyed by `index`, like `CfgRandom` below, so lookups go by that field and not by the row's
// position.
template const RecordType& tableClass<CfgLevelPackage>();
template const RecordType& tableClass<CfgRandom>();
