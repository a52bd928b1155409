#include "Battle.h"

#include <algorithm>
#include <cmath>

#include "Tables.h"

namespace {
// What a skill of cfg_skill does (`effectType`) and to whom (`target`).
constexpr int DAMAGE = 1;
constexpr int HEAL = 2;
constexpr int ON_SELF = 2;
// Buff types (`buffType`): the first two strengthen their caster, the other two weaken whom the skill hits.
constexpr int ATTACK_UP = 1;
constexpr int DEFENCE_UP = 2;
constexpr int POISON = 3;
constexpr int ARMOUR_BREAK = 4;
// `damageType` 1 meets physical defence; magic and spirit meet the other.
constexpr int PHYSICAL = 1;
// A target record's reaction.
constexpr int STRUCK = 1;
constexpr int DODGED = 3;
// Even the nimblest is hit now and then.
constexpr double LEAST_HIT = 0.05;
constexpr int KIND_PHYSICAL = 1;
constexpr int KIND_MAGICAL = 2;

int whole(const nlohmann::json& row, const char* key) { return static_cast<int>(number(row, key)); }

bool strengthensCaster(int buffType) { return buffType == ATTACK_UP || buffType == DEFENCE_UP; }

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Buff, id, type, value, left)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KnownSkill, id, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Fighter, uId, side, pos, ut, job, sex, level, rId, name, hp, maxHp, attackMin,
                                   attackMax, attackKind, defend1, defend2, hit, dodge1, dodge2, interval, power, acts,
                                   skills, buffs)

Battle::Battle(long long id, std::uint64_t seed, int mode, std::vector<Fighter> fighters)
    : id_(id), seed_(seed), mode_(mode), fighters_(std::move(fighters)) {
    for (const auto& fighter : fighters_) actors_.push_back(actor(fighter));
    decide();
}

const Fighter* Battle::hero() const {
    for (const auto& fighter : fighters_)
        if (fighter.side == LEFT && fighter.ut == 1) return &fighter;
    return nullptr;
}

void Battle::playOut(const Tables& tables) {
    while (!decided()) step(tables);
}

// A round is one turn of one fighter: its buffs first (poison may end it there), then its blow or skill.
nlohmann::json Battle::step(const Tables& tables) {
    if (decided()) return nullptr;
    Fighter& actor = nextActor();
    nlohmann::json round = {{"roundId", ++roundId_}, {"prd", startTurn(actor)}};
    nlohmann::json after = nlohmann::json::array();
    if (actor.alive()) round["rad"] = act(actor, chooseSkill(tables, actor), after);
    ++actor.acts;
    round["power"] = actor.power;
    round["aad"] = after;
    round["hpd"] = nlohmann::json::array();
    for (const auto& fighter : fighters_) round["hpd"].push_back({{"uId", fighter.uId}, {"thp", fighter.hp}});
    rounds_.push_back(round);
    decide();
    if (!decided() && roundId_ >= MOST_ROUNDS) winner_ = RIGHT;
    return round;
}

// A fighter of interval s has its turns at s, 2s, 3s …; at the same moment the lower unit id goes first.
Fighter& Battle::nextActor() {
    Fighter* next = nullptr;
    auto at = [](const Fighter& f) { return static_cast<long long>(f.interval) * (f.acts + 1); };
    for (auto& fighter : fighters_) {
        if (!fighter.alive()) continue;
        if (!next || at(fighter) < at(*next) || (at(fighter) == at(*next) && fighter.uId < next->uId)) next = &fighter;
    }
    return *next;
}

// Poison bites at the start of its bearer's turn, and every buff then has one turn less to run.
nlohmann::json Battle::startTurn(Fighter& actor) {
    nlohmann::json pieces = nlohmann::json::array();
    bool changed = false;
    for (const auto& buff : actor.buffs)
        if (buff.type == POISON) {
            long long loss = std::max(1LL, std::llround(double(actor.maxHp) * buff.value));
            actor.hp = std::max(0LL, actor.hp - loss);
            changed = true;
        }
    for (auto& buff : actor.buffs) --buff.left;
    auto spent = std::remove_if(actor.buffs.begin(), actor.buffs.end(), [](const Buff& b) { return b.left <= 0; });
    changed = changed || spent != actor.buffs.end();
    actor.buffs.erase(spent, actor.buffs.end());
    if (changed) pieces.push_back({{"ets", nlohmann::json::array({change(actor)})}});
    return pieces;
}

