/*
 * Moves equipment between the bag and the hero's numbered parts. Both commands read the account's
 * state, check the request through an Inventory over it, change the piece's flag and the part's
 * entry together, and store the state last. Refusals are thrown before the first change, so a
 * refused request stores nothing.
 */
#include "EquipCommands.h"

#include "Inventory.h"

namespace {
constexpr int RING = 5;
constexpr int BRACELET = 6;
constexpr int FIRST_RING_PART = 5;
constexpr int FIRST_BRACELET_PART = 7;
constexpr int ANY_SEX = 0;
}  // namespace

void EquipCommands::enlist(CommandTable& table) {
    table["EQUIP"] = [this](const Call& call) { return wear(call); };
    table["EQUIP_REMOVE"] = [this](const Call& call) { return takeOff(call); };
}

bool EquipCommands::fits(int type, int part) {
    if (type == RING) return part == FIRST_RING_PART || part == FIRST_RING_PART + 1;
    if (type == BRACELET) return part == FIRST_BRACELET_PART || part == FIRST_BRACELET_PART + 1;
    // Type 0, which a row without a type reads as, fits no part.
    return type >= 1 && type < RING && part == type;
}

nlohmann::json EquipCommands::wear(const Call& call) {
    long long id = call.whole("equipmentId"), part = call.whole("part");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto* piece = inventory.piece(id);
    if (!piece) throw Refused{refusal::NO_EQUIPMENT};
    const auto* row = context_.tables.row("cfg_equipment", "cfgEquipmentId", piece->value("cfgEquipmentId", 0LL));
    if (!row) throw Refused{refusal::NO_EQUIPMENT};
    // The range is checked on the wide value before it is narrowed to int.
    if (part < 1 || part > Inventory::PARTS || !fits(row->value("type", 0), int(part)))
        throw Refused{refusal::WRONG_PART};
    if (inventory.partOf(id) != 0) throw Refused{refusal::WORN_ALREADY};
    if (inventory.level() < row->value("level", 0)) throw Refused{refusal::LEVEL_TOO_LOW};
    int sex = row->value("sex", ANY_SEX);
    if (sex != ANY_SEX && sex != inventory.role().value("sex", 0)) throw Refused{refusal::WRONG_SEX};

    // The part's old piece must be looked up before wear() puts the new id there; when none is
    // found, no flag needs clearing.
    if (auto* before = inventory.piece(inventory.wornIn(int(part)))) (*before)["isEquip"] = false;
    (*piece)["isEquip"] = true;
    (*piece)["isBand"] = true;
    inventory.wear(int(part), id);
    context_.accounts.setGame(call.account, game);
    return {{"equipmentId", id}, {"part", part}};
}

nlohmann::json EquipCommands::takeOff(const Call& call) {
    long long id = call.whole("equipmentId"), part = call.whole("part");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto* piece = inventory.piece(id);
    if (!piece) throw Refused{refusal::NO_EQUIPMENT};
    // The piece must be in the very part named; one worn in another part is refused too.
    if (part < 1 || part > Inventory::PARTS || inventory.wornIn(int(part)) != id) throw Refused{refusal::WRONG_PART};
    (*piece)["isEquip"] = false;
    // Id 0 marks the part as empty.
    inventory.wear(int(part), 0);
    context_.accounts.setGame(call.account, game);
    return {{"equipmentId", id}, {"part", part}};
}
