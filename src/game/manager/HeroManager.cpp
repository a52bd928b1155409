#include "HeroManager.h"

#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/SkillManager.h"
#include "platform/core/Runtime.h"

namespace {

std::string textOf(const Value& value) { return value.isNone() ? std::string() : value.toText(); }

}  // namespace

HeroManager& HeroManager::inst() { return Runtime::current().single<HeroManager>(); }

void HeroManager::parseRoleData(const Value& r) {
    startEntry(r);
    if (r.isNone()) return;
    RoleData& role = RoleData::inst();
    role.account = textOf(r["account"]);
    role.banned = r["banned"].toBool();
    role.bannedTime = r["bannedTime"].toInt();
    role.setBindGold(r["bindGold"].toInt());
    role.cityId = r["cityId"].toInt();
    role.setGold(r["gold"].toInt());
    role.guideId = r["guideId"].toInt();
    role.identity = r["identity"].toInt();
    role.lastChargeTime = r["lastChargeTime"].toInt();
    role.legionId = r["legionId"].toInt();
    role.legionJob = r["position"].toInt();
    role.missionId = r["missionId"].toInt();
    role.areaMissionId = r["areaMissionId"].toInt();
    role.name = textOf(r["name"]);
    role.roleId = r["roleId"].toInt();
    role.rookie = r["rookie"].toBool();
    role.sex = r["sex"].toInt();
    role.setSilver(r["silver"].toInt());
    role.setTotalCharge(r["totalCharge"].toInt());
    role.totalConsume = r["totalConsume"].toInt();
    role.zombieCount = r["zombieCount"].toInt();
    role.skillPoint = r["skillPoint"].toInt();
    role.raidCount = r["raidCount"].toInt();
    role.recordId = r["recordId"].toInt();
}

// What belongs to one entry starts afresh; what the world poll and the guild instance gave a previous role goes
// when another role comes in.
void HeroManager::startEntry(const Value& roleData) {
    bool anotherRole = !roleData.isNone() && roleData["roleId"].toInt() != RoleData::inst().roleId;
    RoleData::inst().startEntry(anotherRole);
    UpdateData::inst().startEntry(anotherRole);
    SkillManager::inst().startEntry();
}

void HeroManager::parseHoleData(const Value& h) {
    if (h.isNone()) return;
    HeroDataNew& hero = HeroDataNew::inst();
    for (int part = 1; part <= EQUIPMENT_MAX; ++part) {
        std::int32_t id = h["equipment" + std::to_string(part)].toInt();
        hero.setEquipment(part, id);
        equipeDownDic[part] = id;
    }
    hero.setExperience(h["experience"].toInt());
    hero.heroId = h["heroId"].toInt();
    hero.enterLevel(h["level"].toInt());
    hero.job = h["job"].toInt();
    for (int slot = 1; slot <= HeroDataNew::CARD_SLOTS; ++slot)
        hero.setCard(slot, h["card" + std::to_string(slot)].toInt());
}

std::optional<std::string> HeroManager::getJonName(std::int32_t job) {
    std::string name = HeroDataNew::getJobName(job);
    if (name.empty()) return std::nullopt;
    return name;
}
