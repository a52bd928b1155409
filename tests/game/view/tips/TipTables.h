/*
 * Builds config tables in memory as pairs of a table name and its list of rows. Two helpers fill
 * in the fields that goods and equipment rows share, and the function at the end gathers their
 * rows with hand-written skill, forge and suit rows. The tables refer to one another only by
 * number, so an id changed in one place must stay in step with the rows that point at it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Value.h"

/// Small tables of goods for the tips: one row for each kind of item the use tells apart, a few pieces of
/// equipment, strengthening factors and two suits, one of them long.
namespace tipTables {

// Equipment ids with a row carry their type in the hundreds digit: 3401 is type 4. NAMELESS has no
// equipment row although the first suit lists it, so looking it up in these tables finds nothing.
enum : int {
    POTION = 501,
    FRAGMENT = 502,
    MARKED = 503,
    FOREIGN_BOOK = 504,
    COMMON_BOOK = 505,
    HIGH_POTION = 506,
    GOLD_BAG = 507,
    KEY = 508,
    CHEST = 509,
    SWORD = 3101,
    NECKLACE = 3201,
    RING = 3501,
    JADE_RING = 3502,
    BRACELET = 3601,
    HELMET = 3401,
    PLAIN_HELMET = 3402,
    NAMELESS = 3999,
};

// What `value` points at depends on the type: the two books hold a cfgSkillId, and the chest holds
// the item id of its key, 508.
inline Value item(int id, const char* name, int type, int quality, double value = 0, int needLevel = 0, int icon = 0) {
    // An icon of 0 means "same as the id": the key gets 508, while the potion passes 10001. The
    // description and price are equal in every row, so they can't tell two items apart.
    return {{"cfgItemId", id},
            {"name", name},
            {"desc", "以百年灵芝炼成，服之气血充盈，可回复生命二百点。"},
            {"icon", icon ? icon : id},
            {"quality", quality},
            {"sellPrice", 10},
            {"type", type},
            {"value", value},
            {"needLevel", needLevel}};
}

// Effect fields exist only in rows that pass them through `more`; the others lack the keys
// altogether rather than holding zeros.
inline Value equipment(int id, const char* name, int type, int quality, Value more = Value::object()) {
    // The icon comes from type and quality, not from the id: the sword, type 1 and quality 4, gets
    // 3104, and so does 3103. The plain helmet's icon, 3401, equals the other helmet's id.
    Value row{{"cfgEquipmentId", id}, {"name", name},    {"type", type}, {"icon", 3000 + 100 * type + quality},
              {"quality", quality},   {"sellPrice", 300}};
    // Runs after the shared fields are in place, so a key given in `more` wins over the default.
    for (const auto& [key, value] : more.entries()) row.set(key, value);
    return row;
}

// Each call builds the whole set anew, so a caller may change its copy freely.
inline std::vector<std::pair<std::string, Value>> all() {
    // Row order matters in the forge table: level 3 with type 1 matches two rows, 1.3 and then
    // 1.1, and levels 1 and 2 match none. Fractions are sensitive too: 0.29 times 100 falls just
    // under 29 in a double, so cutting it off gives 28 where rounding gives 29.
    return {
        {"cfg_item",
         Value::list({item(POTION, "回春丹", 8, 2, 0, 0, 10001), item(FRAGMENT, "青锋剑碎片", 9, 3, 0, 0, 3102),
                      item(MARKED, "<b>锦囊</b>", 6, 4), item(FOREIGN_BOOK, "五雷正法", 4, 3, 2001),
                      item(COMMON_BOOK, "金刚体秘籍", 4, 2, 2004), item(HIGH_POTION, "九转还魂丹", 8, 5, 0, 30),
                      item(GOLD_BAG, "元宝袋", 1, 3, 100), item(KEY, "铜钥匙", 5, 1),
                      item(CHEST, "山中宝箱", 11, 3, KEY)})},
        {"cfg_skill", Value::list({Value{{"cfgSkillId", 2001}, {"name", "五雷正法"}, {"job", 1002}},
                                   Value{{"cfgSkillId", 2004}, {"name", "金刚体"}, {"job", 0}}})},
        {"cfg_equipment",
         Value::list({equipment(SWORD, "青锋剑", 1, 4,
                                {{"effectType1", 2},
                                 {"effectValueMin1", 10},
                                 {"effectValueMax1", 15},
                                 {"effectType2", 1},
                                 {"effectValueMin2", 150},
                                 {"effectValueMax2", 200.9}}),
                      equipment(NECKLACE, "玄玉项链", 2, 4), equipment(RING, "碧玉戒", 5, 3),
                      equipment(JADE_RING, "紫金戒", 5, 4), equipment(BRACELET, "<i>龙纹镯</i>", 6, 4),
                      equipment(HELMET, "凤翅盔", 4, 4), equipment(PLAIN_HELMET, "铁盔", 4, 1),
                      equipment(3301, "锁子甲", 3, 4), equipment(3602, "云纹镯", 6, 4), equipment(3103, "赤霄剑", 1, 4),
                      equipment(3302, "天蚕衣", 3, 4,
                                {{"effectType1", 5},
                                 {"effectValueMin1", 20},
                                 {"effectValueMax1", 30},
                                 {"effectType2", 1},
                                 {"effectValueMin2", 300},
                                 {"effectValueMax2", 300}}),
                      equipment(3603, "乌金镯", 6, 3,
                                {{"effectType1", 6},
                                 {"effectValueMin1", 8},
                                 {"effectValueMax1", 14},
                                 {"effectType2", 7},
                                 {"effectValueMin2", 0.05},
                                 {"effectValueMax2", 0.29}})})},
        {"cfg_forge", Value::list({Value{{"recordId", 1}, {"level", 0}, {"type", 1}, {"effectValue", 1}},
                                   Value{{"recordId", 2}, {"level", 3}, {"type", 1}, {"effectValue", 1.3}},
                                   Value{{"recordId", 3}, {"level", 3}, {"type", 1}, {"effectValue", 1.1}},
                                   Value{{"recordId", 4}, {"level", 3}, {"type", 2}, {"effectValue", 9}}})},
        {"cfg_equipment_suit", Value::list({Value{{"cfgEquipmentSuitId", 1},
                                                  {"EquipmentId", Value::list({SWORD, NECKLACE, JADE_RING, 3301, HELMET,
                                                                               BRACELET, 3602, NAMELESS, 3103})},
                                                  {"addType1", 2},
                                                  {"addValue1", 0.055},
                                                  {"addType2", 7},
                                                  {"addValue2", 0.07}},
                                            Value{{"cfgEquipmentSuitId", 2},
                                                  {"EquipmentId", Value::list({PLAIN_HELMET, 3302})},
                                                  {"addType1", 1},
                                                  {"addValue1", 0.29}}})},
    };
}

}  // namespace tipTables
