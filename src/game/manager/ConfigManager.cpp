#include "ConfigManager.h"

#include <algorithm>

#include "ConfigCacheFiles.h"
#include "ConfigLoad.h"
#include "GatewayConfigLink.h"
#include "framework/utils/ObjectUtil.h"
#include "game/data/cfg/CfgAction.h"
#include "game/data/cfg/CfgArenaAward.h"
#include "game/data/cfg/CfgArenaLevel.h"
#include "game/data/cfg/CfgArmy.h"
#include "game/data/cfg/CfgBeauty.h"
#include "game/data/cfg/CfgBeautyLevel.h"
#include "game/data/cfg/CfgBraveryEvent.h"
#include "game/data/cfg/CfgCampaign.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgCardSuit.h"
#include "game/data/cfg/CfgCard_old.h"
#include "game/data/cfg/CfgChain.h"
#include "game/data/cfg/CfgChapter.h"
#include "game/data/cfg/CfgChest.h"
#include "game/data/cfg/CfgCity.h"
#include "game/data/cfg/CfgConsume.h"
#include "game/data/cfg/CfgDailyTask.h"
#include "game/data/cfg/CfgDragonReward.h"
#include "game/data/cfg/CfgEnemy.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgEquipmentAttribute.h"
#include "game/data/cfg/CfgEquipmentSilver.h"
#include "game/data/cfg/CfgEquipmentSuit.h"
#include "game/data/cfg/CfgError.h"
#include "game/data/cfg/CfgForge.h"
#include "game/data/cfg/CfgGemMastery.h"
#include "game/data/cfg/CfgGrade.h"
#include "game/data/cfg/CfgGuide.h"
#include "game/data/cfg/CfgHero.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgJob.h"
#include "game/data/cfg/CfgLegionLevel.h"
#include "game/data/cfg/CfgLegionReward.h"
#include "game/data/cfg/CfgLegionShop.h"
#include "game/data/cfg/CfgLevelExperience.h"
#include "game/data/cfg/CfgLevelPackage.h"
#include "game/data/cfg/CfgMatchRewardDaily.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/data/cfg/CfgNewRaid.h"
#include "game/data/cfg/CfgOpen.h"
#include "game/data/cfg/CfgPair.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/data/cfg/CfgRandom.h"
#include "game/data/cfg/CfgSection.h"
#include "game/data/cfg/CfgShop.h"
#include "game/data/cfg/CfgSign.h"
#include "game/data/cfg/CfgSkill.h"
#include "game/data/cfg/CfgSkillExp.h"
#include "game/data/cfg/CfgStar.h"
#include "game/data/cfg/CfgTalent.h"
#include "game/data/cfg/CfgTask.h"
#include "game/data/cfg/CfgTensei.h"
#include "game/data/cfg/CfgTower.h"
#include "game/data/cfg/CfgTowerReward.h"
#include "game/data/cfg/CfgVip.h"
#include "game/data/cfg/CfgWord.h"
#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/CfgLandlord.h"
#include "platform/core/Runtime.h"

namespace {

constexpr double TAB_LABEL_SIZE = 26;
constexpr double ARENA_RANK_SIZE = 30;
constexpr double TIPS_SIZE = 24;
constexpr std::uint32_t TIPS_COLOR = 0xFBF7A0;
constexpr double STORY_SIZE = 24;
constexpr std::uint32_t STORY_NAME_COLOR = 0xF2A20B;
constexpr std::uint32_t STORY_TALK_COLOR = 0xFDEA8D;
constexpr double NOTICE_SIZE = 30;

// Equality as the tables' readers expect it: a number equals a text that holds the same number.
bool looselyEqual(const Value& a, const Value& b) {
    if (a.isNumber() || b.isNumber()) {
        bool bothFit = (a.isNumber() || a.isText() || a.isFlag()) && (b.isNumber() || b.isText() || b.isFlag());
        return bothFit && a.toNumber() == b.toNumber();
    }
    return a == b;
}

// A row is an object with at least one field of its table. One with none would be kept as a record of nothing
// but defaults, found by every lookup of key 0.
bool holdsAField(const Value& row, const RecordType* type) {
    if (!row.isObject()) return false;
    const auto& entries = row.entries();
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return !type || type->field(e.first); });
}

}  // namespace

