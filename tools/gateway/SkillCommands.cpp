/*
 * Raises, places and takes out learned skills by editing their entries in the account's game
 * state. Each command loads the state, finds the entry through learned, makes its checks, then
 * edits the entry and stores the state with setGame. learned returns a reference into that state,
 * so a change to the entry is part of what is stored. An idx of 0 marks a skill that holds no
 * slot.
 */
#include "SkillCommands.h"

#include "Tables.h"

void SkillCommands::enlist(CommandTable& table) {
    table["SKILL_UP"] = [this](const Call& call) { return raise(call); };
    table["SKILL_SET"] = [this](const Call& call) { return place(call); };
    table["SKILL_DWON"] = [this](const Call& call) { return takeOut(call); };
}

nlohmann::json& SkillCommands::learned(Inventory& inventory, long long cfgSkillId) {
    // An entry without an id compares as null and so matches nothing.
    for (auto& known : inventory.skills())
        if (known.value("cfgSkillId", nlohmann::json()) == cfgSkillId) return known;
    throw Refused{refusal::NO_SKILL};
}

// A level costs the points its row asks; a level whose row asks none, or that has no row, is the top.
nlohmann::json SkillCommands::raise(const Call& call) {
    long long cfgSkillId = call.whole("cfgSkillId");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& skill = learned(inventory, cfgSkillId);
    long long level = whole(skill, "level");
    const auto* row = context_.tables.row("cfg_skill_experience", "level", level);
    long long need = row ? whole(*row, "expNeed") : 0;
    if (need <= 0) throw Refused{refusal::SKILL_TOP_LEVEL};
    long long points = whole(inventory.role(), "skillPoint");
    if (points < need) throw Refused{refusal::NO_SKILL_POINTS};
    // With expNeed 40 at level 3 and 100 points, the skill goes to level 4 and 60 points remain.
    inventory.role()["skillPoint"] = points - need;
    skill["level"] = level + 1;
    context_.accounts.setGame(call.account, game);
    return {{"cfgSkillId", cfgSkillId}, {"level", level + 1}, {"skillPoint", points - need}};
}

// A skill already placed moves to the new slot.
nlohmann::json SkillCommands::place(const Call& call) {
    long long cfgSkillId = call.whole("cfgSkillId"), slot = call.whole("skillIndex");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& skill = learned(inventory, cfgSkillId);
    const auto* row = context_.tables.row("cfg_skill", "cfgSkillId", cfgSkillId);
    if (!row) throw Refused{refusal::NO_SKILL};
    checkSlot(inventory, *row, cfgSkillId, slot);
    skill["idx"] = slot;
    context_.accounts.setGame(call.account, game);
    return {{"cfgSkillId", cfgSkillId}, {"idx", slot}};
}

// Slot 0 is the client's word for a full group.
void SkillCommands::checkSlot(Inventory& inventory, const nlohmann::json& row, long long cfgSkillId,
                              long long slot) const {
    // Tested before the range, which would otherwise answer slot 0 with BAD_ARGUMENTS.
    if (slot == 0) throw Refused{refusal::SLOT_TAKEN};
    // A skillType other than ACTIVE counts as passive and gets slots 5 to 8; active skills get 1
    // to 4.
    long long first = whole(row, "skillType") == ACTIVE ? FIRST_ACTIVE_SLOT : FIRST_PASSIVE_SLOT;
    long long last = first + SLOTS_A_GROUP - 1;
    if (slot < first || slot > last) throw Refused{refusal::BAD_ARGUMENTS};
    // At level 39 slots 4 and 8 are still shut; at level 40 they open.
    if (slot == last && inventory.level() < LAST_SLOTS_LEVEL) throw Refused{refusal::SLOT_LOCKED};
    // The skill's own entry is passed over, so setting it again to the slot it already holds
    // succeeds.
    for (const auto& known : inventory.skills())
        if (whole(known, "idx") == slot && known.value("cfgSkillId", nlohmann::json()) != cfgSkillId)
            throw Refused{refusal::SLOT_TAKEN};
}

nlohmann::json SkillCommands::takeOut(const Call& call) {
    long long cfgSkillId = call.whole("cfgSkillId");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& skill = learned(inventory, cfgSkillId);
    if (whole(skill, "idx") == 0) throw Refused{refusal::SKILL_NOT_SET};
    skill["idx"] = 0;
    context_.accounts.setGame(call.account, game);
    return {{"cfgSkillId", cfgSkillId}};
}
