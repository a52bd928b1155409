#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgError.h"
#include "game/data/cfg/CfgGuide.h"
#include "game/data/cfg/CfgOpen.h"
#include "game/data/cfg/CfgWord.h"
#include "game/data/cfg/Cfg_newbie_guide.h"

// The tables of the guide, the story's words, errors and what opens at which level.
template const RecordType& tableClass<CfgGuide>();
template const RecordType& tableClass<Cfg_newbie_guide>();
template const RecordType& tableClass<CfgWord>();
template const RecordType& tableClass<CfgError>();
template const RecordType& tableClass<CfgOpen>();
