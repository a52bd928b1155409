/*
 * Copies the enter-game reply into the shared role and hero records, and stores and searches the
 * heroes of the older model. `parseRoleData` opens an entry through `startEntry` and then fills
 * `RoleData`; `parseHoleData` fills `HeroDataNew` and `equipeDownDic` from the same equipment ids.
 * The older heroes live in `heroDic_`: `addHeroData` puts them in, `removeHeroById` takes them
 * out, and a lookup by hero id goes straight to the map. The other searches walk the list that
 * `heroes()` builds, so they cost a pass over all heroes.
 */
#include "HeroManager.h"

#include "framework/utils/Debug.h"
#include "game/data/Role/HeroData.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/SkillManager.h"
#include "platform/core/Runtime.h"

namespace {

using R = ReplyReader;

}  // namespace

HeroManager& HeroManager::inst() { return Runtime::current().single<HeroManager>(); }

void HeroManager::parseRoleData(const Value& value) {
    const Value& r = R::object(value, "roleData");
    // Must run before any field is copied: it compares the reply's role id with the one still in
    // `RoleData`, which is overwritten further down. It also runs when the account part is
    // missing.
    startEntry(r);
    if (r.isNone()) return;
    RoleData& role = RoleData::inst();
    role.account = R::text(r["account"], R::NAME_CHARS, "the account");
    role.banned = r["banned"].toBool();
    role.bannedTime = R::number(r["bannedTime"], R::AMOUNT, "the ban time");
    role.setBindGold(R::number(r["bindGold"], R::COUNT, "the vouchers"));
    role.cityId = R::number(r["cityId"], R::COUNT, "the city");
    role.setGold(R::number(r["gold"], R::COUNT, "the ingots"));
    role.guideId = R::number(r["guideId"], R::COUNT, "the guide module");
    role.identity = R::number(r["identity"], R::AMOUNT, "the identity");
    role.lastChargeTime = R::number(r["lastChargeTime"], R::AMOUNT, "the last recharge");
    role.legionId = R::number(r["legionId"], R::COUNT, "the guild");
    role.legionJob = R::number(r["position"], R::COUNT, "the guild position");
    role.missionId = R::number(r["missionId"], R::COUNT, "the mission");
    role.areaMissionId = R::number(r["areaMissionId"], R::COUNT, "the elite mission");
    role.name = R::text(r["name"], R::NAME_CHARS, "the role's name");
    role.roleId = R::number(r["roleId"], R::COUNT, "the role");
    role.rookie = r["rookie"].toBool();
    role.sex = R::number(r["sex"], R::SEX, "the role's sex");
    role.setSilver(R::number(r["silver"], R::COUNT, "the silver"));
    role.setTotalCharge(R::number(r["totalCharge"], R::COUNT, "the recharges"));
    role.totalConsume = R::number(r["totalConsume"], R::COUNT, "the ingots spent");
    role.zombieCount = R::number(r["zombieCount"], R::COUNT, "the ghoul-palace runs");
    role.skillPoint = R::number(r["skillPoint"], R::COUNT, "the skill points");
    role.raidCount = R::number(r["raidCount"], R::COUNT, "the challenges");
    role.recordId = R::number(r["recordId"], R::COUNT, "the tribulation grade");
}

// What belongs to one entry starts afresh; what the world poll and the guild instance gave a previous role goes
// when another role comes in.
void HeroManager::startEntry(const Value& roleData) {
    // With role 5 in `RoleData`, a reply for role 7 gives true and one for role 5 gives false. A
    // missing part gives false too, so it counts as the same role.
    bool anotherRole = !roleData.isNone() && roleData["roleId"].toInt() != RoleData::inst().roleId;
    RoleData::inst().startEntry(anotherRole);
    UpdateData::inst().startEntry(anotherRole);
    SkillManager::inst().startEntry();
}

void HeroManager::parseHoleData(const Value& value) {
    const Value& h = R::object(value, "hero");
    if (h.isNone()) return;
    HeroDataNew& hero = HeroDataNew::inst();
    // Parts count from 1, so the keys run from "equipment1" to "equipment8". The id goes to both
    // `HeroDataNew` and `equipeDownDic`, which therefore agree after each reply.
    for (int part = 1; part <= EQUIPMENT_MAX; ++part) {
        std::int32_t id = R::number(h["equipment" + std::to_string(part)], R::COUNT, "a worn piece");
        hero.setEquipment(part, id);
        equipeDownDic[part] = id;
    }
    hero.setExperience(R::number(h["experience"], R::COUNT, "the experience"));
    hero.heroId = R::number(h["heroId"], R::COUNT, "the hero");
    hero.enterLevel(R::number(h["level"], R::COUNT, "the level"));
    hero.job = R::number(h["job"], R::JOB, "the job");
    for (int slot = 1; slot <= HeroDataNew::CARD_SLOTS; ++slot)
        hero.setCard(slot, R::number(h["card" + std::to_string(slot)], R::COUNT, "a card slot"));
}

std::optional<std::string> HeroManager::getJonName(std::int32_t job) {
    std::string name = HeroDataNew::getJobName(job);
    // `getJobName` answers an unknown id with an empty text; here that becomes an empty optional,
    // so a caller can't show a blank name by mistake.
    if (name.empty()) return std::nullopt;
    return name;
}

