/*
 * Holds one owned card and declares its members in recordClass() on top of those of CustomVo, the
 * base it shares with FriendsVo and MessageSO.
 */
#pragma once

#include <cstdint>

#include "game/data/CustomVo.h"

/// One card the player owns.
class CardData : public CustomVo {
public:
    std::int32_t cardId = 0;
    std::int32_t cfgCardId = 0;
    /// In one of the hero's card slots.
    bool isEquip = false;
    bool isBand = false;
    std::int32_t forgeLevel = 0;
    // Starts at 1, unlike the amount of EquipmentData, so a card that is given no amount counts as
    // one.
    std::int32_t amount = 1;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CardData>(
            "com.velkor.data.inst::CardData", CustomVo::recordClass(), field("cardId", &CardData::cardId),
            field("cfgCardId", &CardData::cfgCardId), field("isEquip", &CardData::isEquip),
            field("isBand", &CardData::isBand), field("forgeLevel", &CardData::forgeLevel),
            field("amount", &CardData::amount));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
