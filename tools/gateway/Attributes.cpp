/*
 * Sums up a hero's fighting attributes from the job and level, the worn pieces and the suits they
 * complete, and turns them into combat power or the values shown to the player. `of` adds the
 * three sources; job and pieces go into the sums through `addFlat` and `addRanged`, while suits
 * add only to `rates`. The sums stay unrated, and `power` and `shown` pass each value through
 * `rated` as they read it.
 */
#include "Attributes.h"

#include <algorithm>
#include <cmath>

#include "Tables.h"

namespace {
// Levels grow the job's base by the whole part of the level to this power.
constexpr double LEVEL_POWER = 1.9;
// The forge rows that scale equipment.
constexpr int EQUIPMENT_FORGE = 1;
constexpr int BASE_ATTRIBUTES = 5;

// These numbers are matched against the effect and suit types in the tables and pieces, so the
// order must stay. Attacks are 2 to 4 and defences 5 and 6; the range checks and index sums below
// need them to be consecutive.
enum Code { LIFE = 1, ATTACK1, ATTACK2, ATTACK3, DEFEND1, DEFEND2, HIT, DODGE1, DODGE2, SPEED };

// What one point of each attribute is worth in combat power: a hundredth of hit or dodge counts as ten points.
constexpr double LIFE_WEIGHT = 0.1;
constexpr double ATTACK_WEIGHT = 2;
constexpr double DEFEND_WEIGHT = 1.5;
constexpr double SPEED_WEIGHT = 1;
constexpr double SHARE_WEIGHT = 1000;

// Without a matching row the factor is 1, which leaves the piece as it is. If several rows match,
// the last one counts.
double forgeFactor(const Tables& tables, long long level) {
    double factor = 1;
    for (const auto& row : tables.rows("cfg_forge"))
        if (row.value("level", -1) == level && row.value("type", 0) == EQUIPMENT_FORGE)
            factor = number(row, "effectValue");
    return factor;
}

double middle(long long min, long long max) { return (double(min) + double(max)) / 2; }
}  // namespace

Attributes Attributes::of(const Tables& tables, int job, int level, const std::vector<nlohmann::json>& worn) {
    Attributes sum;
    // A job that is not in the table adds no base, and the hero then has only what the equipment
    // gives.
    if (const auto* row = tables.row("cfg_job", "cfgJobId", job)) sum.addBase(*row, level);
    std::vector<long long> kinds;
    for (const auto& piece : worn) {
        sum.addPiece(tables, piece);
        kinds.push_back(piece.value("cfgEquipmentId", 0LL));
    }
    sum.addSuits(tables, kinds);
    return sum;
}

// Ranged values count by their middle. If `rated` left the values unchanged, life 1000, one attack
// of 20 to 30, one defence of 10 to 10, speed 5 and hit 0.5 would give 100 + 50 + 15 + 5 + 500 =
// 670.
long long Attributes::power() const {
    double attack = 0, defend = 0;
    for (std::size_t k = 0; k < attackMin.size(); ++k)
        attack += rated(int(ATTACK1 + k), middle(attackMin[k], attackMax[k]));
    for (std::size_t k = 0; k < defendMin.size(); ++k)
        defend += rated(int(DEFEND1 + k), middle(defendMin[k], defendMax[k]));
    double shares = rated(HIT, hit) + rated(DODGE1, dodge1) + rated(DODGE2, dodge2);
    double total = rated(LIFE, double(health)) * LIFE_WEIGHT + attack * ATTACK_WEIGHT + defend * DEFEND_WEIGHT +
                   rated(SPEED, double(speed)) * SPEED_WEIGHT + shares * SHARE_WEIGHT;
    return static_cast<long long>(std::trunc(total));
}

nlohmann::json Attributes::shown() const {
    auto whole = [&](int code, long long value) {
        // The fraction is dropped after the rate is applied, not before. Hit and dodge skip this,
        // as they are shares and would mostly become 0.
        return static_cast<long long>(std::trunc(rated(code, double(value))));
    };
    nlohmann::json out = {{"heroHp", whole(LIFE, health)},
                          {"heroSpeed", whole(SPEED, speed)},
                          {"herohit", rated(HIT, hit)},
                          {"heroDodge1", rated(DODGE1, dodge1)},
                          {"heroDodge2", rated(DODGE2, dodge2)}};
    for (std::size_t k = 0; k < attackMin.size(); ++k) {
        std::string n = std::to_string(k + 1);
        out["heroMinAttack" + n] = whole(int(ATTACK1 + k), attackMin[k]);
        out["heroMaxAttack" + n] = whole(int(ATTACK1 + k), attackMax[k]);
    }
    for (std::size_t k = 0; k < defendMin.size(); ++k) {
        std::string n = std::to_string(k + 1);
        out["heroMinDefend" + n] = whole(int(DEFEND1 + k), defendMin[k]);
        out["heroMaxDefend" + n] = whole(int(DEFEND1 + k), defendMax[k]);
    }
    return out;
}

