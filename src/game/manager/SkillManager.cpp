/*
 * Turns the skill list of a reply into two shared stores: the learned skills by id, and the ids
 * that sit in a slot. Parsing only adds, so startEntry has to run before the next entry's reply,
 * or earlier skills stay and win over new ones with the same id.
 */
#include "SkillManager.h"

#include "game/manager/ConfigManager.h"
#include "game/manager/ReplyReader.h"
#include "platform/core/Runtime.h"

namespace {

using R = ReplyReader;

}  // namespace

SkillManager& SkillManager::inst() { return Runtime::current().single<SkillManager>(); }

// The list is read whole before any skill is kept, so that a refused list leaves the skills as they were.
void SkillManager::parseSkill(const Value& skills) {
    std::vector<Ref<skillDataNew>> learned;
    for (const auto& listed : R::list(skills, R::ENTRIES, "the skills")) {
        const Value& entry = R::record(listed, "a skill");
        auto skill = make<skillDataNew>();
        skill->cfgSkillId = R::number(entry["cfgSkillId"], R::COUNT, "a skill's kind");
        skill->cfgSkill = ConfigManager::inst().getCFGById<CfgSkill>(skill->cfgSkillId);
        skill->idx = R::number(entry["idx"], R::COUNT, "a skill's slot");
        skill->level = R::number(entry["level"], R::COUNT, "a skill's level");
        learned.push_back(std::move(skill));
    }
    for (const auto& skill : learned) {
        // Slot 0 means learned but not placed: ids 7, 8, 9 with slots 0, 2, 1 give the list 8, 9,
        // in reply order, not slot order.
        if (skill->idx != 0) skillIdArr.push_back(skill->cfgSkillId);
        addSkillToDic(skill->cfgSkillId, skill);
    }
}

void SkillManager::addSkillToDic(std::int32_t id, Ref<skillDataNew> skill) {
    skillDic.try_emplace(id, std::move(skill));
}

void SkillManager::startEntry() {
    skillDic.clear();
    skillIdArr.clear();
}
