/*
 * Turns a server hero object into slots of equipment, gems and skills, and counts the hero's
 * battle numbers from them. Reading replaces those slots and marks the kept abilities as out of
 * date. The next read through ability() then runs countAbility, which starts afresh from the
 * talent bonuses and applies its steps in a fixed order. For a hero in the formation, the shares
 * of the heroes beside it and a bond are put on top at each call and are not kept. Ignoring
 * defence and parrying bypass the kept abilities and come straight from the gem counts.
 */
#include "HeroData.h"

#include <cmath>

#include "RoleDataN.h"
#include "framework/utils/Debug.h"
#include "game/data/cfg/CfgGemMastery.h"
#include "game/data/cfg/CfgPair.h"
#include "game/data/cfg/CfgSkill.h"
#include "game/data/cfg/CountUtil.h"
#include "game/events/EventManager.h"
#include "game/events/UpDataEvent.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EquipmentManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/TalentManager.h"

namespace {

// Each star adds a tenth to the base abilities.
constexpr double STAR_FACTOR = 0.1;
// Gems and their masteries grow a little faster than their count.
constexpr double GEM_POWER = 1.8;
constexpr double GEM_RATE = 0.002;
// Gem kinds behind ignoring defence and parrying.
constexpr int IGNORE_GEM = 2, PARRY_GEM = 1;
// The passive skill slots of the own hero and of a companion.
constexpr std::array<int, 2> ROLE_PASSIVES = {5, 6}, HERO_PASSIVES = {1, 2};
constexpr int USE_SKILL_SLOTS = 4;
// A hero beside the formation lends this share of each base ability to the heroes in it.
constexpr int PAIR_PLACES = 5;
constexpr double PAIR_SHARE = 0.2;
constexpr std::int32_t PAIR_HP = 1, PAIR_ATTACK = 2, PAIR_DEFENCE = 3;
// A star's start of experience by quality 1 to 3.
constexpr std::array<std::int32_t, 3> QUALITY_START_EXP = {10, 60, 180};
// Masteries 1 to 3 each keep a level and its experience.
constexpr int MASTERIES = 3;
// The attribute list's types.
constexpr std::int32_t LIST_HP = 1, LIST_ATTACK = 2, LIST_DEFENCE = 3;

// A value that is no number or is zero leaves the field as it was, so a reply without these
// growths does not wipe the ones read earlier.
void setIfGiven(double& field, const Value& value) {
    if (double given = value.toNumber(); !std::isnan(given) && given != 0) field = given;
}

// The whole-number part, safe for abilities a row without its numbers left unknown.
std::int32_t whole(double n) { return Value(n).toInt(); }

// Table types become slots by taking off 1, so type 0 gives -1 and is refused here. Without the
// check the cast to an unsigned index would reach far outside the abilities.
bool validSlot(int slot) { return slot >= 0 && slot < HeroData::ABILITY_SLOTS; }

}  // namespace

// Every part gets a placeholder, so later code can replace the item at part - 1 without asking
// whether the place exists.
void HeroData::initEquip() {
    equips = make<ArrayCollection>();
    for (int part = 1; part <= EQUIP_SLOTS; ++part) equips->addItem(make<EmptyEquipSlot>(part));
}

// readHero has to come first, since it loads the row whose name is set below. isRole must be
// settled before the skills are read, because it chooses between six slots and three: id 99 is the
// own hero, id 100 a companion.
void HeroData::parseHeroData(const Value& info) {
    readHero(info);
    isRole = info["cfgHeroId"].toInt() < FIRST_COMPANION_ID;
    if (isRole) {
        RoleDataN::inst().hero = Ref<HeroData>(this);
        if (cfg) cfg->name = RoleDataN::inst().name();
    }
    readEquips(info);
    readSkills(info["skillList"], isRole ? ROLE_SKILL_SLOTS : HERO_SKILL_SLOTS);
}

// Unlike parseHeroData, this leaves the player record and the table row's name alone: only this
// object's name is set.
void HeroData::lookHeroData(const Value& info, const std::string& playerName) {
    readHero(info);
    if (info["cfgHeroId"].toInt() >= FIRST_COMPANION_ID)
        name = cfg ? cfg->name : std::string();
    else
        name = playerName;
    readEquips(info);
    readSkills(info["skillList"], isRole ? ROLE_SKILL_SLOTS : HERO_SKILL_SLOTS);
}

