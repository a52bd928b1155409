#include "SkillManager.h"

#include "game/manager/ConfigManager.h"
#include "platform/core/Runtime.h"

SkillManager& SkillManager::inst() { return Runtime::current().single<SkillManager>(); }

void SkillManager::parseSkill(const Value& skills) {
    if (!skills.isList()) return;
    for (const auto& entry : skills.items()) {
        auto skill = make<skillDataNew>();
        skill->cfgSkillId = entry["cfgSkillId"].toInt();
        skill->cfgSkill = ConfigManager::inst().getCFGById<CfgSkill>(skill->cfgSkillId);
        skill->idx = entry["idx"].toInt();
        skill->level = entry["level"].toInt();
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