ConfigManager& ConfigManager::inst() { return Runtime::current().single<ConfigManager>(); }

ConfigManager::ConfigManager() : link_(make<GatewayConfigLink>()) {
    initDataMap();
    store_ = make<ConfigCacheFiles>(dataMap_);
}

void ConfigManager::initDataMap() {
    add("cfg_boss_reward", CfgDragonReward::recordClass(), "recordId");
    add("cfg_action", CfgAction::recordClass(), "cfgRoleActionId");
    add("cfg_job", CfgJob::recordClass(), "cfgJobId");
    add("cfg_item", CfgItem::recordClass(), "cfgItemId");
    add("cfg_hero", CfgHero::recordClass(), "cfgHeroId");
    add("cfg_equipment", CfgEquipment::recordClass(), "cfgEquipmentId");
    add("cfg_skill", CfgSkill::recordClass(), "cfgSkillId");
    add("cfg_skill_experience", CfgSkillExp::recordClass(), "level");
    add("cfg_talent", CfgTalent::recordClass(), "cfgTalentId");
    add("cfg_chapter", CfgChapter::recordClass(), "cfgChapterId");
    add("cfg_campaign", CfgCampaign::recordClass(), "cfgCampaignId");
    add("cfg_section", CfgSection::recordClass(), "cfgSectionId");
    add("cfg_level", CfgLevelExperience::recordClass(), "level");
    add("cfg_vip", CfgVip::recordClass(), "vipLevel");
    add("cfg_shop", CfgShop::recordClass(), "recordId");
    add("cfg_bravery_event", CfgBraveryEvent::recordClass(), "cfgBraveryEventId");
    add("cfg_gem_mastery", CfgGemMastery::recordClass(), "gem");
    add("cfg_arena_level", CfgArenaLevel::recordClass(), "level");
    add("cfg_tensei", CfgTensei::recordClass(), "cfgTenseiId");
    add("cfg_army", CfgArmy::recordClass(), "cfgArmyId");
    add("cfg_enemy", CfgEnemy::recordClass(), "cfgEnemyId");
    add("cfg_error", CfgError::recordClass(), "recordId");
    add("cfg_open", CfgOpen::recordClass(), "type");
    add("cfg_star", CfgStar::recordClass(), "");
    add("cfg_guide", CfgGuide::recordClass(), "id");
    add("cfg_newbie_guide", Cfg_newbie_guide::recordClass(), "id");
    add("cfg_pair", CfgPair::recordClass(), "recordId");
    add("cfg_campaign_chest", CfgChest::recordClass(), "recordId");
    add("cfg_tower", CfgTower::recordClass(), "cfgTowerId");
    add("cfg_tower_reward", CfgTowerReward::recordClass(), "recordId");
    add("cfg_match_reward_daily", CfgMatchRewardDaily::recordClass(), "rank");
    add("cfg_consume", CfgConsume::recordClass(), "recordId");
    add("cfg_equipment_silver", CfgEquipmentSilver::recordClass(), "recordId");
    add("cfg_chain", CfgChain::recordClass(), "cfgChainId");
    add("cfg_card", CfgCard_old::recordClass(), "cfgCardId");
    add("cfg_word", CfgWord::recordClass(), "cfgWordId");
    add("cfg_beauty", CfgBeauty::recordClass(), "cfgBeautyId");
    add("cfg_beauty_level", CfgBeautyLevel::recordClass(), "level");
    add("cfg_city", CfgCity::recordClass(), "cfgCityId");
    add("cfg_raid", CfgNewRaid::recordClass(), "cfgRaidId");
    add("cfg_raid_mission", CfgRaidMission::recordClass(), "cfgRaidMissionId");
    add("cfg_legion_shop", CfgLegionShop::recordClass(), "cfgLegionShopId");
    add("cfg_legion_level", CfgLegionLevel::recordClass(), "level");
    add("cfg_legion_reward", CfgLegionReward::recordClass(), "rank");
    add("cfg_forge", CfgForge::recordClass(), "recordId");
    // The newer record class of "cfg_card" replaces the older one, keeping its place.
    add("cfg_card", CfgCard::recordClass(), "cfgCardId");
    add("cfg_card_suit", CfgCardSuit::recordClass(), "cfgCardSuitId");
    add("cfg_monster", CfgMonster::recordClass(), "cfgMonsterId");
    add("cfg_daily_task", CfgDailyTask::recordClass(), "cfgDailyTaskId");
    add("cfg_equipment_suit", CfgEquipmentSuit::recordClass(), "cfgEquipmentSuitId");
    add("cfg_arena_award", CfgArenaAward::recordClass(), "recordId");
    add("cfg_landlord", CfgLandlord::recordClass(), "type");
    add("cfg_equipment_attribute", CfgEquipmentAttribute::recordClass(), "recordId");
    add("cfg_grade", CfgGrade::recordClass(), "recordId");
    add("cfg_report", CfgSign::recordClass(), "recordId");
    add("cfg_task", CfgTask::recordClass(), "taskId");
    add("cfg_level_package", CfgLevelPackage::recordClass(), "index");
    add("cfg_random", CfgRandom::recordClass(), "index");
}

