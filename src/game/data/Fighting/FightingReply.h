#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

/// One unit an effect piece changes: its HP now (exactly 0 kills it) and the buffs now on it.
struct UnitChange {
    std::int32_t uId = 0;
    std::int32_t rId = 0;
    std::int32_t thp = 0;
    std::int32_t pos = 0;
    std::vector<std::int32_t> bl;
};

/// The changes applied together, before or after an action.
using EffectPiece = std::vector<UnitChange>;

/// One unit an action affects.
struct TargetRecord {
    /// 1 hit, 3 dodge; other values show no reaction.
    std::int32_t ac = 0;
    std::int32_t uId = 0;
    std::int32_t rId = 0;
    /// HP after the action; 0 or less is death.
    std::int32_t thp = 0;
    std::string name;
    std::vector<std::int32_t> bl;
};

/// What the acting unit of a round does.
struct ActionRecord {
    /// 1 a normal attack, anything else a skill.
    std::int32_t at = 0;
    /// For a skill, its skill id.
    std::int32_t av = 0;
    std::int32_t uId = 0;
    std::string name;
    std::int32_t ap = 0;
    std::int32_t asp = 0;
    std::int32_t pos = 0;
    std::int32_t side = 0;
    /// The affected units in order; the first is the one the actor moves to.
    std::vector<TargetRecord> ets;
};

/// One round of a battle.
struct RoundRecord {
    std::int32_t roundId = 0;
    std::vector<EffectPiece> prd;
    /// Empty when nobody acts in the round.
    std::optional<ActionRecord> rad;
    std::int32_t power = 0;
    std::vector<EffectPiece> aad;
    Value hpd;
};

/// One unit of the battle as the reply lists it.
struct ActorRecord {
    std::string n;
    std::int32_t hp = 0;
    std::int32_t side = 0;
    std::int32_t pos = 0;
    std::int32_t rId = 0;
    std::int32_t uId = 0;
    /// 1 a player figure, 2 or 3 a monster, 4 a big boss.
    std::int32_t ut = 0;
    /// A figure's job; 0 for a monster.
    std::int32_t j = 0;
    std::int32_t sex = 0;
    std::int32_t level = 0;
    double spd = 0;
    std::int32_t power = 0;
};

/// A battle reply read once: the mode and type, the actors and, for a computed battle, every round and the
/// winner. A reply that cannot be played, or that holds a value out of its range or a list past its bound, is
/// refused whole (`RefusedReply`).
struct FightingReply {
    /// 1 computed from the reply, 2 stepped with the server.
    std::int32_t battleType = 0;
    std::int32_t type = 0;
    Value idx;
    /// The stepped battle's id.
    std::int32_t bId = 0;
    std::vector<ActorRecord> actors;
    std::vector<RoundRecord> rounds;
    /// The winning side of a computed battle.
    std::int32_t winner = 0;

    static constexpr std::int32_t COMPUTED = 1;
    static constexpr std::int32_t STEPPED = 2;
    static constexpr std::int32_t MAX_UNITS = 6;
    static constexpr std::int32_t MOST_POWER = 6;
    // Far more than a battle is played with; a battle of more rounds could not be left.
    static constexpr std::size_t MOST_ROUNDS = 1000;
    static constexpr std::size_t MOST_PIECES = 32;
    static constexpr std::size_t MOST_BUFFS = 32;

    static FightingReply parse(const Value& data);
    static std::vector<RoundRecord> parseRounds(const Value& list);
    /// The winning side of a result record, or empty when there is none.
    static std::optional<std::int32_t> parseResult(const Value& brd);
};
