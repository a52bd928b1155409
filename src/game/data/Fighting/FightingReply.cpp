/*
 * Turns a loose battle reply into typed records, checking ranges and list lengths on the way.
 * parse takes the common fields first, then branches on the mode: a computed battle must bring its
 * winner, rounds and units, a stepped one its id and units. Rounds are built from the inside out,
 * from buffs through units and pieces to the round. A refusal at any depth ends the parse, so the
 * caller gets a full result or none.
 */
#include "FightingReply.h"

#include <set>

#include "game/manager/ReplyReader.h"

namespace {

using R = ReplyReader;

// The ranges of a battle's own values.
constexpr R::Range MODE = {FightingReply::COMPUTED, FightingReply::STEPPED};
// Ids run from 1 to 6, so 0, which the records start with, never names a unit.
constexpr R::Range UNIT = {1, FightingReply::MAX_UNITS};
constexpr R::Range SIDE = {1, 2};
constexpr R::Range BATTLE_ID = {1, R::COUNT.high};
constexpr R::Range POWER = {0, FightingReply::MOST_POWER};

std::vector<std::int32_t> buffs(const Value& list) {
    std::vector<std::int32_t> out;
    for (const Value& id : R::list(list, FightingReply::MOST_BUFFS, "a unit's buffs"))
        out.push_back(R::number(id, R::COUNT, "a buff"));
    return out;
}

EffectPiece piece(const Value& v) {
    EffectPiece changes;
    for (const Value& item : R::list(R::record(v, "an effect piece")["ets"], FightingReply::MAX_UNITS, "a piece")) {
        const Value& e = R::record(item, "a unit change");
        // Values are placed by position, so this order has to match UnitChange; two swapped
        // numbers would still compile.
        changes.push_back({R::number(e["uId"], UNIT, "a changed unit"), R::number(e["rId"], R::COUNT, "its role"),
                           R::number(e["thp"], R::AMOUNT, "its hit points"), R::number(e["pos"], R::AMOUNT, "its slot"),
                           buffs(e["bl"])});
    }
    return changes;
}

std::vector<EffectPiece> pieces(const Value& list) {
    std::vector<EffectPiece> out;
    for (const Value& v : R::list(list, FightingReply::MOST_PIECES, "a round's effects")) out.push_back(piece(v));
    return out;
}

TargetRecord target(const Value& v) {
    const Value& t = R::record(v, "a target");
    // Braces evaluate left to right, so the first bad value in this order is the one refused.
    return {
        R::number(t["ac"], R::COUNT, "a reaction"),           R::number(t["uId"], UNIT, "a target unit"),
        R::number(t["rId"], R::COUNT, "a target's role"),     R::number(t["thp"], R::AMOUNT, "a target's hit points"),
        R::text(t["name"], R::NAME_CHARS, "a target's name"), buffs(t["bl"])};
}

// An absent action is an ordinary outcome, a round in which nobody acts; a present one has to pass
// every check.
std::optional<ActionRecord> action(const Value& value) {
    const Value& rad = R::object(value, "an action");
    if (rad.isNone()) return std::nullopt;
    ActionRecord a{R::number(rad["at"], R::COUNT, "an action's kind"),
                   R::number(rad["av"], R::COUNT, "an action's skill"),
                   R::number(rad["uId"], UNIT, "an acting unit"),
                   R::text(rad["name"], R::NAME_CHARS, "an actor's name"),
                   R::number(rad["ap"], R::AMOUNT, "an action's aim"),
                   R::number(rad["asp"], R::AMOUNT, "an action's aimed side"),
                   R::number(rad["pos"], R::AMOUNT, "an actor's slot"),
                   R::number(rad["side"], R::AMOUNT, "an actor's side"),
                   {}};
    for (const Value& t : R::list(rad["ets"], FightingReply::MAX_UNITS, "an action's targets"))
        a.ets.push_back(target(t));
    return a;
}

ActorRecord actor(const Value& value) {
    const Value& v = R::record(value, "a battle unit");
    ActorRecord a;
    a.n = R::text(v["n"], R::NAME_CHARS, "a unit's name");
    a.hp = R::number(v["hp"], R::COUNT, "a unit's hit points");
    a.side = R::number(v["side"], SIDE, "a unit's side");
    a.pos = R::number(v["pos"], R::COUNT, "a unit's slot");
    a.rId = R::number(v["rId"], R::COUNT, "a unit's role");
    a.uId = R::number(v["uId"], UNIT, "a unit's id");
    a.ut = R::number(v["ut"], R::COUNT, "a unit's kind");
    a.j = R::number(v["j"], R::JOB, "a unit's job");
    a.sex = R::number(v["sex"], R::SEX, "a unit's sex");
    a.level = R::number(v["level"], R::COUNT, "a unit's level");
    a.spd = R::real(v["spd"], "a unit's speed");
    a.power = R::number(v["power"], POWER, "a unit's power");
    return a;
}

// Units 1 to 6, each once.
std::vector<ActorRecord> standingActors(const Value& list) {
    std::vector<ActorRecord> out;
    std::set<std::int32_t> seen;
    for (const Value& v : R::list(list, FightingReply::MAX_UNITS, "a battle's units")) {
        out.push_back(actor(v));
        // Ids 1, 2, 2 are refused at the third unit, since insert reports that 2 is already there.
        // A lookup by id can then match one unit at most.
        if (!seen.insert(out.back().uId).second) R::refuse("a battle unit", "stands twice");
    }
    // An empty list passes through the loop untouched, so it has to be refused separately.
    if (out.empty()) R::refuse("a battle", "has no units");
    return out;
}

RoundRecord round(const Value& value) {
    const Value& r = R::record(value, "a round");
    // The call is made for its check alone: hpd has to be a list within the bound. Its entries are
    // not read and go into the record as they came.
    R::list(r["hpd"], FightingReply::MAX_UNITS, "a round's hit points");
    return {R::number(r["roundId"], R::COUNT, "a round's id"), pieces(r["prd"]), action(r["rad"]),
            R::number(r["power"], POWER, "a round's power"),   pieces(r["aad"]), r["hpd"]};
}

}  // namespace

