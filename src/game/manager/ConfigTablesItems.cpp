/*
 * Instantiates `tableClass` for the record classes of items and equipment; the manager's list
 * calls these functions when it fills the registry.
 */
#include "ConfigTableGroup.h"
#include "game/data/cfg/CfgConsume.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgEquipmentAttribute.h"
#include "game/data/cfg/CfgEquipmentSilver.h"
#include "game/data/cfg/CfgEquipmentSuit.h"
#include "game/data/cfg/CfgForge.h"
#include "game/data/cfg/CfgGemMastery.h"
#include "game/data/cfg/CfgItem.h"

// The tables of items and equipment: suits, attributes, gems, forging and what things cost.
template const RecordType& tableClass<CfgItem>();
template const RecordType& tableClass<CfgEquipment>();
template const RecordType& tableClass<CfgEquipmentSilver>();
template const RecordType& tableClass<CfgEquipmentSuit>();
template const RecordType& tableClass<CfgEquipmentAttribute>();
// Keyed by `gem`, so that field must tell the rows apart: a later row with the same value replaces
// the earlier one.
template const RecordType& tableClass<CfgGemMastery>();
template const RecordType& tableClass<CfgForge>();
template const RecordType& tableClass<CfgConsume>();
