/*
 * Builds the units of both sides of a battle from table rows and the player's state. The hero
 * starts from the attributes of its job, level and worn pieces, and the bonuses of passed grades
 * are added to those sums. A monster is read from a single row, whose life, attack and defence are
 * multiplied by one factor made of level and ratio. Both sides turn speed into a turn interval by
 * the same rule and have at least 1 life.
 */
#include "Fighters.h"

#include <algorithm>
#include <cmath>

#include "Attributes.h"
#include "Inventory.h"
#include "Tables.h"

namespace fighters {
namespace {
// Speed s gives a turn every 10000 / s hundredths: speed 100 acts once a time unit.
constexpr double SPEED_SCALE = 10000;
// A monster's blows vary this much either way.
constexpr double MONSTER_SPREAD = 0.1;
// Monsters of a level grow as a hero of that level does: by a share of the level to this power.
constexpr double LEVEL_POWER = 1.9;
constexpr double LEVEL_SHARE = 0.1;
constexpr int ACTIVE = 1;
constexpr long long START_POWER = 1;
constexpr int HERO_KIND = 1;
constexpr int MONSTER_KIND = 2;
constexpr int CHIEF_KIND = 3;
constexpr int BOSS_KIND = 4;
constexpr int CHIEF = 2;
constexpr int BOSS = 4;
enum Code { LIFE = 1, ATTACK1, ATTACK2, ATTACK3, DEFEND1, DEFEND2, HIT, DODGE1, DODGE2, SPEED };

// Dividing by 1 + LEVEL_SHARE makes level 1 the unit: (1 + 0.1) / 1.1 = 1, while level 10 gives
// about 8.1. Levels below 1 count as 1.
double levelGrowth(int level) {
    return (1 + LEVEL_SHARE * std::pow(std::max(1, level), LEVEL_POWER)) / (1 + LEVEL_SHARE);
}

// Speed 300 gives 33. Speeds under 1 count as 1, which caps the interval at 10000, and a speed so
// high that the quotient rounds to 0 still gives 1.
int intervalOf(double speed) { return std::max(1, static_cast<int>(std::lround(SPEED_SCALE / std::max(1.0, speed)))); }

// Each grade passed adds its first bonus; an attack bonus goes to the attack of the hero's own job.
void addGrades(const Tables& tables, long long reached, Fighter& hero) {
    for (const auto& grade : tables.rows("cfg_grade")) {
        // The rows may stand in any order, as each is compared on its own; the grade equal to
        // `reached` counts as passed.
        if (whole(grade, "recordId") > reached) continue;
        const auto& types = grade.value("effectType", nlohmann::json::array());
        const auto& values = grade.value("effectValue", nlohmann::json::array());
        if (types.empty() || values.empty() || !types[0].is_number() || !values[0].is_number()) continue;
        // Fractions are cut off, not rounded: a bonus of 12.7 adds 12.
        auto value = static_cast<long long>(values[0].get<double>());
        switch (types[0].get<int>()) {
            case LIFE: hero.maxHp += value; break;
            case ATTACK1:
            case ATTACK2:
            case ATTACK3:
                hero.attackMin += value;
                hero.attackMax += value;
                break;
            case DEFEND1: hero.defend1 += value; break;
            case DEFEND2: hero.defend2 += value; break;
            default: break;
        }
    }
}

std::vector<KnownSkill> activeSkills(const Tables& tables, Inventory& inventory) {
    std::vector<std::pair<long long, KnownSkill>> set;
    for (const auto& known : inventory.skills()) {
        long long idx = whole(known, "idx"), id = whole(known, "cfgSkillId");
        const auto* row = tables.row("cfg_skill", "cfgSkillId", id);
        // An idx of 0 marks a skill that is known but not set. Skills without a table row and
        // those of another type are left out too.
        if (idx == 0 || !row || whole(*row, "skillType") != ACTIVE) continue;
        set.push_back({idx, {int(id), int(std::max(1LL, whole(known, "level")))}});
    }
    // Only idx is compared, so skills sharing one keep the order in which the inventory lists
    // them.
    std::stable_sort(set.begin(), set.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KnownSkill> skills;
    for (const auto& entry : set) skills.push_back(entry.second);
    return skills;
}
}  // namespace

Fighter hero(const Tables& tables, nlohmann::json& game, long long hp) {
    Inventory inventory(game, tables);
    auto shown = Attributes::of(tables, inventory.job(), inventory.level(), inventory.worn()).shown();
    const auto& role = inventory.role();
    int attackType = 1;
    // The type picks which of the numbered attributes is read, so it is held to 1 to 3; type 2
    // reads heroMinAttack2 and heroMaxAttack2. A job without a row keeps type 1.
    if (const auto* job = tables.row("cfg_job", "cfgJobId", inventory.job()))
        attackType = int(std::clamp(whole(*job, "attackType"), 1LL, 3LL));
    std::string n = std::to_string(attackType);

    Fighter hero;
    hero.uId = 1;
    hero.side = Battle::LEFT;
    hero.pos = 1;
    hero.ut = HERO_KIND;
    hero.job = inventory.job();
    hero.sex = int(whole(role, "sex"));
    hero.level = inventory.level();
    hero.rId = whole(role, "roleId");
    hero.name = role.value("name", "");
    hero.maxHp = whole(shown, "heroHp");
    hero.attackMin = whole(shown, ("heroMinAttack" + n).c_str());
    // The upper bound is lifted to the lower one when the attributes give less, so the range is
    // not reversed.
    hero.attackMax = std::max(hero.attackMin, whole(shown, ("heroMaxAttack" + n).c_str()));
    hero.attackKind = attackType == 1 ? 1 : 2;
    // The middle of the range in whole numbers: 11 and 14 give 12.
    hero.defend1 = (whole(shown, "heroMinDefend1") + whole(shown, "heroMaxDefend1")) / 2;
    hero.defend2 = (whole(shown, "heroMinDefend2") + whole(shown, "heroMaxDefend2")) / 2;
    hero.hit = number(shown, "herohit");
    hero.dodge1 = number(shown, "heroDodge1");
    hero.dodge2 = number(shown, "heroDodge2");
    hero.interval = intervalOf(number(shown, "heroSpeed"));
    hero.power = int(START_POWER);
    hero.skills = activeSkills(tables, inventory);
    // The grades add to life, attack and defence, so those must be filled in before this. Life is
    // bounded only afterwards, so that the hp brought in is measured against the full life with
    // its bonuses.
    addGrades(tables, whole(role, "recordId"), hero);
    hero.maxHp = std::max(1LL, hero.maxHp);
    // An hp of 0 enters the fight as 1, and one above the full life is cut to it.
    hero.hp = hp < 0 ? hero.maxHp : std::clamp(hp, 1LL, hero.maxHp);
    return hero;
}

bool monster(const Tables& tables, long long cfgMonsterId, double ratio, int level, int uId, int pos, Fighter& out) {
    const auto* row = tables.row("cfg_monster", "cfgMonsterId", cfgMonsterId);
    if (!row) return false;
    level = std::max(level, int(whole(*row, "level")));
    double factor = ratio * levelGrowth(level);
    // Each figure is scaled and rounded once: 75 at level 1 with ratio 1.5 gives 113.
    auto grown = [&](double value) { return static_cast<long long>(std::llround(value * factor)); };
    // Only the strongest of the three attacks is used, whatever the monster's attackType.
    double attack = std::max({number(*row, "attack1"), number(*row, "attack2"), number(*row, "attack3")});
    long long type = whole(*row, "type");

    // Whatever `out` held is wiped here; when the row is missing it is left untouched.
    out = Fighter{};
    out.uId = uId;
    out.side = Battle::RIGHT;
    out.pos = pos;
    out.ut = type == BOSS ? BOSS_KIND : type == CHIEF ? CHIEF_KIND : MONSTER_KIND;
    out.level = level;
    out.rId = cfgMonsterId;
    out.name = row->value("name", "");
    out.maxHp = std::max(1LL, grown(number(*row, "hp")));
    out.hp = out.maxHp;
    // With a factor of 1, an attack of 200 ranges from 180 to 220.
    out.attackMin = grown(attack * (1 - MONSTER_SPREAD));
    out.attackMax = grown(attack * (1 + MONSTER_SPREAD));
    // Whoever strikes from afar strikes with spells.
    out.attackKind = whole(*row, "attackType") == 1 ? 1 : 2;
    out.defend1 = grown(number(*row, "defend1"));
    out.defend2 = grown(number(*row, "defend2"));
    // Hit, dodge and speed are taken as the row has them; neither level nor ratio changes them.
    out.hit = number(*row, "hit");
    out.dodge1 = number(*row, "dodge1");
    out.dodge2 = number(*row, "dodge2");
    out.interval = intervalOf(number(*row, "speed"));
    // A skill1 of 0 means no skill, and a missing or zero skill level counts as 1.
    if (long long skill = whole(*row, "skill1"))
        out.skills.push_back({int(skill), int(std::max(1LL, whole(*row, "skillLevel1")))});
    return true;
}
}  // namespace fighters