// The player's hero in a stepped fight casts only what the player queued, once its power allows; every other
// fighter casts the dearest skill it can pay for, but heals only when hurt and renews no buff it still has.
const nlohmann::json* Battle::chooseSkill(const Tables& tables, const Fighter& actor) {
    auto affordable = [&](const KnownSkill& known) -> const nlohmann::json* {
        const auto* row = tables.row("cfg_skill", "cfgSkillId", known.id);
        return row && whole(*row, "power") <= actor.power ? row : nullptr;
    };
    const Fighter* player = hero();
    if (mode_ == 2 && player && player->uId == actor.uId) {
        for (const auto& known : actor.skills)
            if (known.id == queued_)
                if (const auto* row = affordable(known)) {
                    queued_ = 0;
                    return row;
                }
        return nullptr;
    }
    const nlohmann::json* best = nullptr;
    for (const auto& known : actor.skills) {
        const auto* row = affordable(known);
        if (!row) continue;
        if (whole(*row, "effectType") == HEAL && actor.hp * 2 >= actor.maxHp) continue;
        int buff = whole(*row, "buff");
        bool hasIt = std::any_of(actor.buffs.begin(), actor.buffs.end(), [&](const Buff& b) { return b.id == buff; });
        if (buff && strengthensCaster(whole(*row, "buffType")) && hasIt) continue;
        if (!best || whole(*row, "power") > whole(*best, "power")) best = row;
    }
    return best;
}

nlohmann::json Battle::act(Fighter& actor, const nlohmann::json* skill, nlohmann::json& after) {
    std::vector<nlohmann::json> buffsBefore;
    for (const auto& fighter : fighters_) buffsBefore.push_back(buffIds(fighter));
    int skillId = skill ? whole(*skill, "cfgSkillId") : 0;
    int level = 1;
    for (const auto& known : actor.skills)
        if (known.id == skillId) level = known.level;

    auto chosen = targets(actor, skill);
    nlohmann::json ets = nlohmann::json::array();
    for (Fighter* target : chosen) ets.push_back(strike(actor, *target, skill, level));
    if (skill) {
        actor.power = std::max(0, actor.power - whole(*skill, "power"));
        if (whole(*skill, "buff") && strengthensCaster(whole(*skill, "buffType"))) addBuff(actor, *skill);
    } else {
        actor.power = std::min(MOST_POWER, actor.power + 1);
    }

    nlohmann::json changes = nlohmann::json::array();
    for (std::size_t k = 0; k < fighters_.size(); ++k)
        if (buffIds(fighters_[k]) != buffsBefore[k]) changes.push_back(change(fighters_[k]));
    if (!changes.empty()) after.push_back({{"ets", changes}});
    for (auto& record : ets)
        for (const auto& fighter : fighters_)
            if (fighter.uId == record["uId"]) record["bl"] = buffIds(fighter);

    const Fighter& first = *chosen.front();
    return {{"at", skill ? SKILL : NORMAL_ATTACK},
            {"av", skillId},
            {"uId", actor.uId},
            {"name", actor.name},
            {"ets", ets},
            {"ap", first.pos},
            {"asp", first.side},
            {"pos", actor.pos},
            {"side", actor.side}};
}

// A hero aims at the foremost foe, a monster at any; a skill of a wider range takes the next ones in line.
std::vector<Fighter*> Battle::targets(Fighter& actor, const nlohmann::json* skill) {
    if (skill && whole(*skill, "target") == ON_SELF) return {&actor};
    std::vector<Fighter*> foes;
    for (auto& fighter : fighters_)
        if (fighter.alive() && fighter.side != actor.side) foes.push_back(&fighter);
    std::sort(foes.begin(), foes.end(), [](const Fighter* a, const Fighter* b) { return a->pos < b->pos; });
    std::size_t first = 0;
    if (actor.side == RIGHT) first = std::min(foes.size() - 1, static_cast<std::size_t>(draw() * double(foes.size())));
    std::size_t range = skill ? static_cast<std::size_t>(std::max(1, whole(*skill, "range"))) : 1;
    std::vector<Fighter*> chosen = {foes[first]};
    for (std::size_t k = 0; k < foes.size() && chosen.size() < range; ++k)
        if (k != first) chosen.push_back(foes[k]);
    return chosen;
}

