/*
 * Reads and changes one player's belongings directly in the JSON state handed to the constructor,
 * so a change lasts only if the caller stores that state afterwards. Lookups walk the lists and
 * hand back pointers into them, and the giving methods add entries and pass the result to a
 * Reward. The lists all come from one helper that creates what is absent, and new ids come from
 * one scan over stacks, pieces and cards. Limits on bag space and balances are separate questions
 * that a caller asks before it gives or charges.
 */
#include "Inventory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Call.h"

namespace {
// Matches the numbered effectType and effectValue fields, 1 to 3, that makePiece writes on a
// piece.
constexpr int MOST_ROLLED = 3;
constexpr int WHOLE_ROLL = 1;
// Rolled shares keep three decimals, as the tables write them.
constexpr double SHARE_STEP = 1000;

// An absent key or a value that is not an integer reads as 0, which the rest of the class takes as
// "none": no piece worn, no amount, no balance.
long long idOf(const nlohmann::json& entry, const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<long long>() : 0;
}

double roll(const nlohmann::json& range, std::mt19937& random) {
    double low = range.value("effectValueMin", 0.0), high = range.value("effectValueMax", 0.0);
    double value = std::uniform_real_distribution<double>(low, std::max(low, high))(random);
    if (range.value("calcType", WHOLE_ROLL) == WHOLE_ROLL) return std::round(value);
    return std::round(value * SHARE_STEP) / SHARE_STEP;
}
}  // namespace

// Only roleData decides the refusal. A missing hero becomes an empty object, which then reads as
// level 1 and job 0.
Inventory::Inventory(nlohmann::json& game, const Tables& tables) : game_(game), tables_(tables) {
    if (!game_.is_object() || !game_.contains("roleData") || !game_["roleData"].is_object())
        throw Refused{refusal::NO_ROLE};
    if (!game_.contains("hero") || !game_["hero"].is_object()) game_["hero"] = nlohmann::json::object();
}

int Inventory::level() const { return std::max(1, int(idOf(game_["hero"], "level"))); }

nlohmann::json& Inventory::skills() {
    auto& skills = game_["skills"];
    if (!skills.is_array()) skills = nlohmann::json::array();
    return skills;
}

int Inventory::job() const { return int(idOf(game_["hero"], "job")); }

// Returns copies, so changing them does not change the player's pieces. Empty parts are left out,
// so an index in the result is not a part number.
std::vector<nlohmann::json> Inventory::worn() {
    std::vector<nlohmann::json> pieces;
    // The test for 0 keeps an empty part from being searched as id 0, which an entry without a
    // readable id would match. A part naming a piece no longer held is skipped too.
    for (int part = 1; part <= PARTS; ++part)
        if (auto* found = wornIn(part) ? piece(wornIn(part)) : nullptr) pieces.push_back(*found);
    return pieces;
}

// The pointer leads into the stored array, so it must not be used after an entry is added to or
// erased from that list. The same holds for the other lookups.
nlohmann::json* Inventory::stack(long long itemId) {
    for (auto& entry : list("itemData", "items"))
        if (idOf(entry, "itemId") == itemId) return &entry;
    return nullptr;
}

nlohmann::json* Inventory::card(long long cardId) {
    for (auto& entry : list("cardData", "cards"))
        if (idOf(entry, "cardId") == cardId) return &entry;
    return nullptr;
}

nlohmann::json* Inventory::stackOf(long long cfgItemId) {
    for (auto& entry : list("itemData", "items"))
        if (idOf(entry, "cfgItemId") == cfgItemId) return &entry;
    return nullptr;
}

nlohmann::json* Inventory::piece(long long equipmentId) {
    for (auto& entry : list("equipmentData", "equipments"))
        if (idOf(entry, "equipmentId") == equipmentId) return &entry;
    return nullptr;
}

// Expects the id of a real piece: 0 would match the first empty part.
int Inventory::partOf(long long equipmentId) const {
    for (int part = 1; part <= PARTS; ++part)
        if (wornIn(part) == equipmentId) return part;
    return 0;
}

long long Inventory::wornIn(int part) const {
    return idOf(game_["hero"], ("equipment" + std::to_string(part)).c_str());
}

// Writes only the hero's slot: the piece's own isEquip flag and any other part naming the same
// piece stay as they are. An id of 0 empties the part.
void Inventory::wear(int part, long long equipmentId) { hero()["equipment" + std::to_string(part)] = equipmentId; }

// Taking 3 from a stack of 5 leaves 2; taking 5 or more erases the entry, so callers compare the
// amount held first. An unknown id changes nothing.
void Inventory::take(long long itemId, long long amount) {
    auto& items = list("itemData", "items");
    for (auto entry = items.begin(); entry != items.end(); ++entry) {
        if (idOf(*entry, "itemId") != itemId) continue;
        long long left = idOf(*entry, "amount") - amount;
        if (left > 0)
            (*entry)["amount"] = left;
        else
            items.erase(entry);
        // Leaving at once matters, since erasing invalidates the iterator the loop would advance.
        return;
    }
}

void Inventory::removePiece(long long equipmentId) {
    auto& pieces = list("equipmentData", "equipments");
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [&](const nlohmann::json& entry) { return idOf(entry, "equipmentId") == equipmentId; }),
                 pieces.end());
}

void Inventory::removeCard(long long cardId) {
    auto& cards = list("cardData", "cards");
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [&](const nlohmann::json& entry) { return idOf(entry, "cardId") == cardId; }),
                cards.end());
}

