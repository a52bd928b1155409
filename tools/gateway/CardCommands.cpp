/*
 * Puts cards into the hero's slots and takes them out. A worn card is recorded twice, as its id in
 * the hero's slot and as `isEquip` on the card, and both handlers change the two together before
 * saving.
 */
#include "CardCommands.h"

#include "Inventory.h"
#include "Tables.h"

void CardCommands::enlist(CommandTable& table) {
    table["CARD_EQUIP"] = [this](const Call& call) { return equip(call); };
    table["CARD_REMOVE"] = [this](const Call& call) { return remove(call); };
}

nlohmann::json CardCommands::equip(const Call& call) {
    long long cardId = call.whole("cardId"), slot = call.whole("cardIndex");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto* card = inventory.card(cardId);
    if (!card) throw Refused{refusal::NO_CARD};
    const auto* row = context_.tables.row("cfg_card", "cfgCardId", whole(*card, "cfgCardId"));
    // The slot must equal the row's `index`, so the request can't choose another one.
    if (!row || whole(*row, "index") != slot) throw Refused{refusal::BAD_ARGUMENTS};
    // Both records are checked: 0 marks an empty slot, and a card already worn can't be put on
    // again.
    if (whole(inventory.hero(), slotKey(slot)) != 0 || card->value("isEquip", false))
        throw Refused{refusal::CARD_SLOT_TAKEN};
    inventory.hero()[slotKey(slot)] = cardId;
    (*card)["isEquip"] = true;
    context_.accounts.setGame(call.account, game);
    return {{"cardId", cardId}, {"cardIndex", slot}};
}

nlohmann::json CardCommands::remove(const Call& call) {
    long long cardId = call.whole("cardId"), slot = call.whole("cardIndex");
    // No card row is consulted here, so the range check keeps a slot such as 5 from becoming the
    // key `card5`.
    if (slot < 1 || slot > SLOTS) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto* card = inventory.card(cardId);
    if (!card || whole(inventory.hero(), slotKey(slot)) != cardId) throw Refused{refusal::NO_CARD};
    inventory.hero()[slotKey(slot)] = 0;
    (*card)["isEquip"] = false;
    context_.accounts.setGame(call.account, game);
    return {{"cardId", cardId}, {"cardIndex", slot}};
}
