#include "AssetRules.h"

#include "game/assets/Assets.h"
#include "game/fightingLoder/AnmationdataManger.h"

namespace {
using Row = nlohmann::ordered_json;
using Paths = std::vector<std::string>;

// A missing or non-numeric column reads as 0, and an id of 0 names nothing.
int id(const Row& row, const char* column) {
    auto found = row.find(column);
    return found != row.end() && found->is_number() ? found->get<int>() : 0;
}

Paths when(int value, Paths paths) { return value == 0 ? Paths{} : paths; }

// A hero stands with actions 0 to 5 from its folder; the skills of actions 6 to 8 are fetched without the folder
// when a figure first plays them. A monster plays its idle, attack, hit and death and the actions of its skills.
constexpr int FIGURE_ACTIONS = 6;
constexpr int MONSTER_ACTIONS = 4;
constexpr int LAST_ACTION = 8;
constexpr int ITEM_FRAGMENT = 9;
constexpr int PLAIN_MONSTER = 1;
constexpr int SEXES = 2;
constexpr int SKILL_CARD = 77;
constexpr int STORY = 2;
constexpr int CARD = 3;
constexpr int BATTLE_STEP = 4;
constexpr int STORY_BOX = 1001;

Paths figure(const std::string& folder, const std::string& name) {
    Paths paths;
    for (int action = 0; action < FIGURE_ACTIONS; ++action)
        paths.push_back(AnmationdataManger::path(name, action, folder));
    return paths;
}

// Shadows, hit and cast effects and buffs have only the idle action.
Paths effect(const std::string& folder, int effectId) {
    return when(effectId, {AnmationdataManger::path(std::to_string(effectId), 0, folder)});
}

// The battle registers a unit's sounds under their ids, from its own folder.
Paths fightingSound(int soundId) { return when(soundId, {"assets/fightingSound/" + std::to_string(soundId) + ".mp3"}); }

// The in-battle guide's cards are pictures by step id; the card that waits for a skill has none.
std::string guideCard(int step) { return "assets/guide/" + std::to_string(step) + ".png"; }

// A hero's normal attack: the warrior and the demon-queller have one each, the mage one for each sex.
std::string commonEffect(int job, int sex) { return std::to_string(job) + (job == 1002 ? std::to_string(sex) : "1"); }

const Row* find(const TableRows& tables, const std::string& table, const char* key, int value) {
    auto rows = tables.find(table);
    if (rows == tables.end()) return nullptr;
    for (const auto& row : rows->second)
        if (id(row, key) == value) return &row;
    return nullptr;
}

const Row* monster(const TableRows& tables, int monsterId) {
    return find(tables, "cfg_monster", "cfgMonsterId", monsterId);
}

Paths monsterFigure(const Row& row, const TableRows& tables) {
    std::string face = std::to_string(id(row, "face"));
    Paths paths;
    for (int action = 0; action < MONSTER_ACTIONS; ++action)
        paths.push_back(AnmationdataManger::path(face, action, "monster"));
    for (const char* skill : {"skill1", "skill2", "skill3"}) {
        const Row* cast = id(row, skill) ? find(tables, "cfg_skill", "cfgSkillId", id(row, skill)) : nullptr;
        int action = cast ? id(*cast, "action") : 0;
        if (action >= MONSTER_ACTIONS && action <= LAST_ACTION)
            paths.push_back(AnmationdataManger::path(face, action, action < FIGURE_ACTIONS ? "monster" : ""));
    }
    return paths;
}

// The tribulation shows the last of a grade's opponents that is no plain monster.
Paths tribulationBoss(const Row& grade, const TableRows& tables) {
    const Row* boss = nullptr;
    if (grade.contains("monsters") && grade["monsters"].is_array())
        for (const auto& each : grade["monsters"])
            if (const Row* found = each.is_number() ? monster(tables, each.get<int>()) : nullptr)
                if (id(*found, "type") != PLAIN_MONSTER) boss = found;
    return boss ? when(id(*boss, "face"), {Assets::monsterPic(id(*boss, "face"))}) : Paths{};
}

Paths heroOfJob(int job) {
    Paths paths;
    for (int sex = 1; sex <= SEXES; ++sex) {
        for (auto path : {Assets::bigHead(job, sex), Assets::iconHead(job, sex), Assets::rolePic(0, job, sex)})
            paths.push_back(path);
        for (auto path : figure("role30/" + std::to_string(job), "role30" + std::to_string(job) + std::to_string(sex)))
            paths.push_back(path);
        paths.push_back(AnmationdataManger::path(commonEffect(job, sex), 0, "roleCommonEffect/" + std::to_string(job)));
    }
    return paths;
}

// The chapters of the strip: each shows its cell in two looks and its boss over the mission map.
constexpr int STRIP_CHAPTER = 1;
Paths chapter(const Row& row) {
    if (id(row, "type") != STRIP_CHAPTER) return {};
    std::string icon = std::to_string(id(row, "icon"));
    return {Assets::raidCell(icon + "_1"), Assets::raidCell(icon + "_2"), Assets::ectypeBoosIcon(id(row, "cfgRaidId"))};
}

// A story shows its speaker's portrait over the text box, whose picture is the portrait of one more id.
Paths storyPortraits(const Row& row) {
    if (id(row, "type") != STORY) return {};
    return {Assets::npcHead(STORY_BOX), Assets::npcHead(id(row, "roleIconId"))};
}

// A mall row shows its goods' picture by the row's own kind: a fragment sold as an item shows its equipment, the
// kind of plain items always the item picture. Goods no table holds are not listed.
constexpr int SHOP_ITEM = 1, SHOP_EQUIPMENT = 2, SHOP_CARD = 3, SHOP_PLAIN_ITEM = 4;
Paths mallPicture(const Row& row, const TableRows& tables) {
    int type = id(row, "type"), value = id(row, "value");
    if (type == SHOP_ITEM || type == SHOP_PLAIN_ITEM) {
        const Row* item = find(tables, "cfg_item", "cfgItemId", value);
        if (!item) return {};
        bool fragment = type == SHOP_ITEM && id(*item, "type") == ITEM_FRAGMENT;
        return {fragment ? Assets::equip(id(*item, "icon")) : Assets::item(id(*item, "icon"))};
    }
    if (type == SHOP_EQUIPMENT) {
        const Row* piece = find(tables, "cfg_equipment", "cfgEquipmentId", value);
        return piece ? Paths{Assets::equip(id(*piece, "icon"))} : Paths{};
    }
    if (type == SHOP_CARD) {
        const Row* card = find(tables, "cfg_card", "cfgCardId", value);
        return card ? Paths{Assets::card(id(*card, "icon"))} : Paths{};
    }
    return {};
}

// The battle shows the card of a battle step as well as of a card step.
Paths battleCard(const Row& row) {
    int type = id(row, "type"), step = id(row, "id");
    return (type == CARD || type == BATTLE_STEP) && step != SKILL_CARD ? Paths{guideCard(step)} : Paths{};
}
}  // namespace

