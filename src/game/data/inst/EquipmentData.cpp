/*
 * Turns one listed entry of a server reply into an EquipmentData, passing each number through
 * ReplyReader with a label for what it is. fromList() checks the entry, fills a new piece and
 * leaves the rolled attributes to readRolls(), which can also be called on an existing piece.
 */
#include "EquipmentData.h"

#include "game/manager/HeroManager.h"
#include "game/manager/ReplyReader.h"

namespace {

using R = ReplyReader;

// A rolled attribute names one of the hero's attributes, or none.
constexpr R::Range ATTRIBUTE = {0, HeroManager::ATTR_SPEED};

}  // namespace

Ref<EquipmentData> EquipmentData::fromList(const Value& listed) {
    const Value& entry = R::record(listed, "a piece of equipment");
    // amount and type are not read below, so they keep their defaults of 0 and 1.
    auto eqp = make<EquipmentData>();
    eqp->cfgEquipmentId = R::number(entry["cfgEquipmentId"], R::COUNT, "a piece's kind");
    eqp->equipmentId = R::number(entry["equipmentId"], R::COUNT, "a piece's id");
    eqp->readRolls(entry);
    eqp->isBand = entry["isBand"].toBool();
    eqp->isEquip = entry["isEquip"].toBool();
    eqp->level = R::number(entry["level"], R::COUNT, "a piece's level");
    return eqp;
}

void EquipmentData::readRolls(const Value& entry) {
    // All six members are written, so a completed second call leaves nothing of the earlier rolls.
    effectType1 = R::number(entry["effectType1"], ATTRIBUTE, "a rolled attribute");
    effectType2 = R::number(entry["effectType2"], ATTRIBUTE, "a rolled attribute");
    effectType3 = R::number(entry["effectType3"], ATTRIBUTE, "a rolled attribute");
    effectValue1 = R::real(entry["effectValue1"], "a rolled value", NOT_A_NUMBER);
    effectValue2 = R::real(entry["effectValue2"], "a rolled value", NOT_A_NUMBER);
    effectValue3 = R::real(entry["effectValue3"], "a rolled value", NOT_A_NUMBER);
}
