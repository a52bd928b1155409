/*
 * Keeps the registry of known tables, sorts the server's MD5 list into what is in memory, what the
 * store holds and what must be downloaded, and answers lookups from the tables kept. `getConfig`
 * starts a `ConfigLoad`, a friend class that can use the private steps here. `plan` has to come
 * before `store`, because `store` copies the MD5 text that `plan` put into `versionMap_`.
 * `cfgCache_` and `heldVersions_` change together in `store`, and the next `plan` relies on that
 * pair to skip tables already in memory.
 */
#include "ConfigManager.h"

#include <algorithm>

#include "ConfigCacheFiles.h"
#include "ConfigLoad.h"
#include "ConfigTableClass.h"
#include "GatewayConfigLink.h"
#include "framework/utils/ObjectUtil.h"
#include "platform/core/Runtime.h"

namespace {

constexpr double TAB_LABEL_SIZE = 26;
constexpr double ARENA_RANK_SIZE = 30;
constexpr double TIPS_SIZE = 24;
constexpr std::uint32_t TIPS_COLOR = 0xFBF7A0;
constexpr double STORY_SIZE = 24;
constexpr std::uint32_t STORY_NAME_COLOR = 0xF2A20B;
// Used by the story talk format and the notice format alike, so a change here recolours both.
constexpr std::uint32_t STORY_TALK_COLOR = 0xFDEA8D;
constexpr double NOTICE_SIZE = 30;

// Equality as the tables' readers expect it: a number equals a text that holds the same number.
bool looselyEqual(const Value& a, const Value& b) {
    // One number is enough to make the comparison numeric: 5 equals "5". A list, an object or an
    // absent value beside a number is unequal without being converted. Two texts are not converted
    // here, so "5" and "05" are left to the equality of `Value`.
    if (a.isNumber() || b.isNumber()) {
        bool bothFit = (a.isNumber() || a.isText() || a.isFlag()) && (b.isNumber() || b.isText() || b.isFlag());
        return bothFit && a.toNumber() == b.toNumber();
    }
    return a == b;
}

// A row is an object with at least one field of its table. One with none would be kept as a record of nothing
// but defaults, found by every lookup of key 0.
bool holdsAField(const Value& row, const RecordType* type) {
    // Without a record class one entry of any name is enough; an empty object fails either way, as
    // `any_of` over nothing is false.
    if (!row.isObject()) return false;
    const auto& entries = row.entries();
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return !type || type->field(e.first); });
}

// `type` is a function to call, not the class itself, so the static list holds only constants and
// no record class is asked for until `initDataMap` runs.
struct ListedTable {
    const char* name;
    const RecordType& (*type)();
    const char* indexName;
};

}  // namespace

ConfigManager& ConfigManager::inst() { return Runtime::current().single<ConfigManager>(); }

// The registry is filled first, so that the store is made with every descriptor already in it.
ConfigManager::ConfigManager() : link_(make<GatewayConfigLink>()) {
    initDataMap();
    store_ = make<ConfigCacheFiles>(dataMap_);
}

