#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ds/HashMap.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

class HeroData;

/// Fills the account and the hero from the enter-game reply, keeps which equipment is worn in which part, and
/// names the attributes every equipment, card and attribute screen shows. It also keeps the heroes of the older
/// hero model, from the time a player led several.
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
    // The attribute numbering of the older hero model, with its damage ranges.
    static constexpr int HERO_HEALTHPOINT = 1;
    static constexpr int HERO_MAX_ATTACK1 = 2;
    static constexpr int HERO_MIN_ATTACK1 = 3;
    static constexpr int HERO_MAX_ATTACK2 = 4;
    static constexpr int HERO_MIN_ATTACK2 = 5;
    static constexpr int HERO_MAX_ATTACK3 = 6;
    static constexpr int HERO_MIN_ATTACK3 = 7;
    static constexpr int HERO_MAX_DEFEND1 = 8;
    static constexpr int HERO_MIN_DEFEND1 = 9;
    static constexpr int HERO_MAX_DEFEND2 = 10;
    static constexpr int HERO_MIN_DEFEND2 = 11;
    static constexpr int HERO_HIT = 12;
    static constexpr int HERO_DODGE1 = 13;
    static constexpr int HERO_DODGE2 = 14;
    static constexpr int HERO_SPEED = 15;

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

    // The heroes of the older hero model, by hero id.

    /// A companion from {cfgHeroId, heroId, star, pos, skillList}, with fresh masteries, no gems and no
    /// equipment.
    Ref<HeroData> addHeroData(const Value& info);
    /// Sets star and experience of hero `heroId`; whether the star changed.
    bool setHeroStarAndExp(const Value& info);
    std::vector<Ref<HeroData>> getHeroByPos(std::int32_t pos) const;
    Ref<HeroData> getPosHero(std::int32_t pos) const;
    Ref<HeroData> getPairPosHero(std::int32_t pairPos) const;
    Ref<HeroData> getCfgHeroIdHero(std::int32_t cfgHeroId) const;
    Ref<HeroData> getHeroById(std::int32_t heroId) const;
    /// The player's own hero.
    Ref<HeroData> getRole() const;
    /// The name of the hero who wears the piece; empty when nobody does.
    std::string getHeroName(std::int32_t equipId) const;
    /// The heroes neither in the formation nor beside it; both give the same list.
    std::vector<Ref<HeroData>> getHeroNoPairNoPosCanUp() const;
    std::vector<Ref<HeroData>> getHeroNoPairNoPosNotUp() const;
    /// Takes the hero's equipment off and lets the hero go.
    void removeHeroById(std::int32_t heroId);
    /// Has hero `heroId`, or with 0 every hero, count its abilities again.
    void setHeroNeedCount(std::int32_t heroId = 0);
    Ref<ArrayCollection> getArrayCollection() const { return heroDic_->toArrayCollection(); }
    int getHeroNum() const { return heroDic_->size(); }

private:
    void startEntry(const Value& roleData);
    std::vector<Ref<HeroData>> heroes() const;
    Ref<HeroData> first(bool (*match)(const HeroData&, std::int32_t), std::int32_t wanted) const;

    Ref<HashMap> heroDic_ = make<HashMap>();
};
