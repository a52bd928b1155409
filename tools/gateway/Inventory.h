#pragma once

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Reward.h"
#include "Tables.h"

/// Item types of cfg_item, by what using one does.
namespace itemType {
constexpr int YUANBAO = 1;
constexpr int BOUND_YUANBAO = 2;
constexpr int SILVER = 3;
constexpr int SKILL_BOOK = 4;
constexpr int KEY = 5;
constexpr int GIFT = 6;
constexpr int MATERIAL = 7;
constexpr int MEDICINE = 8;
constexpr int FRAGMENT = 9;
constexpr int TREASURE = 10;
constexpr int CHEST = 11;
}  // namespace itemType

/// A player's belongings, read and changed in the stored game state (the very shape entering the game hands
/// back): the balances of roleData, the hero with the equipment worn in each of its eight parts, the item stacks
/// of itemData, the pieces of equipmentData and the cards of cardData. Lists the state lacks are made on first
/// use. Every stack, piece and card has an id of its own; one stack holds all the items of one kind.
class Inventory {
public:
    static constexpr int PARTS = 8;
    /// The cells of the bag, for item stacks and for the pieces not worn alike.
    static constexpr int BAG_CELLS = 64;

    /// Refuses with "no role" when the state holds no hero.
    Inventory(nlohmann::json& game, const Tables& tables);

    nlohmann::json& role() { return game_["roleData"]; }
    nlohmann::json& hero() { return game_["hero"]; }
    /// The skills learned, a list.
    nlohmann::json& skills();
    int level() const;
    int job() const;
    /// The pieces worn, part by part.
    std::vector<nlohmann::json> worn();

    /// The stack of this id, or of this kind; null when the player has none.
    nlohmann::json* stack(long long itemId);
    nlohmann::json* stackOf(long long cfgItemId);
    /// The piece of this id; null when the player has none.
    nlohmann::json* piece(long long equipmentId);
    /// The card of this id; null when the player has none.
    nlohmann::json* card(long long cardId);
    /// The part a piece is worn in, 0 when it is not worn.
    int partOf(long long equipmentId) const;
    /// The id of the piece worn in a part, 0 when the part is empty.
    long long wornIn(int part) const;
    void wear(int part, long long equipmentId);

    /// Lowers a stack; a stack lowered to nothing is gone.
    void take(long long itemId, long long amount);
    void removePiece(long long equipmentId);
    void removeCard(long long cardId);

    /// A balance of roleData ("gold", "bindGold", "silver") after adding `amount`.
    long long addBalance(const std::string& balance, long long amount);

    /// Whether the bag has a cell for items of this kind: a stack of them, or a free cell.
    bool roomForItem(long long cfgItemId);
    /// Whether the bag has cells for this many more pieces.
    bool roomForPieces(long long count);

    void giveItem(Reward& reward, long long cfgItemId, long long amount);
    void giveEquipment(Reward& reward, long long cfgEquipmentId, std::mt19937& random);
    void giveCard(Reward& reward, long long cfgCardId);
    /// Gives back a piece that once left the player, with its level and attributes, under an id of its own now.
    void givePiece(Reward& reward, nlohmann::json piece);

    /// A new piece of equipment with its extra attributes rolled: a piece of quality q rolls q − 1 of the
    /// attributes its type may have at that quality (cfg_equipment_attribute by `type` and quality `level`), three
    /// at most.
    static nlohmann::json makePiece(const Tables& tables, long long cfgEquipmentId, long long equipmentId,
                                    std::mt19937& random);

private:
    nlohmann::json& list(const char* holder, const char* name);
    long long nextId() const;

    nlohmann::json& game_;
    const Tables& tables_;
};