nlohmann::json Battle::strike(Fighter& actor, Fighter& target, const nlohmann::json* skill, int level) {
    int effect = skill ? whole(*skill, "effectType") : DAMAGE;
    double value = skill ? number(*skill, "effectValue") + number(*skill, "effectValueGrow") * (level - 1) : 1.0;
    int reaction = STRUCK;
    if (effect == HEAL) {
        long long gain = std::max(1LL, std::llround(attackOf(actor) * value));
        target.hp = std::min(target.maxHp, target.hp + gain);
    } else if (effect == DAMAGE) {
        int kind = !skill ? actor.attackKind : whole(*skill, "damageType") == PHYSICAL ? KIND_PHYSICAL : KIND_MAGICAL;
        double dodge = kind == KIND_PHYSICAL ? target.dodge1 : target.dodge2;
        if (draw() > std::max(LEAST_HIT, actor.hit - dodge)) {
            reaction = DODGED;
        } else {
            // Against defence d an attack a lets a / (a + d) of itself through, whatever the levels.
            double attack = attackOf(actor);
            double blow = attack * value * attack / std::max(1.0, attack + defenceOf(target, kind));
            target.hp = std::max(0LL, target.hp - std::max(1LL, std::llround(blow)));
            if (skill && whole(*skill, "buff") && !strengthensCaster(whole(*skill, "buffType")) && target.alive() &&
                draw() < number(*skill, "buffRatio"))
                addBuff(target, *skill);
        }
    }
    return {{"ac", reaction},      {"uId", target.uId}, {"rId", target.rId},
            {"name", target.name}, {"thp", target.hp},  {"bl", buffIds(target)}};
}

// A buff already borne runs again from its full length.
void Battle::addBuff(Fighter& bearer, const nlohmann::json& skill) {
    Buff buff{whole(skill, "buff"), whole(skill, "buffType"), number(skill, "buffValue"),
              std::max(1, whole(skill, "buffLastTime"))};
    for (auto& borne : bearer.buffs)
        if (borne.id == buff.id) {
            borne = buff;
            return;
        }
    bearer.buffs.push_back(buff);
}

void Battle::decide() {
    bool left = false, right = false;
    for (const auto& fighter : fighters_) {
        if (!fighter.alive()) continue;
        (fighter.side == LEFT ? left : right) = true;
    }
    if (!right)
        winner_ = LEFT;
    else if (!left)
        winner_ = RIGHT;
}

double Battle::attackOf(const Fighter& fighter) {
    double attack = double(fighter.attackMin) + draw() * double(fighter.attackMax - fighter.attackMin);
    for (const auto& buff : fighter.buffs)
        if (buff.type == ATTACK_UP) attack *= 1 + buff.value;
    return attack;
}

double Battle::defenceOf(const Fighter& fighter, int kind) const {
    double factor = 1;
    for (const auto& buff : fighter.buffs) {
        if (buff.type == DEFENCE_UP) factor += buff.value;
        if (buff.type == ARMOUR_BREAK) factor -= buff.value;
    }
    return std::max(0.0, double(kind == KIND_PHYSICAL ? fighter.defend1 : fighter.defend2) * factor);
}

// The dice of this battle: the n-th draw depends on the seed and n alone, so a battle kept between two steps
// goes on exactly as one played at once.
double Battle::draw() {
    constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15ULL;
    constexpr double UNIT = 1.0 / 9007199254740992.0;  // 2^-53
    return double(mix(seed_ + GOLDEN * ++draws_) >> 11) * UNIT;
}

nlohmann::json Battle::buffIds(const Fighter& fighter) {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& buff : fighter.buffs) ids.push_back(buff.id);
    return ids;
}

nlohmann::json Battle::change(const Fighter& fighter) {
    return {{"uId", fighter.uId},
            {"rId", fighter.rId},
            {"thp", fighter.hp},
            {"bl", buffIds(fighter)},
            {"pos", fighter.pos}};
}

// The client reads the interval as whole hundredths with the fraction cut; half a hundredth more keeps a
// binary fraction from cutting it one short.
nlohmann::json Battle::actor(const Fighter& fighter) {
    return {{"n", fighter.name},
            {"hp", fighter.hp},
            {"side", fighter.side},
            {"pos", fighter.pos},
            {"rId", fighter.rId},
            {"uId", fighter.uId},
            {"ut", fighter.ut},
            {"j", fighter.job},
            {"sex", fighter.sex},
            {"level", fighter.level},
            {"spd", (fighter.interval + 0.5) / 100.0},
            {"power", fighter.power}};
}

void to_json(nlohmann::json& out, const Battle& battle) {
    out = {{"id", battle.id_},         {"seed", battle.seed_},         {"draws", battle.draws_},
           {"mode", battle.mode_},     {"roundId", battle.roundId_},   {"winner", battle.winner_},
           {"queued", battle.queued_}, {"fighters", battle.fighters_}, {"rounds", battle.rounds_},
           {"actors", battle.actors_}};
}

void from_json(const nlohmann::json& in, Battle& battle) {
    in.at("id").get_to(battle.id_);
    in.at("seed").get_to(battle.seed_);
    in.at("draws").get_to(battle.draws_);
    in.at("mode").get_to(battle.mode_);
    in.at("roundId").get_to(battle.roundId_);
    in.at("winner").get_to(battle.winner_);
    in.at("queued").get_to(battle.queued_);
    in.at("fighters").get_to(battle.fighters_);
    in.at("rounds").get_to(battle.rounds_);
    battle.actors_ = in.at("actors");
}
