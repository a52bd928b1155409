#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgBeauty.h"
#include "game/data/cfg/CfgBeautyLevel.h"
#include "game/data/cfg/CfgError.h"
#include "game/data/cfg/CfgGuide.h"
#include "game/data/cfg/CfgOpen.h"
#include "game/data/cfg/CfgWord.h"
#include "game/data/cfg/Cfg_newbie_guide.h"

// The tables of the guide, the story's words, the beauties, errors and openings.
template const RecordType& tableClass<CfgGuide>();
template const RecordType& tableClass<Cfg_newbie_guide>();
template const RecordType& tableClass<CfgWord>();
template const RecordType& tableClass<CfgBeauty>();
template const RecordType& tableClass<CfgBeautyLevel>();
template const RecordType& tableClass<CfgError>();
template const RecordType& tableClass<CfgOpen>();