void HeroData::readHero(const Value& info) {
    setIfGiven(attackAdd, info["attackAdd"]);
    setIfGiven(hpAdd, info["hpAdd"]);
    setIfGiven(defenceAdd, info["defendAdd"]);
    for (const auto& attribute : info["attributeList"].items()) {
        double value = attribute["attributeValue"].toNumber();
        // Entries are assigned, not summed, so of two entries with the same type the later one
        // stands.
        switch (attribute["attributeType"].toInt()) {
            case LIST_HP: lhpAdd = value; break;
            case LIST_ATTACK: lattackAdd = value; break;
            case LIST_DEFENCE: ldefenceAdd = value; break;
            default: break;
        }
    }
    for (int mastery = 1; mastery <= MASTERIES; ++mastery) {
        std::string n = std::to_string(mastery);
        // Level and experience alternate: mastery 2 keeps its level at index 2 and its experience
        // at index 3.
        enhances[std::size_t(2 * (mastery - 1))] = info["masteryLevel" + n].toInt();
        enhances[std::size_t(2 * (mastery - 1) + 1)] = info["masteryExp" + n].toInt();
    }
    std::int32_t cfgHeroId = info["cfgHeroId"].toInt();
    cfg = ConfigManager::inst().getCFGById<CfgHero>(cfgHeroId);
    if (!cfg) Debug::warn("hero {0} has no row {1}", this, info["heroId"].toInt(), cfgHeroId);
    heroId = info["heroId"].toInt();
    pos = info["pos"].toInt();
    // Unlike pos, a place of 0 is not taken over here: the earlier pairPos stays.
    if (std::int32_t given = info["pairPos"].toInt(); given != 0) pairPos = given;
    setStar(info["star"].toInt());
    exp = info["experience"].toInt();
    // setStar marks the abilities only when the star differs. The row or the growths may have
    // changed under the same star, so they are marked here in any case.
    changeEvent();
}

// The slots are rebuilt first, so a piece the reply no longer names disappears. A part with id 0,
// or with an id the manager does not find, keeps its placeholder.
void HeroData::readEquips(const Value& info) {
    initEquip();
    for (int part = 1; part <= EQUIP_SLOTS; ++part) {
        std::int32_t id = info["equipment" + std::to_string(part)].toInt();
        if (id == 0) continue;
        if (auto piece = EquipmentManager::inst().getEquipById(id)) equips->replaceItemAt(piece, part - 1);
    }
    // Cleared so that a second reading again ends with exactly six counts, kind k at k - 1, where
    // gemCount looks for it.
    gems.clear();
    for (int kind = 1; kind <= GEM_KINDS; ++kind) gems.push_back(info["gem" + std::to_string(kind)].toInt());
}

// Each slot gets an object even when the list has no entry for it; that one simply has no row. So
// slot n sits at position n - 1, which getSkills and getUseSkills rely on when they cut the list
// by position. The first entry with a matching index wins.
void HeroData::readSkills(const Value& list, int slots) {
    skills_ = make<ArrayCollection>();
    for (int index = 1; index <= slots; ++index) {
        auto slot = make<SkillData>();
        slot->index = index;
        for (const auto& entry : list.items()) {
            if (entry["idx"].toInt() != index) continue;
            slot->cfg = ConfigManager::inst().getCFGById<CfgSkill>(entry["cfgSkillId"].toInt());
            slot->setLevel(entry["level"].toInt());
            slot->isUse = entry["isDefault"].toBool();
            break;
        }
        skills_->addItem(slot);
    }
    // Passive skills multiply abilities, so a new skill list makes the counted ones stale.
    changeEvent();
}

void HeroData::addSkillList(const Value& list) { readSkills(list, HERO_SKILL_SLOTS); }