void ConfigManager::add(std::string name, const RecordType& type, std::string indexName) {
    auto same = std::find_if(dataMap_.begin(), dataMap_.end(), [&](const auto& d) { return d.name == name; });
    DataDescriptor descriptor{name, &type, std::move(indexName)};
    if (same != dataMap_.end())
        *same = std::move(descriptor);
    else
        dataMap_.push_back(std::move(descriptor));
}

const ConfigManager::DataDescriptor* ConfigManager::descriptor(std::string_view name) const {
    for (const auto& d : dataMap_)
        if (d.name == name) return &d;
    return nullptr;
}

std::string ConfigManager::tableOf(const RecordType& type) const {
    for (const auto& d : dataMap_)
        if (d.type == &type) return d.name;
    return {};
}

void ConfigManager::getConfig() {
    load_ = make<ConfigLoad>(*this, ++generation_);
    load_->start();
}

void ConfigManager::plan(const Value& fileMd5List, std::vector<std::string>& download,
                         std::vector<std::string>& cached) {
    Value kept = store_->readVersions();
    bool usable = kept.isObject();
    if (!usable)
        versionMap_ = Value::object();
    else
        versionMap_ = kept;
    if (!fileMd5List.isObject()) return;
    for (const auto& [name, md5] : fileMd5List.entries()) {
        if (heldVersions_.has(name) && heldVersions_[name] == md5 && getCFGCache(name)) {
            versionMap_.set(name, md5);
            continue;
        }
        if (usable && versionMap_.has(name) && versionMap_[name] == md5) {
            cached.push_back(name);
            continue;
        }
        download.push_back(name);
        versionMap_.set(name, md5);
    }
}

std::vector<std::string> ConfigManager::readFromStorage(const std::vector<std::string>& names) {
    std::vector<std::string> unreadable;
    for (const auto& name : names) {
        Ref<ConfigTable> table = store_->readTable(name);
        const DataDescriptor* d = descriptor(name);
        const RecordType* expected = d ? d->type : nullptr;
        if (table && table->recordType() == expected)
            store(name, std::move(table));
        else
            unreadable.push_back(name);
    }
    return unreadable;
}

