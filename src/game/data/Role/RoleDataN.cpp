/*
 * Implements the parts of the older player record that do more than store a value and signal it. A
 * level change looks up the experience needed, collects the rise in showLevel and schedules
 * checkShowLevelUp, which announces the rise, opens the window through RoleLinks and clears the
 * pair. Bonus setters pass through one helper that also tells the hero, and recordClass maps field
 * names to members.
 */
#include "RoleDataN.h"

#include "HeroData.h"
#include "RoleLinks.h"
#include "framework/core/Config.h"
#include "framework/utils/Debug.h"
#include "game/data/cfg/CfgLevelExperience.h"
#include "game/manager/ConfigManager.h"
#include "platform/core/Runtime.h"
#include "platform/time/Delay.h"

RoleDataN& RoleDataN::inst() { return Runtime::current().single<RoleDataN>(); }

RoleDataN::RoleDataN() = default;
RoleDataN::~RoleDataN() = default;

void RoleDataN::setLevel(std::int32_t value) {
    // The old level is taken before it is overwritten, as both the pending pair and the "level"
    // signal need it. Going from 10 to 11 and then to 12 before the window opens gives {10, 11},
    // then {10, 12}: the start stays and only the end moves.
    std::int32_t old = level_;
    level_ = value;
    if (auto row = ConfigManager::inst().getCFGById<CfgLevelExperience>(value))
        totalExperience = row->expNeed;
    else
        Debug::warn("level {0} has no row; the experience it needs stays {1}", this, value, totalExperience);
    // A level set before the record knew one is the entry into the game, not a rise.
    if (showLevel)
        (*showLevel)[1] = value;
    else if (value != old && old != 0)
        showLevel = {old, value};
    // Sent after the level, the experience needed and the pending pair are stored, so listeners
    // that read the record see the new state.
    notify("level", old, value);
    // Each change while the window waits asks again; the first ask shows it, the others find it gone.
    if (showLevel) Delay::call(LEVEL_UP_DELAY_MS, this, &RoleDataN::checkShowLevelUp);
}

void RoleDataN::checkShowLevelUp() {
    if (showLevel) {
        notify("levelUp", (*showLevel)[0], (*showLevel)[1]);
        RoleLinks::current().levelUpWindow((*showLevel)[0], (*showLevel)[1]);
    }
    // Dropped only after the signal and the window have used both levels. From here on, the next
    // level change starts a new pair with its own starting level.
    showLevel.reset();
}

void RoleDataN::setOpenCampaignId(std::int32_t value) {
    // Only a smaller id is refused; the same id again is stored and signalled once more.
    if (value < openCampaignId_) return;
    change(openCampaignId_, value, "openCampaignId");
}

void RoleDataN::setGuideId(std::int32_t value) {
    if (value <= 0) return;
    guideId_ = value;
}

void RoleDataN::bonus(std::int32_t& field, std::int32_t value) {
    field = value;
    // The bonus is stored even while no hero is set; there is then simply nobody to tell.
    if (hero) hero->changeEvent();
}

void RoleDataN::checkEnergy() {
    if (energy_ >= ENERGY_CAP) return;
    double now = Config::systemTime();
    // A clock 45 minutes behind is set to 29.5 minutes behind, so it passes the half-hour mark
    // again about 30 seconds later. A clock exactly 30 minutes behind is left alone, as the test
    // is strict.
    if (now - lastEnergyAddTime > ENERGY_DUE_MS) lastEnergyAddTime = now - ENERGY_RESTART_MS;
}

const RecordType& RoleDataN::recordClass() {
    // Built once, on the first call, and shared by all later ones. The names here are not always
    // those of the change signals: vipType and vipExpireTime both signal "vip". The hero reference
    // and the pending level-up pair are not part of the list.
    static const RecordType t = RecordType::derived<RoleDataN>(
        "com.velkor.data.Role::RoleDataN", Model::recordClass(), field("silver", &RoleDataN::silver_),
        field("gold", &RoleDataN::gold_), field("energy", &RoleDataN::energy_), field("gas", &RoleDataN::gas_),
        field("arenaScore", &RoleDataN::arenaScore_), field("prestige", &RoleDataN::prestige_),
        field("level", &RoleDataN::level_), field("experience", &RoleDataN::experience_),
        field("openCampaignId", &RoleDataN::openCampaignId_), field("gem", &RoleDataN::gem_),
        field("name", &RoleDataN::name_), field("vipType", &RoleDataN::vipType_),
        field("energyCount", &RoleDataN::energyCount_), field("energyAcquired", &RoleDataN::energyAcquired_),
        field("vipExpireTime", &RoleDataN::vipExpireTime_), field("honor", &RoleDataN::honor_),
        field("guideId", &RoleDataN::guideId_), field("lastEnergyAddTime", &RoleDataN::lastEnergyAddTime),
        field("totalExperience", &RoleDataN::totalExperience), field("eventAtkAdd", &RoleDataN::eventAtkAdd_),
        field("eventDefAdd", &RoleDataN::eventDefAdd_), field("eventHpAdd", &RoleDataN::eventHpAdd_),
        field("chainAtkAdd", &RoleDataN::chainAtkAdd_), field("chainDefAdd", &RoleDataN::chainDefAdd_),
        field("chainHpAdd", &RoleDataN::chainHpAdd_), field("towerStars", &RoleDataN::towerStars),
        field("cfgWordId", &RoleDataN::cfgWordId), field("beautyId", &RoleDataN::beautyId),
        field("beautyLevel", &RoleDataN::beautyLevel), field("beautyExp", &RoleDataN::beautyExp),
        field("combIdList", &RoleDataN::combIdList));
    return t;
}
