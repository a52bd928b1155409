#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// Fills the account and the hero from the enter-game reply, keeps which equipment is worn in which part, and
/// names the attributes every equipment, card and attribute screen shows.
class HeroManager : public Object {
public:
    // Attribute ids. Hit and the two dodges are fractions.
    static constexpr int ATTR_HEALTHPOINT = 1;
    static constexpr int ATTR_ATTACK1 = 2;
    static constexpr int ATTR_ATTACK2 = 3;
    static constexpr int ATTR_ATTACK3 = 4;
    static constexpr int ATTR_DEFEND1 = 5;
    static constexpr int ATTR_DEFEND2 = 6;
    static constexpr int ATTR_HIT = 7;
    static constexpr int ATTR_DODGE1 = 8;
    static constexpr int ATTR_DODGE2 = 9;
    static constexpr int ATTR_SPEED = 10;
    /// The attributes' names by id − 1.
    static constexpr std::array<const char*, 10> AttrNameArr = {"生命值", "攻击", "魔力",     "灵力",     "防御力",
                                                                "魔御力", "命中", "物理躲避", "魔法躲避", "速度"};
    static constexpr int EQUIPMENT_MAX = 8;

    static HeroManager& inst();

    /// Starts an entry to the game and copies the account part of the reply; a missing part changes no field.
    void parseRoleData(const Value& roleData);
    /// Copies the hero part of the reply, worn equipment included; a missing part changes nothing.
    void parseHoleData(const Value& hero);

    /// The job's name, or nothing for another id.
    static std::optional<std::string> getJonName(std::int32_t job);
    static std::int32_t getHeadIconId(std::int32_t job, std::int32_t sex) { return job * 10 + sex; }

    /// Equipment part 1 … 8 → the id of the equipment worn there, 0 for none.
    std::map<int, std::int32_t> equipeDownDic;
    /// What the second role-creation screen was shown with.
    Value heroChooseData;

private:
    void startEntry(const Value& roleData);
};