void Attributes::addBase(const nlohmann::json& job, int level) {
    // At level 10 this is 79, from 79.4, so a growth of 2 on a start of 100 gives 258. Speed below
    // grows by the plain level instead, and hit and dodge do not grow.
    double grown = std::trunc(std::pow(double(level), LEVEL_POWER));
    auto base = [&](const char* init, const char* grow) { return grown * number(job, grow) + number(job, init); };
    addFlat(LIFE, base("hpInit", "hpGrow"));
    // The same value goes in as lower and upper bound, so the job's base has no spread; a spread
    // comes only from the equipment rows.
    addRanged(ATTACK1, base("attackInit1", "atkGrow1"), base("attackInit1", "atkGrow1"));
    addRanged(ATTACK2, base("attackInit2", "atkGrow2"), base("attackInit2", "atkGrow2"));
    addRanged(ATTACK3, base("attackInit3", "atkGrow3"), base("attackInit3", "atkGrow3"));
    addRanged(DEFEND1, base("defendInit1", "defendGrow1"), base("defendInit1", "defendGrow1"));
    addRanged(DEFEND2, base("defendInit2", "defendGrow2"), base("defendInit2", "defendGrow2"));
    addFlat(SPEED, number(job, "speedInit") + number(job, "speedGrow") * level);
    addFlat(HIT, number(job, "hitInit"));
    addFlat(DODGE1, number(job, "dodgeInit1"));
    addFlat(DODGE2, number(job, "dodgeInit2"));
}

// A row's base attributes grow with the strengthening level; life counts the upper value, and a row's hit, dodge
// and speed take no part (they are what the tip shows of the piece, not what it adds).
void Attributes::addPiece(const Tables& tables, const nlohmann::json& piece) {
    if (const auto* row = tables.row("cfg_equipment", "cfgEquipmentId", piece.value("cfgEquipmentId", 0LL))) {
        // The factor scales both bounds: 10 to 20 at a factor of 1.5 adds 15 to 30.
        double factor = forgeFactor(tables, piece.value("level", 0LL));
        for (int n = 1; n <= BASE_ATTRIBUTES; ++n) {
            std::string k = std::to_string(n);
            int code = row->value("effectType" + k, 0);
            double max = number(*row, "effectValueMax" + k) * factor, min = number(*row, "effectValueMin" + k) * factor;
            if (code == LIFE) addFlat(LIFE, max);
            if (code >= ATTACK1 && code <= DEFEND2) addRanged(code, min, max);
        }
    }
    // The piece's own effects are not scaled by the forge factor, and one value raises both
    // bounds. An absent effect has code 0, which `addFlat` ignores.
    for (int n = 1; n <= 3; ++n) {
        std::string k = std::to_string(n);
        int code = piece.value("effectType" + k, 0);
        double value = number(piece, "effectValue" + k);
        if (code >= ATTACK1 && code <= DEFEND2)
            addRanged(code, value, value);
        else
            addFlat(code, value);
    }
}

void Attributes::addFlat(int code, double value) {
    switch (code) {
        // Life and speed are whole numbers and lose the fraction at each addition: 100 plus 12.7
        // is 112, and 0.5 more still leaves 112. Hit and dodge keep theirs.
        case LIFE: health = static_cast<long long>(std::trunc(double(health) + value)); break;
        case SPEED: speed = static_cast<long long>(std::trunc(double(speed) + value)); break;
        case HIT: hit += value; break;
        case DODGE1: dodge1 += value; break;
        case DODGE2: dodge2 += value; break;
        default: break;
    }
}

void Attributes::addRanged(int code, double min, double max) {
    auto add = [](long long& sum, double value) { sum = static_cast<long long>(std::trunc(double(sum) + value)); };
    if (code >= ATTACK1 && code <= ATTACK3) {
        // The first code of the group is taken off to get the index: ATTACK3 is 4 - 2 = 2, and
        // DEFEND2 below is 6 - 5 = 1.
        add(attackMin[std::size_t(code - ATTACK1)], min);
        add(attackMax[std::size_t(code - ATTACK1)], max);
    } else if (code == DEFEND1 || code == DEFEND2) {
        add(defendMin[std::size_t(code - DEFEND1)], min);
        add(defendMax[std::size_t(code - DEFEND1)], max);
    }
}

void Attributes::addSuits(const Tables& tables, const std::vector<long long>& worn) {
    for (const auto& suit : tables.rows("cfg_equipment_suit")) {
        const auto& pieces = suit.value("EquipmentId", nlohmann::json::array());
        // A suit counts only when every piece it lists is worn; part of one gives nothing.
        bool whole = std::all_of(pieces.begin(), pieces.end(), [&](const nlohmann::json& id) {
            return id.is_number_integer() && std::find(worn.begin(), worn.end(), id.get<long long>()) != worn.end();
        });
        if (!whole) continue;
        for (const char* n : {"1", "2"}) {
            int code = suit.value(std::string("addType") + n, 0);
            // Codes start at 1 and `rates` at 0, so life is stored at index 0. Several whole suits
            // add up, and a type outside the range is passed over.
            if (code >= 1 && code <= CODES) rates[std::size_t(code - 1)] += number(suit, std::string("addValue") + n);
        }
    }
}
