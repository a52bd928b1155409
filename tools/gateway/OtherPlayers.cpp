#include "OtherPlayers.h"

#include <iterator>
#include <random>

#include "Inventory.h"

namespace {
// Their rolled attributes come out the same on every start.
constexpr unsigned ROLLS_SEED = 20240611;
constexpr int RING = 5;
constexpr int BRACELET = 6;
constexpr int SECOND_OF_PAIR = 1;

struct Worn {
    long long cfgId;
    long long forgeLevel;
};
struct Made {
    long long roleId;
    const char* name;
    int job;
    int sex;
    int level;
    std::vector<Worn> pieces;
};

const Made PLAYERS[] = {
    {900001, "剑无痕", 1001, 1, 28, {{3001, 6}, {3204, 2}, {3304, 3}, {3003, 3}, {3004, 1}, {3504, 0}, {3603, 2}}},
    {900002, "苏慕雪", 1002, 2, 35, {{3103, 8}, {3203, 4}, {3303, 4}, {3404, 2}, {3504, 3}, {3604, 1}, {3602, 0}}},
    {900003,
     "燕赤霞",
     1003,
     1,
     40,
     {{3105, 10}, {3205, 6}, {3305, 6}, {3405, 5}, {3505, 4}, {3504, 2}, {3605, 4}, {3604, 1}}},
};

// The rest of the world: names in turn through the three jobs and both sexes, levels spread from 5 to 60, each
// wearing the kit of one of the three above that suits its level, forged less the lower it stands.
const char* const CROWD[] = {
    "邵怀山", "林若薇", "唐不语", "白露凝", "秦长歌", "叶知秋",  "韩青衣", "沈落雁", "蒋晴岚", "柳如烟",
    "顾清风", "楚云飞", "温照影", "上官燕", "罗千帆", "霍长庚",  "司马青", "欧阳雪", "齐远舟", "宁素心",
    "诸葛明", "东方白", "季寒川", "南宫月", "北冥鱼", "<刀&剑>", "许听澜", "程晚晴", "高鸣岐", "方采薇",
    "贺远",   "杜若溪", "言默",   "苏芷",   "雷霆",   "卫青禾",  "宋临",
};
constexpr long long CROWD_FIRST_ID = 900004;
constexpr int CROWD_LOWEST = 5;
constexpr int CROWD_HIGHEST = 60;

// The guilds' people: every surname with every given name, none of them a name the name dice can roll.
const char* const FOLK_SURNAMES[] = {"郑", "冯", "韦", "孟", "钱", "孙", "何", "梁", "彭", "曾",
                                     "谢", "袁", "邓", "曹", "薛", "陆", "姜", "崔", "谭", "范"};
const char* const FOLK_GIVEN[] = {"一鸣", "子谦", "文远", "伯言", "仲谋", "元直", "士元",
                                  "小蛮", "听竹", "半夏", "惜春", "明月", "扶摇", "照夜"};
constexpr long long FOLK_FIRST_ID = 901001;

// A player of the crowd at place i of count: jobs and sexes in turn, levels spread between the lowest and the
// highest, each wearing the kit of one of the first three that suits its level, forged less the lower it stands.
Made crowdMember(long long roleId, const char* name, int i, int count) {
    int level = CROWD_LOWEST + (CROWD_HIGHEST - CROWD_LOWEST) * i / (count - 1);
    const Made& kit = PLAYERS[level < 25 ? 0 : level < 45 ? 1 : 2];
    std::vector<Worn> pieces;
    for (const auto& worn : kit.pieces) pieces.push_back({worn.cfgId, worn.forgeLevel * level / CROWD_HIGHEST});
    return {roleId, name, 1001 + i % 3, 1 + (i / 3) % 2, level, std::move(pieces)};
}

std::vector<Made> everyone() {
    std::vector<Made> players(std::begin(PLAYERS), std::end(PLAYERS));
    const int count = int(std::size(CROWD));
    for (int i = 0; i < count; ++i) players.push_back(crowdMember(CROWD_FIRST_ID + i, CROWD[i], i, count));
    return players;
}

std::vector<std::string> folkNames() {
    std::vector<std::string> names;
    for (const char* given : FOLK_GIVEN)
        for (const char* surname : FOLK_SURNAMES) names.push_back(std::string(surname) + given);
    return names;
}

// Rings fill parts 5 and 6 and bracelets 7 and 8; every other type has the part of its number.
int partFor(int type, const nlohmann::json& hero) {
    int first = type == RING ? 5 : type == BRACELET ? 7 : type;
    if ((type == RING || type == BRACELET) && hero["equipment" + std::to_string(first)] != 0)
        return first + SECOND_OF_PAIR;
    return first;
}

nlohmann::json make(const Tables& tables, const Made& player, std::mt19937& random) {
    nlohmann::json hero = {{"heroId", player.roleId}, {"job", player.job}, {"level", player.level}, {"experience", 0}};
    for (int part = 1; part <= Inventory::PARTS; ++part) hero["equipment" + std::to_string(part)] = 0;
    nlohmann::json pieces = nlohmann::json::array();
    long long id = 1;
    for (const auto& worn : player.pieces) {
        auto piece = Inventory::makePiece(tables, worn.cfgId, id++, random);
        piece["level"] = worn.forgeLevel;
        piece["isBand"] = true;
        piece["isEquip"] = true;
        const auto* row = tables.row("cfg_equipment", "cfgEquipmentId", worn.cfgId);
        if (!row) continue;
        hero["equipment" + std::to_string(partFor(row->value("type", 0), hero))] = piece["equipmentId"];
        pieces.push_back(std::move(piece));
    }
    return {{"roleData", {{"roleId", player.roleId}, {"name", player.name}, {"sex", player.sex}}},
            {"hero", hero},
            {"equipmentData", {{"equipments", pieces}}}};
}
}  // namespace

OtherPlayers::OtherPlayers(const Tables& tables) {
    std::mt19937 random(ROLLS_SEED);
    for (const auto& player : everyone()) games_.push_back(make(tables, player, random));
    const auto names = folkNames();
    const int count = int(names.size());
    for (int i = 0; i < count; ++i)
        folk_.push_back(make(tables, crowdMember(FOLK_FIRST_ID + i, names[i].c_str(), i, count), random));
}

const nlohmann::json* OtherPlayers::game(long long roleId) const {
    for (const auto* people : {&games_, &folk_})
        for (const auto& game : *people)
            if (game["roleData"]["roleId"] == roleId) return &game;
    return nullptr;
}

bool OtherPlayers::named(const std::string& name) const {
    for (const auto* people : {&games_, &folk_})
        for (const auto& game : *people)
            if (game["roleData"]["name"] == name) return true;
    return false;
}
