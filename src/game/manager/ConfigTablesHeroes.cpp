/*
 * Instantiates `tableClass` for the record classes of heroes, so that the manager's list can link
 * to them without including their headers.
 */
#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgAction.h"
#include "game/data/cfg/CfgHero.h"
#include "game/data/cfg/CfgJob.h"
#include "game/data/cfg/CfgLevelExperience.h"
#include "game/data/cfg/CfgPair.h"
#include "game/data/cfg/CfgSkill.h"
#include "game/data/cfg/CfgSkillExp.h"
#include "game/data/cfg/CfgStar.h"
#include "game/data/cfg/CfgTalent.h"
#include "game/data/cfg/CfgTensei.h"

// The tables of heroes: their actions, jobs, skills, talents, stars, pairs and growth.
template const RecordType& tableClass<CfgAction>();
template const RecordType& tableClass<CfgJob>();
template const RecordType& tableClass<CfgHero>();
template const RecordType& tableClass<CfgSkill>();
template const RecordType& tableClass<CfgSkillExp>();
template const RecordType& tableClass<CfgTalent>();
// The class of "cfg_level", keyed by `level`.
template const RecordType& tableClass<CfgLevelExperience>();
template const RecordType& tableClass<CfgTensei>();
// Registered with an empty key field, the only such table in the list, so `getCFGById` takes a
// position counted from 0.
template const RecordType& tableClass<CfgStar>();
template const RecordType& tableClass<CfgPair>();