void ConfigManager::reloadFromStorage(const std::string& name) {
    if (store_) readFromStorage({name});
}

void ConfigManager::writeToStorage() {
    ConfigStore::Tables tables;
    for (const auto& name : versionMap_.keys()) {
        const ConfigTable* held = getCFGCache(name);
        auto at = std::find_if(cfgCache_.begin(), cfgCache_.end(), [&](const auto& e) { return e.first == name; });
        tables.emplace_back(name, held ? at->second : Ref<ConfigTable>());
    }
    store_->write(versionMap_, tables);
}

Ref<ConfigTable> ConfigManager::makeTable(const std::string& name, const Value& rows) const {
    // Not even null stands for an empty table: it would be kept, under the server's version, for every later start.
    if (!rows.isList()) throw JsonParseError("the file of " + name + " is no list of rows");
    const DataDescriptor* d = descriptor(name);
    for (const auto& row : rows.items())
        if (!holdsAField(row, d ? d->type : nullptr)) throw JsonParseError("a row of " + name + " holds no field");
    if (!d) return make<ConfigTable>(rows.items());
    std::vector<Ref<Record>> records;
    records.reserve(rows.size());
    for (const auto& row : rows.items()) records.push_back(ObjectUtil::toRecord(row, *d->type));
    return make<ConfigTable>(*d->type, d->indexName, records);
}

void ConfigManager::store(const std::string& name, Ref<ConfigTable> table) {
    heldVersions_.set(name, std::as_const(versionMap_)[name]);
    auto at = std::find_if(cfgCache_.begin(), cfgCache_.end(), [&](const auto& e) { return e.first == name; });
    if (at != cfgCache_.end())
        at->second = std::move(table);
    else
        cfgCache_.emplace_back(name, std::move(table));
}

Ref<Record> ConfigManager::getCFGById(std::string_view type, std::int32_t id) const {
    const ConfigTable* table = getCFGCache(type);
    return table ? table->byId(id) : Ref<Record>();
}

const ConfigTable* ConfigManager::getCFGCache(std::string_view type) const {
    for (const auto& [name, table] : cfgCache_)
        if (name == type) return table.get();
    return nullptr;
}

const ConfigTable* ConfigManager::getCfgDicByType(std::string_view type) const {
    const ConfigTable* table = getCFGCache(type);
    return table && table->keyed() ? table : nullptr;
}

std::vector<Ref<Record>> ConfigManager::getCFGByProperties(std::string_view type,
                                                           const std::vector<Pair>& pairs) const {
    std::vector<Ref<Record>> found;
    const ConfigTable* table = getCFGCache(type);
    if (!table) return found;
    for (const auto& record : table->records()) {
        bool all = std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
            const RecordField* f = record->recordType().field(pair.k);
            return f && looselyEqual(f->get(*record), pair.v);
        });
        if (all) found.push_back(record);
    }
    return found;
}

TextFormat ConfigManager::getTabBtnLabel() { return {.size = TAB_LABEL_SIZE, .bold = true}; }

TextFormat ConfigManager::getArenaRank() { return {.size = ARENA_RANK_SIZE}; }

TextFormat ConfigManager::getTipsFormat() { return {.size = TIPS_SIZE, .color = TIPS_COLOR, .bold = true}; }

TextFormat ConfigManager::getFormat(const Value& data) {
    return {.size = data["size"].toNumber(), .color = data["colour"].toUInt(), .bold = data["bold"].toBool()};
}

TextFormat ConfigManager::getStoryNameFormat() { return {.size = STORY_SIZE, .color = STORY_NAME_COLOR, .bold = true}; }

TextFormat ConfigManager::getStoryTalkFormat() { return {.size = STORY_SIZE, .color = STORY_TALK_COLOR}; }

TextFormat ConfigManager::getNoticeFormat() { return {.size = NOTICE_SIZE, .color = STORY_TALK_COLOR}; }