Ref<HeroData> HeroManager::addHeroData(const Value& info) {
    auto hero = make<HeroData>();
    std::int32_t cfgHeroId = info["cfgHeroId"].toInt();
    hero->cfg = ConfigManager::inst().getCFGById<CfgHero>(cfgHeroId);
    // A missing configuration row is only logged. The hero is still stored, with `cfg` null, so
    // code that reads `cfg` from a stored hero has to test it first.
    if (!hero->cfg) Debug::warn("hero {0} has no row {1}", this, info["heroId"].toInt(), cfgHeroId);
    hero->heroId = info["heroId"].toInt();
    // Keeps a companion from being found by `getRole`, which goes by this flag alone.
    hero->isRole = false;
    hero->setStar(info["star"].toInt());
    hero->pos = info["pos"].toInt();
    hero->enhances = {1, 0, 1, 0, 1, 0};
    hero->exp = 0;
    hero->gems.assign(HeroData::GEM_KINDS, 0);
    hero->addSkillList(info["skillList"]);
    hero->initEquip();
    heroDic_->setItem(hero->heroId, hero);
    return hero;
}

// The result speaks of the star only: going from star 3 to 4 gives true, while star 3 with new
// experience gives false. An unknown hero gives false as well, after a warning.
bool HeroManager::setHeroStarAndExp(const Value& info) {
    auto hero = getHeroById(info["heroId"].toInt());
    if (!hero) {
        Debug::warn("no hero {0}", this, info["heroId"].toInt());
        return false;
    }
    // Read before `setStar`, as the old value is gone afterwards.
    std::int32_t old = hero->star();
    hero->setStar(info["star"].toInt());
    hero->exp = info["experience"].toInt();
    return hero->star() != old;
}

// Builds a new list on each call, so a caller can change `heroDic_` while walking it. Entries that
// are not `HeroData` are left out.
std::vector<Ref<HeroData>> HeroManager::heroes() const {
    std::vector<Ref<HeroData>> all;
    for (const auto& item : heroDic_->toArrayCollection()->toArray())
        if (auto hero = item.as<HeroData>()) all.push_back(hero);
    return all;
}

// `match` is a plain function pointer, so the lambdas passed in can't capture anything; the value
// searched for travels through `wanted` instead. Gives an empty reference when no hero matches.
Ref<HeroData> HeroManager::first(bool (*match)(const HeroData&, std::int32_t), std::int32_t wanted) const {
    for (const auto& hero : heroes())
        if (match(*hero, wanted)) return hero;
    return {};
}

// Unlike `getPosHero`, returns all matches. That matters for position 0, which the heroes outside
// the formation share.
std::vector<Ref<HeroData>> HeroManager::getHeroByPos(std::int32_t pos) const {
    std::vector<Ref<HeroData>> found;
    for (const auto& hero : heroes())
        if (hero->pos == pos) found.push_back(hero);
    return found;
}

Ref<HeroData> HeroManager::getPosHero(std::int32_t pos) const {
    return first([](const HeroData& h, std::int32_t wanted) { return h.pos == wanted; }, pos);
}

Ref<HeroData> HeroManager::getPairPosHero(std::int32_t pairPos) const {
    return first([](const HeroData& h, std::int32_t wanted) { return h.pairPos == wanted; }, pairPos);
}

Ref<HeroData> HeroManager::getCfgHeroIdHero(std::int32_t cfgHeroId) const {
    // The test of `cfg` comes first because `addHeroData` also stores heroes without a
    // configuration row.
    return first([](const HeroData& h, std::int32_t wanted) { return h.cfg && h.cfg->cfgHeroId == wanted; }, cfgHeroId);
}

// Gives an empty reference for an unknown id; `setHeroStarAndExp` and `removeHeroById` rely on
// that for their warnings.
Ref<HeroData> HeroManager::getHeroById(std::int32_t heroId) const { return heroDic_->getItem(heroId).as<HeroData>(); }

Ref<HeroData> HeroManager::getRole() const {
    // The flag alone decides, so the 0 passed as `wanted` is ignored.
    return first([](const HeroData& h, std::int32_t) { return h.isRole; }, 0);
}

std::string HeroManager::getHeroName(std::int32_t equipId) const {
    // `getNameByEquipId` serves as a yes-or-no test here: does this hero wear the piece?
    auto wearer = first([](const HeroData& h, std::int32_t wanted) { return h.getNameByEquipId(wanted); }, equipId);
    if (!wearer) return {};
    // The hero's own name wins, and the configured name stands in when it is empty. With neither,
    // the result is the empty text, the same as for a piece nobody wears.
    if (!wearer->name.empty() || !wearer->cfg) return wearer->name;
    return wearer->cfg->name;
}

std::vector<Ref<HeroData>> HeroManager::getHeroNoPairNoPosCanUp() const {
    std::vector<Ref<HeroData>> found;
    for (const auto& hero : heroes())
        if (hero->pos == 0 && hero->pairPos == 0) found.push_back(hero);
    return found;
}

std::vector<Ref<HeroData>> HeroManager::getHeroNoPairNoPosNotUp() const { return getHeroNoPairNoPosCanUp(); }

void HeroManager::removeHeroById(std::int32_t heroId) {
    auto hero = getHeroById(heroId);
    if (!hero) {
        Debug::warn("no hero {0}", this, heroId);
        return;
    }
    // The pieces are reached through the hero, so their worn flags are cleared before the hero
    // leaves the map. `equips` may be null, in which case there is nothing to clear.
    if (hero->equips)
        for (const auto& item : hero->equips->toArray())
            if (auto piece = item.as<EquipmentDataSSS>()) piece->isEquiped = false;
    heroDic_->removeItem(heroId);
}

// An id that matches no hero does nothing and, unlike in `removeHeroById`, logs no warning.
void HeroManager::setHeroNeedCount(std::int32_t heroId) {
    for (const auto& hero : heroes())
        if (heroId == 0 || hero->heroId == heroId) hero->changeEvent();
}
