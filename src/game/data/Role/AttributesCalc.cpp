#include "AttributesCalc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "HeroDataNew.h"
#include "RoleData.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgEquipmentSuit.h"
#include "game/data/cfg/CfgForge.h"
#include "game/data/cfg/CfgGrade.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"

namespace {

/// Levels grow the base values by the whole part of level to this power.
constexpr double LEVEL_POWER = 1.9;
/// The forge rows that scale equipment.
constexpr std::int32_t EQUIPMENT_FORGE = 1;
constexpr int RATES = 10;

/// Adds and drops the fraction. An amount that is no number (a field its row lacks) adds nothing.
void addWhole(std::int32_t& sum, double amount) {
    if (!std::isfinite(amount)) return;
    double total = std::trunc(double(sum) + amount);
    sum = Value(total).toInt();
}

void addReal(double& sum, double amount) {
    if (std::isfinite(amount)) sum += amount;
}

/// The strengthen factor of a level: the last forge row of the equipment type at that level; none when the
/// table has no such row.
double forgeFactor(std::int32_t level) {
    double factor = NOT_A_NUMBER;
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgForge>())
        if (row->level == level && row->type == EQUIPMENT_FORGE) factor = row->effectValue;
    return factor;
}

}  // namespace

AttributesCalc::AttributesCalc() {
    HeroDataNew& hero = HeroDataNew::inst();
    if (auto job = ConfigManager::inst().getCFGById<CfgJob>(hero.job)) addBase(hero.level(), *job);
    addGrades(RoleData::inst().recordId, hero.job);
    std::vector<std::int32_t> worn;
    for (const auto& [id, gear] : ItemCenter::inst().equipmentIdDic) {
        if (!gear->isEquip) continue;
        addEquipment(*gear);
        worn.push_back(gear->cfgEquipmentId);
    }
    addSuits(worn);
}

double& AttributesCalc::rate(int attribute) {
    std::array<double*, RATES> rates = {&att_Rate1, &att_Rate2, &att_Rate3, &att_Rate4, &att_Rate5,
                                        &att_Rate6, &att_Rate7, &att_Rate8, &att_Rate9, &att_Rate10};
    if (attribute < 1 || attribute > RATES) throw std::out_of_range("no rate " + std::to_string(attribute));
    return *rates[std::size_t(attribute - 1)];
}

void AttributesCalc::addBase(std::int32_t level, const CfgJob& j) {
    double grown = std::trunc(std::pow(double(level), LEVEL_POWER));
    addWhole(healthPoint, grown * j.hpGrow + j.hpInit);
    for (auto* bound : {&attackMax1, &attackMin1}) addWhole(*bound, grown * j.atkGrow1 + j.attackInit1);
    for (auto* bound : {&attackMax2, &attackMin2}) addWhole(*bound, grown * j.atkGrow2 + j.attackInit2);
    for (auto* bound : {&attackMax3, &attackMin3}) addWhole(*bound, grown * j.atkGrow3 + j.attackInit3);
    for (auto* bound : {&defendMax1, &defendMin1}) addWhole(*bound, grown * j.defendGrow1 + j.defendInit1);
    for (auto* bound : {&defendMax2, &defendMin2}) addWhole(*bound, grown * j.defendGrow2 + j.defendInit2);
    // Speed grows with the level itself.
    addWhole(speed, j.speedInit + j.speedGrow * level);
    addReal(hit, j.hitInit);
    addReal(dodge1, j.dodgeInit1);
    addReal(dodge2, j.dodgeInit2);
}

// Only a grade's first attribute counts. Every attack id goes to the attack of the hero's own job: a grade that
// lists the three attacks with one value is the attack bonus of every job.
void AttributesCalc::addGrades(std::int32_t reached, std::int32_t job) {
    std::string jobName = HeroDataNew::getJobName(job);
    int ownAttack = jobName == "战士"     ? HeroManager::ATTR_ATTACK1
                    : jobName == "法师"   ? HeroManager::ATTR_ATTACK2
                    : jobName == "降魔师" ? HeroManager::ATTR_ATTACK3
                                          : 0;
    for (const auto& grade : ConfigManager::inst().getCFGCache<CfgGrade>()) {
        if (grade->recordId > reached || grade->effectType.empty() || grade->effectValue.empty()) continue;
        int type = grade->effectType[0].toInt();
        // Grade values are whole numbers: a fraction is dropped before it is added.
        double value = std::trunc(grade->effectValue[0].toNumber());
        switch (type) {
            case HeroManager::ATTR_ATTACK1:
            case HeroManager::ATTR_ATTACK2:
            case HeroManager::ATTR_ATTACK3:
                if (ownAttack) addRolledEffect(ownAttack, value);
                break;
            case HeroManager::ATTR_HEALTHPOINT:
            case HeroManager::ATTR_DEFEND1:
            case HeroManager::ATTR_DEFEND2:
            case HeroManager::ATTR_HIT:
            case HeroManager::ATTR_DODGE1:
            case HeroManager::ATTR_DODGE2:
            case HeroManager::ATTR_SPEED: addRolledEffect(type, value); break;
            default: break;
        }
    }
}