// The slot object is changed in place, so collections that already hold it see the new skill.
// Emptying takes away only the row; level and isUse stay, and countAbility passes over a slot
// without a row.
void HeroData::updateSkill(bool add, std::int32_t cfgSkillId, std::int32_t index) {
    changeEvent();
    auto slot = skillAt(index);
    if (!slot) {
        Debug::warn("hero {0} has no skill slot {1}", this, heroId, index);
        return;
    }
    if (add) {
        slot->cfg = ConfigManager::inst().getCFGById<CfgSkill>(cfgSkillId);
        slot->setLevel(1);
    } else {
        slot->cfg = {};
    }
    UpDataEvent changed(UpDataEvent::UPDATA_SKILL);
    changed.item = slot;
    EventManager::instance().dispatch(changed);
}

Ref<SkillData> HeroData::skillAt(int index) const {
    if (!skills_) return {};
    for (const auto& item : skills_->toArray())
        if (auto slot = item.as<SkillData>(); slot && slot->index == index) return slot;
    return {};
}

void HeroData::replaceEquipment(const Ref<EquipmentDataSSS>& equip) {
    if (!equip || !equip->cfg || !equips) return;
    // The row's buyType is the slot number, 1 to 6, and the collection counts from 0, so part 3
    // lies at position 2.
    int part = equip->cfg->buyType;
    if (part < 1 || part > EQUIP_SLOTS) {
        Debug::warn("equipment {0} names no slot ({1})", this, equip->equipId, part);
        return;
    }
    // The place may hold a placeholder, which has no flag to clear; the cast sorts that case out.
    // This must happen before the replacement, while the old piece can still be reached.
    if (auto worn = equips->getItemAt(part - 1).as<EquipmentDataSSS>()) worn->isEquiped = false;
    equips->replaceItemAt(equip, part - 1);
    setNeedCount(true);
}

void HeroData::removeEquipment(int part) {
    if (!equips || part < 1 || part > EQUIP_SLOTS) {
        Debug::warn("hero {0} has no equipment slot {1}", this, heroId, part);
        return;
    }
    equips->replaceItemAt(make<EmptyEquipSlot>(part), part - 1);
    changeEvent();
}

bool HeroData::getNameByEquipId(std::int32_t equipId) const {
    if (!equips) return false;
    for (const auto& item : equips->toArray())
        if (auto piece = item.as<EquipmentDataSSS>(); piece && piece->equipId == equipId) return true;
    return false;
}

// The own hero gets a new list, but a companion gets the stored collection itself, so a caller
// that alters it alters the hero.
Ref<ArrayCollection> HeroData::getSkills() const {
    if (!isRole) return getAllSkills();
    auto usable = make<ArrayCollection>();
    if (!skills_) return usable;
    auto all = skills_->toArray();
    for (std::size_t i = 0; i < all.size() && i < ROLE_SKILL_SLOTS; ++i) {
        auto slot = all[i].as<SkillData>();
        // Slots without a skill stay in the list, as do skills whose buff is 0. Only a buff skill
        // has to be in use to pass.
        if (slot && (slot->isUse || !slot->cfg || slot->cfg->buff == 0)) usable->addItem(slot);
    }
    return usable;
}

Ref<ArrayCollection> HeroData::getAllSkills() const { return skills_ ? skills_ : make<ArrayCollection>(); }

Ref<ArrayCollection> HeroData::getUseSkills() const {
    auto first = make<ArrayCollection>();
    if (!skills_) return first;
    auto all = skills_->toArray();
    for (std::size_t i = 0; i < all.size() && i < USE_SKILL_SLOTS; ++i) first->addItem(all[i]);
    return first;
}