std::vector<RoundRecord> FightingReply::parseRounds(const Value& list) {
    std::vector<RoundRecord> out;
    for (const Value& r : R::list(list, MOST_ROUNDS, "a battle's rounds")) out.push_back(round(r));
    return out;
}

// No value means the record is absent; a record that is present must name side 1 or 2.
std::optional<std::int32_t> FightingReply::parseResult(const Value& brd) {
    if (R::object(brd, "a battle's result").isNone()) return std::nullopt;
    return R::number(brd["ws"], SIDE, "the winning side");
}

FightingReply FightingReply::parse(const Value& value) {
    const Value& data = R::record(value, "a battle");
    FightingReply r;
    r.battleType = R::number(data["battleType"], MODE, "a battle's mode");
    r.type = R::number(data["type"], R::COUNT, "a battle's type");
    r.idx = data["idx"];
    // Only a text is checked for length; an idx of another kind is kept as it came.
    if (r.idx.isText()) R::text(r.idx, R::NAME_CHARS, "a battle's opponent");
    // MODE admits 1 and 2 alone, so the other branch can only be a stepped battle. There rounds
    // stay empty and winner stays 0, while a computed battle leaves bId at 0.
    if (r.battleType == COMPUTED) {
        const Value& body = R::record(data["reply"], "a computed battle");
        std::optional<std::int32_t> winner = parseResult(body["brd"]);
        if (!winner) R::refuse("a computed battle", "has no result");
        r.winner = *winner;
        r.rounds = parseRounds(body["brl"]);
        r.actors = standingActors(R::object(body["bpd"], "a battle's units")["bhl"]);
    } else {
        const Value& bpd = R::record(data["bpd"], "a stepped battle");
        r.bId = R::number(bpd["bId"], BATTLE_ID, "a battle's id");
        r.actors = standingActors(bpd["bhl"]);
    }
    return r;
}
