#pragma once

#include "Call.h"
#include "Context.h"

/// The commands on the hero's four card slots. A card goes only into the slot its row names (`index`), and only
/// into an empty one; the hero's `card1` … `card4` hold the card ids.
///
///   CARD_EQUIP {cardId, cardIndex}   → {cardId, cardIndex}
///   CARD_REMOVE {cardId, cardIndex}  → {cardId, cardIndex}
class CardCommands {
public:
    static constexpr int SLOTS = 4;

    explicit CardCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json equip(const Call& call);
    nlohmann::json remove(const Call& call);

    static std::string slotKey(long long slot) { return "card" + std::to_string(slot); }

    Context context_;
};
