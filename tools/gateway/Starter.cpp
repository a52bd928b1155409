#include "Starter.h"

#include "Attributes.h"
#include "Inventory.h"

namespace starter {
namespace {
constexpr long long YUANBAO = 200;
constexpr long long BOUND_YUANBAO = 50;
constexpr long long SILVER = 5000;
constexpr long long FIRST_ID = 1;

struct Kept {
    long long cfgId;
    long long amount;
};
// Enough iron, a charm and fragments for the forge guide to strengthen a piece and put a sword together.
const Kept ITEMS[] = {{10001, 5}, {10012, 2}, {10010, 1}, {10009, 1}, {10008, 1}, {10017, 4}, {10007, 1}, {10006, 5}};
// A sword and a breastplate of one suit, and a silver ring, none of them worn yet.
const long long PIECES[] = {3001, 3002, 3502};
// A new hero fights with the first skills of its job already set, in their order.
constexpr std::size_t FIRST_SKILLS = 2;
constexpr int ACTIVE = 1;

nlohmann::json role(const Hero& hero) {
    nlohmann::json role = {{"roleId", hero.roleId}, {"account", hero.account},   {"name", hero.name}, {"sex", hero.sex},
                           {"gold", YUANBAO},       {"bindGold", BOUND_YUANBAO}, {"silver", SILVER},  {"rookie", true}};
    for (const char* zero : {"banned", "bannedTime", "cityId", "guideId", "identity", "lastChargeTime", "legionId",
                             "position", "missionId", "areaMissionId", "totalCharge", "totalConsume", "vipLevel",
                             "zombieCount", "skillPoint", "raidCount", "recordId"})
        role[zero] = 0;
    role["banned"] = false;
    return role;
}

nlohmann::json firstSkills(const Tables& tables, int job) {
    nlohmann::json skills = nlohmann::json::array();
    for (const auto& row : tables.rows("cfg_skill")) {
        if (skills.size() == FIRST_SKILLS) break;
        if (row.value("job", 0) != job || row.value("skillType", 0) != ACTIVE) continue;
        skills.push_back({{"cfgSkillId", row["cfgSkillId"]}, {"idx", skills.size() + 1}, {"level", 1}});
    }
    return skills;
}
}  // namespace

nlohmann::json game(const Tables& tables, const Hero& hero, std::mt19937& random) {
    nlohmann::json record = {{"heroId", hero.roleId}, {"job", hero.job}, {"level", 1}, {"experience", 0}};
    for (int part = 1; part <= Inventory::PARTS; ++part) record["equipment" + std::to_string(part)] = 0;
    for (int slot = 1; slot <= 4; ++slot) record["card" + std::to_string(slot)] = 0;
    record["hp"] = Attributes::of(tables, hero.job, 1, {}).health;

    long long id = FIRST_ID;
    nlohmann::json items = nlohmann::json::array(), pieces = nlohmann::json::array();
    for (const auto& kept : ITEMS)
        items.push_back({{"itemId", id++}, {"cfgItemId", kept.cfgId}, {"amount", kept.amount}, {"isBand", false}});
    for (long long cfgId : PIECES) pieces.push_back(Inventory::makePiece(tables, cfgId, id++, random));
    return {{"roleData", role(hero)},
            {"hero", record},
            {"itemData", {{"items", items}}},
            {"equipmentData", {{"equipments", pieces}}},
            {"cardData", {{"cards", nlohmann::json::array()}}},
            {"skills", firstSkills(tables, hero.job)}};
}
}  // namespace starter
