#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgBeauty.h"
#include "game/data/cfg/CfgBeautyLevel.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgCardSuit.h"
#include "game/data/cfg/CfgCard_old.h"
#include "game/data/cfg/CfgChain.h"

// The tables of what a hero gathers beside his gear: cards and their suits, beauties and meridian chains.
template const RecordType& tableClass<CfgCard_old>();
template const RecordType& tableClass<CfgCard>();
template const RecordType& tableClass<CfgCardSuit>();
template const RecordType& tableClass<CfgChain>();
template const RecordType& tableClass<CfgBeauty>();
template const RecordType& tableClass<CfgBeautyLevel>();
