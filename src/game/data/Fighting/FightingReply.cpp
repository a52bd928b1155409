#include "FightingReply.h"

#include <set>

#include "framework/utils/Debug.h"

namespace {

// A count or id of the reply: only a number (or a numeric text) counts, anything else reads as `fallback`.
std::int32_t number(const Value& v, std::int32_t fallback = 0) {
    if (v.isNumber()) return v.toInt();
    if (v.isText() && !v.text().empty()) {
        const double d = v.toNumber();
        if (d == d) return v.toInt();
    }
    return fallback;
}

std::string text(const Value& v) { return v.isText() ? v.text() : (v.isNumber() ? v.toText() : std::string()); }

std::vector<std::int32_t> numbers(const Value& list) {
    std::vector<std::int32_t> out;
    if (!list.isList()) return out;
    for (const Value& v : list.items())
        if (v.isNumber()) out.push_back(v.toInt());
    return out;
}

std::vector<EffectPiece> pieces(const Value& list) {
    std::vector<EffectPiece> out;
    if (!list.isList()) return out;
    for (const Value& piece : list.items()) {
        EffectPiece changes;
        const Value& ets = piece["ets"];
        if (ets.isList()) {
            for (const Value& e : ets.items()) {
                if (!e.isObject() || !e["uId"].isNumber()) {
                    Debug::warn("an effect entry without a unit is skipped");
                    continue;
                }
                changes.push_back(
                    {number(e["uId"]), number(e["rId"]), number(e["thp"]), number(e["pos"]), numbers(e["bl"])});
            }
        }
        out.push_back(std::move(changes));
    }
    return out;
}

std::optional<ActionRecord> action(const Value& rad) {
    if (!rad.isObject()) return std::nullopt;
    ActionRecord a{number(rad["at"]),  number(rad["av"]),   number(rad["uId"]),
                   text(rad["name"]),  number(rad["ap"]),   number(rad["asp"]),
                   number(rad["pos"]), number(rad["side"]), {}};
    const Value& ets = rad["ets"];
    if (ets.isList()) {
        for (const Value& t : ets.items()) {
            if (!t.isObject() || !t["uId"].isNumber()) {
                Debug::warn("a target without a unit is skipped");
                continue;
            }
            a.ets.push_back({number(t["ac"]), number(t["uId"]), number(t["rId"]), number(t["thp"]), text(t["name"]),
                             numbers(t["bl"])});
        }
    }
    return a;
}

std::optional<ActorRecord> actor(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    ActorRecord a;
    a.n = text(v["n"]);
    a.hp = number(v["hp"]);
    a.side = number(v["side"]);
    a.pos = number(v["pos"]);
    a.rId = number(v["rId"]);
    a.uId = number(v["uId"]);
    a.ut = number(v["ut"]);
    a.j = number(v["j"]);
    a.sex = number(v["sex"]);
    a.level = number(v["level"]);
    a.spd = v["spd"].isNumber() ? v["spd"].toNumber() : 0;
    a.power = number(v["power"]);
    return a;
}

// The units that can stand: ids 1 to 6, each once, on side 1 or 2.
std::vector<ActorRecord> standingActors(const Value& list) {
    std::vector<ActorRecord> out;
    std::set<std::int32_t> seen;
    if (!list.isList()) return out;
    for (const Value& v : list.items()) {
        std::optional<ActorRecord> a = actor(v);
        if (!a || a->uId < 1 || a->uId > FightingReply::MAX_UNITS || !seen.insert(a->uId).second ||
            (a->side != 1 && a->side != 2)) {
            Debug::warn("a battle unit that cannot stand is skipped: {0}", {}, v);
            continue;
        }
        out.push_back(*a);
    }
    return out;
}

}  // namespace

std::vector<RoundRecord> FightingReply::parseRounds(const Value& list) {
    std::vector<RoundRecord> out;
    if (!list.isList()) return out;
    for (const Value& r : list.items()) {
        if (!r.isObject()) {
            Debug::warn("a round that is not a record is skipped");
            continue;
        }
        out.push_back(
            {number(r["roundId"]), pieces(r["prd"]), action(r["rad"]), number(r["power"]), pieces(r["aad"]), r["hpd"]});
    }
    return out;
}

std::optional<std::int32_t> FightingReply::parseResult(const Value& brd) {
    if (!brd.isObject() || !brd["ws"].isNumber()) return std::nullopt;
    return number(brd["ws"]);
}

std::optional<FightingReply> FightingReply::parse(const Value& data) {
    if (!data.isObject()) return std::nullopt;
    FightingReply r;
    r.battleType = number(data["battleType"]);
    r.type = number(data["type"]);
    r.idx = data["idx"];
    if (r.battleType == COMPUTED) {
        const Value& body = data["reply"];
        std::optional<std::int32_t> winner = parseResult(body["brd"]);
        if (!winner) return std::nullopt;
        r.winner = *winner;
        r.rounds = parseRounds(body["brl"]);
        r.actors = standingActors(body["bpd"]["bhl"]);
    } else if (r.battleType == STEPPED) {
        const Value& bpd = data["bpd"];
        if (!bpd["bId"].isNumber()) return std::nullopt;
        r.bId = number(bpd["bId"]);
        r.actors = standingActors(bpd["bhl"]);
    } else {
        return std::nullopt;
    }
    if (r.actors.empty()) return std::nullopt;
    return r;
}