const std::vector<AssetRule>& assetRules() {
    static const std::vector<AssetRule> rules = {
        {"cfg_item", "icon",
         [](const Row& r, const TableRows&) {
             int icon = id(r, "icon");
             return Paths{id(r, "type") == ITEM_FRAGMENT ? Assets::equip(icon) : Assets::item(icon)};
         }},
        {"cfg_equipment", "icon", [](const Row& r, const TableRows&) { return Paths{Assets::equip(id(r, "icon"))}; }},
        {"cfg_card", "icon", [](const Row& r, const TableRows&) { return Paths{Assets::card(id(r, "icon"))}; }},
        {"cfg_skill", "icon", [](const Row& r, const TableRows&) { return Paths{Assets::skill(id(r, "icon"))}; }},
        {"cfg_skill", "castShade1",
         [](const Row& r, const TableRows&) { return effect("skillEffect", id(r, "castShade1")); }},
        {"cfg_skill", "globalEffect",
         [](const Row& r, const TableRows&) { return effect("globalEffect", id(r, "globalEffect")); }},
        {"cfg_skill", "effectShade",
         [](const Row& r, const TableRows&) { return effect("effectShade", id(r, "effectShade")); }},
        {"cfg_skill", "buff",
         [](const Row& r, const TableRows&) {
             Paths paths = effect("buffEffect", id(r, "buff"));
             if (id(r, "buff") != 0) paths.push_back(Assets::buffIcon(id(r, "buff")));
             return paths;
         }},
        {"cfg_skill", "sound", [](const Row& r, const TableRows&) { return fightingSound(id(r, "sound")); }},
        {"cfg_monster", "face", monsterFigure},
        {"cfg_monster", "ownEffect",
         [](const Row& r, const TableRows&) { return effect("monsterEffect", id(r, "ownEffect")); }},
        {"cfg_monster", "effectShade",
         [](const Row& r, const TableRows&) { return effect("effectShade", id(r, "effectShade")); }},
        {"cfg_monster", "sound", [](const Row& r, const TableRows&) { return fightingSound(id(r, "sound")); }},
        {"cfg_grade", "monsters", tribulationBoss},
        {"cfg_raid", "icon", [](const Row& r, const TableRows&) { return chapter(r); }},
        {"cfg_raid_mission", "icon",
         [](const Row& r, const TableRows&) { return Paths{Assets::ectypeName(id(r, "icon"))}; }},
        {"cfg_raid_mission", "backGround",
         [](const Row& r, const TableRows&) { return when(id(r, "backGround"), {Assets::FtBg(id(r, "backGround"))}); }},
        {"cfg_job", "cfgJobId", [](const Row& r, const TableRows&) { return heroOfJob(id(r, "cfgJobId")); }},
        {"cfg_newbie_guide", "roleIconId", [](const Row& r, const TableRows&) { return storyPortraits(r); }},
        {"cfg_newbie_guide", "id", [](const Row& r, const TableRows&) { return battleCard(r); }},
        {"cfg_shop", "value", mallPicture},
    };
    return rules;
}
