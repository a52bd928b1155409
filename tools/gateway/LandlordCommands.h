#pragma once

#include <vector>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int SLOT_BEATEN = 1350;
constexpr int SLOT_PRIZE_TAKEN = 1351;
constexpr int SLOT_NOTHING_BEATEN = 1352;
constexpr int SLOT_EMPTY = 1353;
}  // namespace refusal

/// The day's slot game, kept in the account's state under "landlord" with the day it counts for: the monster in
/// each of the three slots (0 until its first draw), the slots beaten and whether the prize is taken. A new day,
/// counted as the world boss counts it, empties the slots again. A slot's digit is its monster's place in that
/// slot's list of cfg_landlord; the prize is the beaten slots' digits read as one number (slot 3 in the hundreds)
/// times the money of the hero's level, doubled by the first lucky set and tripled by the second.
///
///   LANDLORD {}                   → {monster1..3, pass1..3, achieve1, achieve2, luckMonster1, luckMonster2, fetch}
///   LANDLORD_REFRESH {type: 1..3} → {monster, type, gold}: the first draw of a slot is free, a later one costs
///                                   5, 10 or 20 yuanbao and always brings another monster; not once the slot is
///                                   beaten or the prize taken
///   LANDLORD_REWARD {}            → {silver}: once a day, once a slot is beaten; the other slots close with it
/// The fight is BATTLE type 5, computed, `idx` the slot (see `BattleCommands`).
class LandlordCommands {
public:
    static constexpr int SLOTS = 3;
    static constexpr long long FIRST_PRICE = 5;
    /// The money of the game is this many silver a level of the hero.
    static constexpr long long MONEY_A_LEVEL = 2;
    /// The lucky sets: beating all the monsters of one multiplies the money, by 2 for the first, 3 for the second.
    /// They share a monster, so that three slots can complete both.
    static const std::vector<long long> LUCKY_ONE;
    static const std::vector<long long> LUCKY_TWO;
    /// The slot monsters are weaker than the hero's own level would make them.
    static constexpr double MONSTER_RATIO = 0.6;

    explicit LandlordCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Today's game of this state, begun afresh on a new day.
    static nlohmann::json& record(nlohmann::json& game, long long nowMs);
    /// The monster a fight for `slot` meets; refuses a slot that cannot be fought.
    static long long challenge(nlohmann::json& game, long long slot, long long nowMs);
    /// A won fight beats its slot.
    static void settle(nlohmann::json& game, long long slot, bool won);

private:
    nlohmann::json info(const Call& call);
    nlohmann::json refresh(const Call& call);
    nlohmann::json reward(const Call& call);

    std::vector<long long> slotMonsters(long long slot) const;
    long long digitOf(long long slot, long long monster) const;
    static nlohmann::json reply(const nlohmann::json& landlord);

    Context context_;
};