// A negative amount charges the player. Nothing stops the balance from passing below zero here, so
// the caller compares it with the price beforehand. A balance not yet stored starts from 0.
long long Inventory::addBalance(const std::string& balance, long long amount) {
    long long now = idOf(role(), balance.c_str()) + amount;
    role()[balance] = now;
    return now;
}

bool Inventory::roomForItem(long long cfgItemId) {
    return stackOf(cfgItemId) || list("itemData", "items").size() < std::size_t(BAG_CELLS);
}

// Worn pieces take no cell. With 70 pieces of which 8 are worn, 62 are loose, so 2 more fit and 3
// do not. Item stacks are not part of this count.
bool Inventory::roomForPieces(long long count) {
    long long loose = 0;
    for (const auto& entry : list("equipmentData", "equipments"))
        if (partOf(idOf(entry, "equipmentId")) == 0) ++loose;
    return loose + count <= BAG_CELLS;
}

// Adds to the existing stack of this kind, or starts one with a fresh id. The bag limit is not
// looked at here; roomForItem answers that.
void Inventory::giveItem(Reward& reward, long long cfgItemId, long long amount) {
    nlohmann::json* found = stackOf(cfgItemId);
    if (found) {
        (*found)["amount"] = idOf(*found, "amount") + amount;
    } else {
        auto& items = list("itemData", "items");
        items.push_back({{"itemId", nextId()}, {"cfgItemId", cfgItemId}, {"amount", amount}, {"isBand", false}});
        found = &items.back();
    }
    // The reward is handed the whole stack with its new total, not just the amount added.
    reward.item(*found);
}

void Inventory::giveEquipment(Reward& reward, long long cfgEquipmentId, std::mt19937& random) {
    auto& pieces = list("equipmentData", "equipments");
    pieces.push_back(makePiece(tables_, cfgEquipmentId, nextId(), random));
    reward.equipment(pieces.back());
}

void Inventory::giveCard(Reward& reward, long long cfgCardId) {
    auto& cards = list("cardData", "cards");
    cards.push_back({{"cardId", nextId()}, {"cfgCardId", cfgCardId}, {"isBand", false}, {"isEquip", false}});
    reward.card(cards.back());
}

// The id is replaced because the old number may since have been handed to something else, and the
// worn flag is cleared because no part of the hero names the new id.
void Inventory::givePiece(Reward& reward, nlohmann::json piece) {
    piece["equipmentId"] = nextId();
    piece["isEquip"] = false;
    auto& pieces = list("equipmentData", "equipments");
    pieces.push_back(std::move(piece));
    reward.equipment(pieces.back());
}

nlohmann::json Inventory::makePiece(const Tables& tables, long long cfgEquipmentId, long long equipmentId,
                                    std::mt19937& random) {
    nlohmann::json piece = {{"equipmentId", equipmentId},
                            {"cfgEquipmentId", cfgEquipmentId},
                            {"level", 0},
                            {"isBand", false},
                            {"isEquip", false}};
    // Equipment absent from the table counts as type 0 and quality 1, and quality 1 rolls nothing.
    const auto* row = tables.row("cfg_equipment", "cfgEquipmentId", cfgEquipmentId);
    int type = row ? row->value("type", 0) : 0, quality = row ? row->value("quality", 1) : 1;
    std::vector<const nlohmann::json*> ranges;
    for (const auto& range : tables.rows("cfg_equipment_attribute"))
        if (range.value("type", 0) == type && range.value("level", 0) == quality) ranges.push_back(&range);
    // Shuffling and then taking the first few picks distinct rows, so no row is rolled twice.
    // Quality 3 with five matching rows rolls 2; with one matching row it rolls 1.
    std::shuffle(ranges.begin(), ranges.end(), random);
    std::size_t rolled = std::min<std::size_t>({ranges.size(), std::size_t(std::max(0, quality - 1)), MOST_ROLLED});
    // All three pairs are written even when fewer are rolled, the rest as zeros, so every new
    // piece has the same fields.
    for (std::size_t n = 0; n < MOST_ROLLED; ++n) {
        std::string k = std::to_string(n + 1);
        piece["effectType" + k] = n < rolled ? ranges[n]->value("effectType", 0) : 0;
        piece["effectValue" + k] = n < rolled ? roll(*ranges[n], random) : 0.0;
    }
    return piece;
}

// Creates the holder and the array when they are absent or of another type, so even a mere lookup
// can add empty lists to the state.
nlohmann::json& Inventory::list(const char* holder, const char* name) {
    auto& box = game_[holder];
    if (!box.is_object()) box = nlohmann::json::object();
    auto& entries = box[name];
    if (!entries.is_array()) entries = nlohmann::json::array();
    return entries;
}

// Ids are handed out above every id the player holds, so that no two of its things ever share one.
long long Inventory::nextId() const {
    // One sequence serves all three lists: with highest ids 12, 30 and 7 the next is 31. Ids are
    // unique only among things held now; once the highest is gone, its number can come up again.
    long long highest = 0;
    auto scan = [&](const char* holder, const char* name, const char* key) {
        // Checked first because indexing with [] would insert the missing keys into the state.
        if (!game_.contains(holder) || !game_[holder].is_object() || !game_[holder].contains(name)) return;
        for (const auto& entry : game_[holder][name]) highest = std::max(highest, idOf(entry, key));
    };
    scan("itemData", "items", "itemId");
    scan("equipmentData", "equipments", "equipmentId");
    scan("cardData", "cards", "cardId");
    return highest + 1;
}