void AttributesCalc::addEquipment(const EquipmentData& gear) {
    if (auto row = ConfigManager::inst().getCFGById<CfgEquipment>(gear.cfgEquipmentId)) {
        double factor = forgeFactor(gear.level);
        addBaseEffect(row->effectType1, row->effectValueMax1, row->effectValueMin1, factor);
        addBaseEffect(row->effectType2, row->effectValueMax2, row->effectValueMin2, factor);
        addBaseEffect(row->effectType3, row->effectValueMax3, row->effectValueMin3, factor);
        addBaseEffect(row->effectType4, row->effectValueMax4, row->effectValueMin4, factor);
        addBaseEffect(row->effectType5, row->effectValueMax5, row->effectValueMin5, factor);
    }
    addRolledEffect(gear.effectType1, gear.effectValue1);
    addRolledEffect(gear.effectType2, gear.effectValue2);
    addRolledEffect(gear.effectType3, gear.effectValue3);
}

// Base values grow with the strengthen level; hit, dodge and speed of a row take no part. Life counts the
// upper value.
void AttributesCalc::addBaseEffect(int type, double max, double min, double factor) {
    if (type == HeroManager::ATTR_HEALTHPOINT) {
        addWhole(healthPoint, max * factor);
        return;
    }
    std::int32_t* upper = attackMax(type);
    std::int32_t* lower = attackMin(type);
    if (!upper) return;
    addWhole(*upper, max * factor);
    addWhole(*lower, min * factor);
}

void AttributesCalc::addRolledEffect(int type, double value) {
    if (std::int32_t* upper = attackMax(type)) {
        addWhole(*upper, value);
        addWhole(*attackMin(type), value);
        return;
    }
    switch (type) {
        case HeroManager::ATTR_HEALTHPOINT: addWhole(healthPoint, value); break;
        case HeroManager::ATTR_HIT: addReal(hit, value); break;
        case HeroManager::ATTR_DODGE1: addReal(dodge1, value); break;
        case HeroManager::ATTR_DODGE2: addReal(dodge2, value); break;
        case HeroManager::ATTR_SPEED: addWhole(speed, value); break;
        default: break;
    }
}

// The attacks and defences, which keep an upper and a lower bound; null for other attributes.
std::int32_t* AttributesCalc::attackMax(int attribute) {
    switch (attribute) {
        case HeroManager::ATTR_ATTACK1: return &attackMax1;
        case HeroManager::ATTR_ATTACK2: return &attackMax2;
        case HeroManager::ATTR_ATTACK3: return &attackMax3;
        case HeroManager::ATTR_DEFEND1: return &defendMax1;
        case HeroManager::ATTR_DEFEND2: return &defendMax2;
        default: return nullptr;
    }
}

std::int32_t* AttributesCalc::attackMin(int attribute) {
    switch (attribute) {
        case HeroManager::ATTR_ATTACK1: return &attackMin1;
        case HeroManager::ATTR_ATTACK2: return &attackMin2;
        case HeroManager::ATTR_ATTACK3: return &attackMin3;
        case HeroManager::ATTR_DEFEND1: return &defendMin1;
        case HeroManager::ATTR_DEFEND2: return &defendMin2;
        default: return nullptr;
    }
}

// A suit counts when all of its equipment is worn; one with no gear listed always counts.
void AttributesCalc::addSuits(const std::vector<std::int32_t>& worn) {
    auto isWorn = [&](const Value& id) { return std::find(worn.begin(), worn.end(), id.toInt()) != worn.end(); };
    for (const auto& suit : ConfigManager::inst().getCFGCache<CfgEquipmentSuit>()) {
        if (!std::all_of(suit->EquipmentId.begin(), suit->EquipmentId.end(), isWorn)) continue;
        for (auto [type, value] : {std::pair{suit->addType1, suit->addValue1}, {suit->addType2, suit->addValue2}})
            if (type > 0 && type <= RATES) addReal(rate(type), value);
    }
}