// The vector is overwritten from the talent bonuses at the start, so counting twice does not add
// twice. The order matters: passives multiply what is there when they run, which is talents and
// base values, while equipment and gems come later and stay unscaled.
void HeroData::countAbility(std::int32_t level) {
    if (level == -1) level = RoleDataN::inst().level();
    abilitys = TalentManager::inst().adds();
    needCount_ = false;
    if (!cfg) {
        Debug::warn("hero {0} has no row: its abilities are the bonuses alone", this, heroId);
        return;
    }
    double factor = 1 + star_ * STAR_FACTOR;
    // At level 1 only the initial value counts. With hpInit 100, hpGrow 20, hpAdd 5, level 11 and
    // star 3 this adds (100 + 25 × 10) × 1.3 = 455. The star factor does not touch the talent
    // bonus already in the slot.
    abilitys[HP_SLOT] += (cfg->hpInit + (cfg->hpGrow + hpAdd) * (level - 1)) * factor;
    abilitys[ATTACK_SLOT] += (cfg->atkInit + (cfg->atkGrow + attackAdd) * (level - 1)) * factor;
    abilitys[DEFENCE_SLOT] += (cfg->defInit + (cfg->defGrow + defenceAdd) * (level - 1)) * factor;

    for (int index : isRole ? ROLE_PASSIVES : HERO_PASSIVES) {
        auto slot = skillAt(index);
        if (!slot || !slot->cfg || slot->cfg->effectType == 0) continue;
        int target = slot->cfg->effectType - 1;
        if (!validSlot(target)) continue;
        // An effect of 0.1 that grows by 0.02 gives 0.1 + 0.02 × 2 + 1 = 1.14 at skill level 3.
        // Two passives aimed at the same ability multiply each other.
        double rate = slot->cfg->effectValue + slot->cfg->effectValueGrow * (slot->level() - 1) + 1;
        abilitys[std::size_t(target)] *= rate;
    }

    // Added after the passives, so none of them scales the row's speed; level and star play no
    // part in it either.
    abilitys[SPEED_SLOT] += cfg->attackSpeedInit;

    // For types 1 to 3 the piece's buyType doubles as the ability type: life, attack, defence.
    // Pieces of types 4 to 6 add nothing here.
    if (equips)
        for (const auto& item : equips->toArray())
            if (auto piece = item.as<EquipmentDataSSS>(); piece && piece->cfg)
                if (int target = piece->cfg->buyType - 1; target >= HP_SLOT && target <= DEFENCE_SLOT)
                    abilitys[std::size_t(target)] += piece->value();

    for (int kind = 1; kind <= GEM_KINDS; ++kind) {
        double count = gemCount(kind);
        // Skipping kinds the hero does not carry also keeps the warning below for gems that really
        // lack a row.
        if (count == 0) continue;
        auto mastery = ConfigManager::inst().getCFGById<CfgGemMastery>(kind);
        if (!mastery) {
            Debug::warn("gem kind {0} has no mastery row", this, kind);
            continue;
        }
        double grown = std::pow(count, GEM_POWER);
        // Ten gems give 10^1.8, about 63.1; with an addValue1 of 0.5 that is 31.5, rounded up to
        // 32. The two effects are rounded separately, and a type of 0 adds nothing.
        if (int t = mastery->addType1 - 1; validSlot(t))
            abilitys[std::size_t(t)] += std::ceil(mastery->addValue1 * grown);
        if (int t = mastery->addType2 - 1; validSlot(t))
            abilitys[std::size_t(t)] += std::ceil(mastery->addValue2 * grown);
    }
}

std::int32_t HeroData::gemCount(int kind) const {
    return kind >= 1 && kind <= int(gems.size()) ? gems[std::size_t(kind - 1)] : 0;
}

// Besides setting the flag, as changeEvent does, this notifies watchers of needCount, even when
// the flag already had that value.
void HeroData::setNeedCount(bool value) {
    needCount_ = value;
    notify("needCount", Value(nullptr), value);
}

// Both comparisons need the old star, so it is stored last; checkOpen runs while star_ still holds
// the old one.
void HeroData::setStar(std::int32_t value) {
    if (isRole && value != star_) TalentManager::inst().checkOpen();
    if (value != star_) changeEvent();
    star_ = value;
}

// The size test covers a hero never counted. The slot itself is not checked, so callers must pass
// 0 to 11.
double HeroData::ability(int slot) {
    if (needCount_ || abilitys.size() != ABILITY_SLOTS) countAbility();
    return abilitys[std::size_t(slot)];
}

std::int32_t HeroData::hp() { return pos > 0 ? formationValue(HP_SLOT, PAIR_HP) : whole(ability(HP_SLOT)); }

