#pragma once

#include <cstdint>

#include "game/data/cfg/CfgEquipment.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// One piece of equipment of the older hero model.
class EquipmentDataSSS : public Object {
public:
    std::int32_t equipId = 0;
    Ref<CfgEquipment> cfg;
    bool isEquiped = false;
    std::int32_t exp = 0;
    std::int32_t star = 1;
    std::int32_t level = 0;
    std::int32_t levelExp = 0;
    bool selectSource = false;
    bool selectTarget = false;

    /// From an equipment object of the server; star, level and their experience only when given and not 0.
    void parseEquipData(const Value& info);
    /// What the piece adds to its hero's abilities: the older model never gave its pieces a worth.
    double value() const noexcept { return 0; }
};

/// What an empty equipment slot of a hero holds: only the part it stands for.
class EmptyEquipSlot : public Object {
public:
    explicit EmptyEquipSlot(int part) : part(part) {}
    const int part;
};
