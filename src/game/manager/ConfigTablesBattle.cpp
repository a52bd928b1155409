/*
 * Instantiates `tableClass` for the record classes of fights, which gives the manager's list the
 * functions its entries point to.
 */
#include "CfgLandlord.h"
#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgArenaAward.h"
#include "game/data/cfg/CfgArenaLevel.h"
#include "game/data/cfg/CfgArmy.h"
#include "game/data/cfg/CfgDragonReward.h"
#include "game/data/cfg/CfgEnemy.h"
#include "game/data/cfg/CfgGrade.h"
#include "game/data/cfg/CfgMatchRewardDaily.h"
#include "game/data/cfg/CfgMonster.h"

// The tables of fights: armies, monsters, the boss and the arena.
template const RecordType& tableClass<CfgArmy>();
template const RecordType& tableClass<CfgEnemy>();
template const RecordType& tableClass<CfgMonster>();
template const RecordType& tableClass<CfgLandlord>();
template const RecordType& tableClass<CfgGrade>();
// The class of "cfg_boss_reward", despite the different name.
template const RecordType& tableClass<CfgDragonReward>();
template const RecordType& tableClass<CfgArenaLevel>();
template const RecordType& tableClass<CfgArenaAward>();
// Keyed by `rank`, so `getCFGById` takes a rank here, not a record id.
template const RecordType& tableClass<CfgMatchRewardDaily>();
