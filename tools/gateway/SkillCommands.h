#pragma once

#include "Call.h"
#include "Context.h"
#include "Inventory.h"

/// The commands on the hero's learned skills: raising one a level for skill points, and placing one in, or taking
/// it out of, the eight preset slots that battles take their skills from (1 to 4 active, 5 to 8 passive; the last
/// slot of each group opens at level 40).
///
///   SKILL_UP {cfgSkillId}               → {cfgSkillId, level, skillPoint: the points left}
///   SKILL_SET {skillIndex, cfgSkillId}  → {cfgSkillId, idx: the slot it now holds}
///   SKILL_DWON {cfgSkillId}             → {cfgSkillId}
class SkillCommands {
public:
    static constexpr int ACTIVE = 1;
    static constexpr int FIRST_ACTIVE_SLOT = 1;
    static constexpr int FIRST_PASSIVE_SLOT = 5;
    static constexpr int SLOTS_A_GROUP = 4;
    static constexpr int LAST_SLOTS_LEVEL = 40;

    explicit SkillCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json raise(const Call& call);
    nlohmann::json place(const Call& call);
    nlohmann::json takeOut(const Call& call);

    /// The learned skill of this id; refuses when the hero has not learned it.
    static nlohmann::json& learned(Inventory& inventory, long long cfgSkillId);
    /// Refuses a slot that is not the skill's group's, that is shut at the hero's level or that holds another skill.
    void checkSlot(Inventory& inventory, const nlohmann::json& row, long long cfgSkillId, long long slot) const;

    Context context_;
};