// Every table the client knows, in the order of registration: its name, its record class and the field that keys
// it (empty for a list). A class is only declared here, as the argument of `tableClass`, and made in the unit of its
// group of tables (ConfigTables*.cpp), so a new table is a line here and its class's line there. The list stands
// outside the unnamed namespace so that the classes it declares are the game's.
static const ListedTable TABLES[] = {
    {"cfg_boss_reward", tableClass<class CfgDragonReward>, "recordId"},
    {"cfg_action", tableClass<class CfgAction>, "cfgRoleActionId"},
    {"cfg_job", tableClass<class CfgJob>, "cfgJobId"},
    {"cfg_item", tableClass<class CfgItem>, "cfgItemId"},
    {"cfg_hero", tableClass<class CfgHero>, "cfgHeroId"},
    {"cfg_equipment", tableClass<class CfgEquipment>, "cfgEquipmentId"},
    {"cfg_skill", tableClass<class CfgSkill>, "cfgSkillId"},
    {"cfg_skill_experience", tableClass<class CfgSkillExp>, "level"},
    {"cfg_talent", tableClass<class CfgTalent>, "cfgTalentId"},
    {"cfg_chapter", tableClass<class CfgChapter>, "cfgChapterId"},
    {"cfg_campaign", tableClass<class CfgCampaign>, "cfgCampaignId"},
    {"cfg_section", tableClass<class CfgSection>, "cfgSectionId"},
    {"cfg_level", tableClass<class CfgLevelExperience>, "level"},
    {"cfg_vip", tableClass<class CfgVip>, "vipLevel"},
    {"cfg_shop", tableClass<class CfgShop>, "recordId"},
    {"cfg_bravery_event", tableClass<class CfgBraveryEvent>, "cfgBraveryEventId"},
    {"cfg_gem_mastery", tableClass<class CfgGemMastery>, "gem"},
    {"cfg_arena_level", tableClass<class CfgArenaLevel>, "level"},
    {"cfg_tensei", tableClass<class CfgTensei>, "cfgTenseiId"},
    {"cfg_army", tableClass<class CfgArmy>, "cfgArmyId"},
    {"cfg_enemy", tableClass<class CfgEnemy>, "cfgEnemyId"},
    {"cfg_error", tableClass<class CfgError>, "recordId"},
    {"cfg_open", tableClass<class CfgOpen>, "type"},
    {"cfg_star", tableClass<class CfgStar>, ""},
    {"cfg_guide", tableClass<class CfgGuide>, "id"},
    {"cfg_newbie_guide", tableClass<class Cfg_newbie_guide>, "id"},
    {"cfg_pair", tableClass<class CfgPair>, "recordId"},
    {"cfg_campaign_chest", tableClass<class CfgChest>, "recordId"},
    {"cfg_tower", tableClass<class CfgTower>, "cfgTowerId"},
    {"cfg_tower_reward", tableClass<class CfgTowerReward>, "recordId"},
    {"cfg_match_reward_daily", tableClass<class CfgMatchRewardDaily>, "rank"},
    {"cfg_consume", tableClass<class CfgConsume>, "recordId"},
    {"cfg_equipment_silver", tableClass<class CfgEquipmentSilver>, "recordId"},
    {"cfg_chain", tableClass<class CfgChain>, "cfgChainId"},
    {"cfg_card", tableClass<class CfgCard_old>, "cfgCardId"},
    {"cfg_word", tableClass<class CfgWord>, "cfgWordId"},
    {"cfg_beauty", tableClass<class CfgBeauty>, "cfgBeautyId"},
    {"cfg_beauty_level", tableClass<class CfgBeautyLevel>, "level"},
    {"cfg_city", tableClass<class CfgCity>, "cfgCityId"},
    {"cfg_raid", tableClass<class CfgNewRaid>, "cfgRaidId"},
    {"cfg_raid_mission", tableClass<class CfgRaidMission>, "cfgRaidMissionId"},
    {"cfg_legion_shop", tableClass<class CfgLegionShop>, "cfgLegionShopId"},
    {"cfg_legion_level", tableClass<class CfgLegionLevel>, "level"},
    {"cfg_legion_reward", tableClass<class CfgLegionReward>, "rank"},
    {"cfg_forge", tableClass<class CfgForge>, "recordId"},
    // The newer record class of "cfg_card" replaces the older one, keeping its place.
    {"cfg_card", tableClass<class CfgCard>, "cfgCardId"},
    {"cfg_card_suit", tableClass<class CfgCardSuit>, "cfgCardSuitId"},
    {"cfg_monster", tableClass<class CfgMonster>, "cfgMonsterId"},
    {"cfg_daily_task", tableClass<class CfgDailyTask>, "cfgDailyTaskId"},
    {"cfg_equipment_suit", tableClass<class CfgEquipmentSuit>, "cfgEquipmentSuitId"},
    {"cfg_arena_award", tableClass<class CfgArenaAward>, "recordId"},
    {"cfg_landlord", tableClass<class CfgLandlord>, "type"},
    {"cfg_equipment_attribute", tableClass<class CfgEquipmentAttribute>, "recordId"},
    {"cfg_grade", tableClass<class CfgGrade>, "recordId"},
    {"cfg_report", tableClass<class CfgSign>, "recordId"},
    {"cfg_task", tableClass<class CfgTask>, "taskId"},
    {"cfg_level_package", tableClass<class CfgLevelPackage>, "index"},
    {"cfg_random", tableClass<class CfgRandom>, "index"},
};

