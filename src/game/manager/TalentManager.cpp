/*
 * Works on one map of talents by id: it lays them out by tree position, changes a level and moves
 * the mark of the talent in use. Both changes go through find, which warns about an unknown id and
 * returns empty, so nothing is altered then. The chain bonuses come from the role's data and not
 * from this map.
 */
#include "TalentManager.h"

#include "HeroManager.h"
#include "framework/utils/Debug.h"
#include "game/data/Role/HeroData.h"
#include "game/data/Role/RoleDataN.h"
#include "platform/core/Runtime.h"

namespace {
// The talent tree's first place.
constexpr std::int32_t FIRST_POSITION = 5;
}  // namespace

TalentManager& TalentManager::inst() { return Runtime::current().single<TalentManager>(); }

std::vector<double> TalentManager::adds() const {
    const RoleDataN& role = RoleDataN::inst();
    std::vector<double> bonuses(HeroData::ABILITY_SLOTS, 0.0);
    bonuses[HeroData::HP_SLOT] = role.chainHpAdd();
    bonuses[HeroData::ATTACK_SLOT] = role.chainAtkAdd();
    bonuses[HeroData::DEFENCE_SLOT] = role.chainDefAdd();
    return bonuses;
}

void TalentManager::parseTalentData(const Value&) { checkOpen(); }

Ref<ArrayCollection> TalentManager::getTalents() const {
    ArrayCollection::Items tree;
    for (const auto& [id, talent] : talentDic) {
        // Position 5 becomes place 0 and position 7 place 2; a talent without a configuration gets
        // -1 and is skipped.
        int place = talent->cfg ? talent->cfg->position - FIRST_POSITION : -1;
        if (place < 0) {
            Debug::warn("talent {0} has no place in the tree", this, id);
            continue;
        }
        // Growing leaves empty entries in the gaps, so places 0 and 2 give a list of three with
        // nothing at 1.
        if (place >= int(tree.size())) tree.resize(std::size_t(place) + 1);
        tree[std::size_t(place)] = talent;
    }
    return make<ArrayCollection>(std::make_shared<ArrayCollection::Items>(std::move(tree)));
}

Ref<TalentData> TalentManager::setTalentLevel(std::int32_t id, std::int32_t level) {
    auto talent = find(id);
    if (!talent) return {};
    talent->setLevel(level);
    HeroManager::inst().setHeroNeedCount(0);
    return talent;
}

Ref<TalentData> TalentManager::setUseTalent(std::int32_t id) {
    auto talent = find(id);
    if (!talent) return {};
    // The old mark is cleared before the new one is set, so choosing the same talent again still
    // leaves it marked.
    if (useTalent) useTalent->isUse = false;
    useTalent = talent;
    talent->isUse = true;
    return talent;
}

Ref<TalentData> TalentManager::find(std::int32_t id) const {
    auto found = talentDic.find(id);
    if (found == talentDic.end()) {
        Debug::warn("no talent {0}", this, id);
        return {};
    }
    return found->second;
}
