#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ds/ArrayCollection.h"
#include "game/data/Model.h"
#include "game/data/cfg/CfgHero.h"
#include "game/data/inst/EquipmentDataSSS.h"
#include "game/data/inst/SkillData.h"

/// One hero of the older hero model, from the time a player led several heroes in a formation. Its abilities are
/// counted from its table row, level, star, passive skills, gems and bonuses, and kept until something that
/// feeds them changes.
class HeroData : public Model {
public:
    static constexpr int EQUIP_SLOTS = 6;
    static constexpr int ROLE_SKILL_SLOTS = 6;
    static constexpr int HERO_SKILL_SLOTS = 3;
    static constexpr int GEM_KINDS = 6;
    static constexpr int ABILITY_SLOTS = 12;
    // Ability slots with a meaning of their own; the others are reached by effect and gem type (type t is
    // slot t − 1).
    static constexpr int HP_SLOT = 0, ATTACK_SLOT = 1, DEFENCE_SLOT = 2, ANTI_DAMAGE_SLOT = 10, SPEED_SLOT = 11;
    /// Heroes of the table from this id on are companions, not the player's own hero.
    static constexpr std::int32_t FIRST_COMPANION_ID = 100;

    std::int32_t heroId = 0;
    Ref<CfgHero> cfg;
    /// Slot n (1 to 6) at n − 1: an `EquipmentDataSSS`, or an `EmptyEquipSlot` of part n.
    Ref<ArrayCollection> equips;
    /// Place in the formation; 0 is outside it.
    std::int32_t pos = 0;
    /// Place beside the formation; 0 is none.
    std::int32_t pairPos = 0;
    bool isRole = true;
    /// Experience within the present star.
    std::int32_t exp = 0;
    // Growth per level on top of the table's.
    double attackAdd = 0, hpAdd = 0, defenceAdd = 0;
    // Bonuses of the hero's attribute list.
    double lattackAdd = 0, lhpAdd = 0, ldefenceAdd = 0;
    std::string name;
    bool select = false;
    /// How many gems of kinds 1 to 6 the hero carries; empty until the hero is read.
    std::vector<std::int32_t> gems;
    /// The counted abilities; empty until first counted.
    std::vector<double> abilitys;
    /// Level and experience of masteries 1 to 3.
    std::array<std::int32_t, 6> enhances = {1, 0, 1, 0, 1, 0};

    void initEquip();
    /// Reads a hero object of the server. The player's own hero (a table id below 100) becomes the older
    /// player record's hero and carries the player's name; any other is a companion.
    void parseHeroData(const Value& info);
    /// Reads another player's hero: companions keep their table name, the own hero takes `name`.
    void lookHeroData(const Value& info, const std::string& name);

    /// Three skill slots filled from a skill list of the server.
    void addSkillList(const Value& list);
    /// Puts a skill at level 1 into the slot of `index`, or empties that slot, and tells the game.
    void updateSkill(bool add, std::int32_t cfgSkillId, std::int32_t index);
    /// Wears `equip` in the slot its row names; the piece there before is taken off.
    void replaceEquipment(const Ref<EquipmentDataSSS>& equip);
    void removeEquipment(int part);
    /// Whether the hero wears the piece.
    bool getNameByEquipId(std::int32_t equipId) const;

    /// The skills a battle may use: for the own hero the first six slots less the buffs that are not in use,
    /// for a companion all of them.
    Ref<ArrayCollection> getSkills() const;
    Ref<ArrayCollection> getAllSkills() const;
    /// The first four slots.
    Ref<ArrayCollection> getUseSkills() const;

    /// Counts the abilities at `level`; -1 takes the player's level.
    void countAbility(std::int32_t level = -1);
    /// Something that feeds the abilities changed: the next read counts them again.
    void changeEvent() { needCount_ = true; }
    bool needCount() const noexcept { return needCount_; }
    void setNeedCount(bool value);

    std::int32_t star() const noexcept { return star_; }
    void setStar(std::int32_t value);

    // The abilities; each counts them again first when something changed.
    std::int32_t hp();
    std::int32_t attack();
    std::int32_t defense();
    std::int32_t speed();
    double antiDamage();
    double ignore() const;
    double parry() const;
    /// The experience the present star needs.
    std::int32_t totalExp() const;
    /// All experience gained: every star below the present one, the quality's start, and `exp`.
    std::int32_t getExp() const;

    static const RecordType& recordClass();
    const RecordType& recordType() const override { return recordClass(); }

private:
    void readHero(const Value& info);
    void readEquips(const Value& info);
    void readSkills(const Value& list, int slots);
    double ability(int slot);
    std::int32_t formationValue(int slot, std::int32_t pairType);
    double pairBonus(std::int32_t pairType) const;
    std::int32_t gemCount(int kind) const;
    Ref<SkillData> skillAt(int index) const;

    Ref<ArrayCollection> skills_;
    bool needCount_ = true;
    std::int32_t star_ = 1;
};