void ConfigManager::initDataMap() {
    for (const auto& t : TABLES) add(t.name, t.type(), t.indexName);
}

// Names stay unique: a second registration overwrites the first in its slot. "cfg_card" is listed
// with `CfgCard_old` and later with `CfgCard`, so it ends with `CfgCard` at the earlier position,
// and `tableOf` answers "" for `CfgCard_old`.
void ConfigManager::add(std::string name, const RecordType& type, std::string indexName) {
    auto same = std::find_if(dataMap_.begin(), dataMap_.end(), [&](const auto& d) { return d.name == name; });
    DataDescriptor descriptor{name, &type, std::move(indexName)};
    if (same != dataMap_.end())
        *same = std::move(descriptor);
    else
        dataMap_.push_back(std::move(descriptor));
}

// The pointer leads into `dataMap_`, so it must not be kept across an `add`, which may move the
// elements.
const ConfigManager::DataDescriptor* ConfigManager::descriptor(std::string_view name) const {
    for (const auto& d : dataMap_)
        if (d.name == name) return &d;
    return nullptr;
}

// Compares addresses, so it finds the very class that was registered and not one derived from it.
std::string ConfigManager::tableOf(const RecordType& type) const {
    for (const auto& d : dataMap_)
        if (d.type == &type) return d.name;
    return {};
}

void ConfigManager::getConfig() {
    // The load is held in `load_` before it starts; otherwise `isCurrent` would answer false for
    // it during `start`. The number is raised first, so the first load gets 1.
    load_ = make<ConfigLoad>(*this, ++generation_);
    load_->start();
}

void ConfigManager::plan(const Value& fileMd5List, std::vector<std::string>& download,
                         std::vector<std::string>& cached) {
    // Starts again from the store's versions, not from the map of the load before. A failed load
    // leaves new MD5 texts in `versionMap_` for tables that never arrived, and trusting them would
    // send those tables to `cached`. Names the server no longer lists stay in the map.
    Value kept = store_->readVersions();
    bool usable = kept.isObject();
    if (!usable)
        versionMap_ = Value::object();
    else
        versionMap_ = kept;
    // A reply that is no object leaves both lists as they were passed in, with `versionMap_`
    // already replaced.
    if (!fileMd5List.isObject()) return;
    for (const auto& [name, md5] : fileMd5List.entries()) {
        // Memory is tried first, which spares a read of the store. The MD5 text is still set,
        // since the store may list an older one or none for a table that arrived during a failed
        // load.
        if (heldVersions_.has(name) && heldVersions_[name] == md5 && getCFGCache(name)) {
            versionMap_.set(name, md5);
            continue;
        }
        // This compares versions only; whether the table itself can be read shows later in
        // `readFromStorage`.
        if (usable && versionMap_.has(name) && versionMap_[name] == md5) {
            cached.push_back(name);
            continue;
        }
        download.push_back(name);
        // Set before the rows arrive, because `store` takes the text from here. `heldVersions_`
        // keeps the old one meanwhile: with "a1" in memory and "b2" listed, a load that fails now
        // leaves "a1" there, so the next `plan` sees the difference and downloads again.
        versionMap_.set(name, md5);
    }
}

std::vector<std::string> ConfigManager::readFromStorage(const std::vector<std::string>& names) {
    std::vector<std::string> unreadable;
    for (const auto& name : names) {
        Ref<ConfigTable> table = store_->readTable(name);
        const DataDescriptor* d = descriptor(name);
        const RecordType* expected = d ? d->type : nullptr;
        // The table must carry the class registered now, so one kept under another class is
        // downloaded again. For a name the registry does not know both sides are null, and its
        // plain rows are accepted.
        if (table && table->recordType() == expected)
            store(name, std::move(table));
        else
            unreadable.push_back(name);
    }
    return unreadable;
}

void ConfigManager::reloadFromStorage(const std::string& name) {
    // The answer can be dropped: an unreadable name never reached `store`, so the table held
    // before is untouched.
    if (store_) readFromStorage({name});
}