std::int32_t HeroData::attack() {
    return pos > 0 ? formationValue(ATTACK_SLOT, PAIR_ATTACK) : whole(ability(ATTACK_SLOT));
}

std::int32_t HeroData::defense() {
    return pos > 0 ? formationValue(DEFENCE_SLOT, PAIR_DEFENCE) : whole(ability(DEFENCE_SLOT));
}

// A hero in the formation gains a share of each hero beside it, and the first bond it has with a hero that
// fights alongside. The heroes beside lend their own base value, so no two heroes count each other in circles.
std::int32_t HeroData::formationValue(int slot, std::int32_t pairType) {
    // Each share loses its fraction before it is summed. With an own value of 1000, one hero
    // beside at 458 and a bond of 0.1: 0.2 × 458 = 91.6 lends 91, and 1091 × 1.1 = 1200.1 gives
    // 1200.
    double sum = whole(ability(slot));
    for (int place = 1; place <= PAIR_PLACES; ++place)
        if (auto beside = HeroManager::inst().getPairPosHero(place))
            sum += whole(PAIR_SHARE * whole(beside->ability(slot)));
    return whole(sum * (1 + pairBonus(pairType)));
}

// The bonds are this hero's rows of the pair table, in table order.
double HeroData::pairBonus(std::int32_t pairType) const {
    if (!cfg) return 0;
    for (const auto& pair : ConfigManager::inst().getCFGCache<CfgPair>()) {
        if (pair->cfgHeroId1 != cfg->cfgHeroId || pair->type != pairType) continue;
        auto other = HeroManager::inst().getCfgHeroIdHero(pair->cfgHeroId2);
        // The first bond whose partner is in or beside the formation ends the search, so bonds
        // never add up. A row without a number counts as 0 and still ends it.
        if (other && (other->pos > 0 || other->pairPos > 0)) return std::isnan(pair->value) ? 0 : pair->value;
    }
    return 0;
}

std::int32_t HeroData::speed() { return whole(ability(SPEED_SLOT)); }

double HeroData::antiDamage() { return ability(ANTI_DAMAGE_SLOT); }

// Ten gems of kind 2 give 0.002 × 10^1.8, about 0.126; no gems give 0.
double HeroData::ignore() const { return GEM_RATE * std::pow(gemCount(IGNORE_GEM), GEM_POWER); }

double HeroData::parry() const { return GEM_RATE * std::pow(gemCount(PARRY_GEM), GEM_POWER); }

std::int32_t HeroData::totalExp() const { return CountUtil::countHeroExpNeed(cfg ? cfg->quality : 0, star_); }

// At star 3 the needs of stars 2, 1 and 0 are added to exp. Quality 2 then adds 60; a quality
// outside 1 to 3, or a missing row, adds no start.
std::int32_t HeroData::getExp() const {
    std::int32_t quality = cfg ? cfg->quality : 0;
    std::int32_t sum = exp;
    for (std::int32_t s = star_; s >= 1; --s) sum += CountUtil::countHeroExpNeed(quality, s - 1);
    if (quality >= 1 && quality <= int(QUALITY_START_EXP.size())) sum += QUALITY_START_EXP[std::size_t(quality - 1)];
    return sum;
}

// Built on the first call and shared by all heroes. Equipment, gems, skills and the counted
// abilities are not among its fields.
const RecordType& HeroData::recordClass() {
    static const RecordType t = RecordType::derived<HeroData>(
        "com.velkor.data.Role::HeroData", Model::recordClass(), field("heroId", &HeroData::heroId),
        field("cfg", &HeroData::cfg), field("pos", &HeroData::pos), field("pairPos", &HeroData::pairPos),
        field("isRole", &HeroData::isRole), field("exp", &HeroData::exp), field("attackAdd", &HeroData::attackAdd),
        field("hpAdd", &HeroData::hpAdd), field("defenceAdd", &HeroData::defenceAdd),
        field("lattackAdd", &HeroData::lattackAdd), field("lhpAdd", &HeroData::lhpAdd),
        field("ldefenceAdd", &HeroData::ldefenceAdd), field("name", &HeroData::name), field("star", &HeroData::star_),
        field("select", &HeroData::select));
    return t;
}