void ConfigManager::writeToStorage() {
    ConfigStore::Tables tables;
    // Walking the version map gives the tables in its order, as `ConfigStore::write` expects, with
    // an empty entry for a listed table that is not in memory.
    for (const auto& name : versionMap_.keys()) {
        const ConfigTable* held = getCFGCache(name);
        // A second search, because `getCFGCache` gives a bare pointer and the store needs the
        // shared `Ref`. `at` may be the end, so it is read only when `held` is not null.
        auto at = std::find_if(cfgCache_.begin(), cfgCache_.end(), [&](const auto& e) { return e.first == name; });
        tables.emplace_back(name, held ? at->second : Ref<ConfigTable>());
    }
    store_->write(versionMap_, tables);
}

Ref<ConfigTable> ConfigManager::makeTable(const std::string& name, const Value& rows) const {
    // Not even null stands for an empty table: it would be kept, under the server's version, for every later start.
    if (!rows.isList()) throw JsonParseError("the file of " + name + " is no list of rows");
    const DataDescriptor* d = descriptor(name);
    // All rows are checked before the first record is made, and one bad row refuses the whole
    // table. A row needs just one known field: an unknown field beside `cfgItemId` does no harm,
    // while `{}` throws.
    for (const auto& row : rows.items())
        if (!holdsAField(row, d ? d->type : nullptr)) throw JsonParseError("a row of " + name + " holds no field");
    // A name outside the registry has no class to convert to, so its rows are kept as plain
    // values.
    if (!d) return make<ConfigTable>(rows.items());
    std::vector<Ref<Record>> records;
    records.reserve(rows.size());
    for (const auto& row : rows.items()) records.push_back(ObjectUtil::toRecord(row, *d->type));
    return make<ConfigTable>(*d->type, d->indexName, records);
}

void ConfigManager::store(const std::string& name, Ref<ConfigTable> table) {
    // Records which MD5 text this table came with, so `versionMap_` must already hold the text for
    // `name`. Reading through `as_const` keeps the lookup from adding a key.
    heldVersions_.set(name, std::as_const(versionMap_)[name]);
    auto at = std::find_if(cfgCache_.begin(), cfgCache_.end(), [&](const auto& e) { return e.first == name; });
    // Replacing the `Ref` may free the old table, so a pointer from `getCFGCache` must not be kept
    // across a load or a `reloadFromStorage`.
    if (at != cfgCache_.end())
        at->second = std::move(table);
    else
        cfgCache_.emplace_back(name, std::move(table));
}

// `type` is the table's name, such as "cfg_item". A table of plain rows has no records and gives
// an empty result for every id.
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
    // Also null when the registered key field does not exist in the record class, as `ConfigTable`
    // then falls back to a list.
    return table && table->keyed() ? table : nullptr;
}

std::vector<Ref<Record>> ConfigManager::getCFGByProperties(std::string_view type,
                                                           const std::vector<Pair>& pairs) const {
    std::vector<Ref<Record>> found;
    const ConfigTable* table = getCFGCache(type);
    if (!table) return found;
    for (const auto& record : table->records()) {
        // With no pairs `all_of` is true, so every record of the table is returned.
        bool all = std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
            const RecordField* f = record->recordType().field(pair.k);
            // A field the class does not have fails the pair, so a misspelt name finds nothing
            // instead of being ignored.
            return f && looselyEqual(f->get(*record), pair.v);
        });
        if (all) found.push_back(record);
    }
    return found;
}

// Members not named in these initialisers keep the defaults of `TextFormat`.
TextFormat ConfigManager::getTabBtnLabel() { return {.size = TAB_LABEL_SIZE, .bold = true}; }

TextFormat ConfigManager::getArenaRank() { return {.size = ARENA_RANK_SIZE}; }

TextFormat ConfigManager::getTipsFormat() { return {.size = TIPS_SIZE, .color = TIPS_COLOR, .bold = true}; }

TextFormat ConfigManager::getFormat(const Value& data) {
    return {.size = data["size"].toNumber(), .color = data["colour"].toUInt(), .bold = data["bold"].toBool()};
}

TextFormat ConfigManager::getStoryNameFormat() { return {.size = STORY_SIZE, .color = STORY_NAME_COLOR, .bold = true}; }

TextFormat ConfigManager::getStoryTalkFormat() { return {.size = STORY_SIZE, .color = STORY_TALK_COLOR}; }

TextFormat ConfigManager::getNoticeFormat() { return {.size = NOTICE_SIZE, .color = STORY_TALK_COLOR}; }
