#include "FightingEnd.h"

#include <algorithm>

#include "FightingPanel.h"
#include "FtOverPanel.h"
#include "framework/utils/Debug.h"
#include "game/configs/ServiceName.h"
#include "game/data/Fighting/FightingReply.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "platform/clip/Clip.h"

namespace {
constexpr std::int32_t DUNGEON = 1;
constexpr std::int32_t ELITE_DUNGEON = 10;
constexpr std::int32_t GHOUL_PALACE = 6;
constexpr std::int32_t ARENA = 9;
constexpr std::int32_t BOUNTY = 12;
constexpr std::int32_t SPACE_PLAYERS = 13;
constexpr std::int32_t SPACE_MINES = 14;
constexpr std::int32_t QUIET_GUIDE_MODULE = 24;
}  // namespace

/// One end request out. It keeps the screen until the request ends, answered or given up, so that a reply that
/// comes after the quit still credits its reward.
class FightingEnd::Request : public Object {
public:
    using Answer = void (FightingEnd::*)(const Value&);

    Request(FightingEnd& end, Ref<FightingPanel> panel, Answer answer)
        : end_(&end), panel_(std::move(panel)), answer_(answer), watch_(panel_->watchReply()) {}

    void onReply(const Value& reply) {
        panel_->replyCame(watch_);
        ((*end_).*answer_)(reply);
    }

private:
    Ref<FightingEnd> end_;
    Ref<FightingPanel> panel_;
    Answer answer_;
    int watch_;
};

FightingEnd::FightingEnd(FightingPanel& panel) : panel_(&panel) {}

bool FightingEnd::panelOnly(std::int32_t type, std::int32_t mode) {
    bool stepped = type == ARENA || type == SPACE_PLAYERS || type == SPACE_MINES;
    return stepped || (mode == FightingReply::COMPUTED && (type == GHOUL_PALACE || type == BOUNTY));
}

void FightingEnd::getRaidResult() {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel || panel->isQuit()) return;
    panel->stopPlayback();
    if (!panel->isRaidEnd()) return showReward(false);
    if (panelOnly(panel->type(), FightingReply::COMPUTED)) return showReward(true);
    ask(ServiceName::RAID_INFO, Value::object(), &FightingEnd::onRaidInfo);
}

void FightingEnd::playHandsBattle() {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel || panel->isQuit() || !panel->isEnd()) return;
    if (panel->isRaidEnd() && !panelOnly(panel->type(), FightingReply::STEPPED))
        return ask(ServiceName::RAID_INFO, Value::object(), &FightingEnd::onRaidInfo);
    panel->stopPlayback();
    showReward(panel->isRaidEnd());
}

void FightingEnd::showReward(bool result, const Value& reward) {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel) return;
    int stars = FtOverPanel::starsFor(panel->heroHp(), panel->heroStartHp());
    FightingManager::inst().fightingStar = stars;
    bool first = !overPanel_;
    if (first) {
        overPanel_ = panel->topLayer()->addChild(make<FtOverPanel>(reward, result, stars));
        overPanel_->on(FtOverPanel::QUIT, this, &FightingEnd::onQuit);
    }
    if (result) raiseProgress(*panel);
    // The guide moves on once at every battle's end, but in the module that leaves the battles alone.
    GuideManager& guide = GuideManager::inst();
    if (first && guide.currentGuideId != QUIET_GUIDE_MODULE) guide.guideManeger();
}

Ref<Clip> FightingEnd::fightingGuide(const std::string& button) const {
    return overPanel_ ? overPanel_->fightingGuide(button) : Ref<Clip>();
}

// One end request at a time is out; the screen shows its way out when it never answers.
void FightingEnd::ask(const char* command, const Value& args, void (FightingEnd::*answer)(const Value&)) {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel) return;
    auto request = make<Request>(*this, panel, answer);
    CheckServerManager::inst().callServer(command, args, {request, &Request::onReply});
}

void FightingEnd::onRaidInfo(const Value& reply) {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel || panel->isQuit()) return;
    if (!reply["raidEnd"].toBool()) {
        Value args = Value::object({{"battleType", panel->ftType()}, {"type", panel->type()}, {"idx", 0}});
        return ask(ServiceName::BATTLE, args, &FightingEnd::onNextWave);
    }
    ask(ServiceName::RAID_MISSION_REWARD, Value::object(), &FightingEnd::onMissionReward);
}

void FightingEnd::onNextWave(const Value& reply) {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel || panel->isQuit()) return;
    std::optional<FightingReply> wave = FightingReply::parse(reply);
    if (!wave) {
        Debug::warn("a next wave that cannot be played ends the battle");
        return panel->showCloseBtn();
    }
    panel->setFight(*wave);
}

// The reward and the mission's progress are the player's before the level can move on: a new level may start a
// guide module that ends the battle at once, and the screens it reopens read that progress.
void FightingEnd::onMissionReward(const Value& reply) {
    showReward(true, reply["rewardData"]);
    if (reply.has("level")) HeroDataNew::inst().setLevel(reply["level"].toInt());
}

void FightingEnd::onQuit(Event&) {
    if (Ref<FightingPanel> panel = panel_.lock()) panel->quitFt();
}

// Only a mission above the one recorded moves the player on.
void FightingEnd::raiseProgress(const FightingPanel& panel) {
    RoleData& role = RoleData::inst();
    if (panel.type() == DUNGEON) role.missionId = std::max(role.missionId, panel.currentMissionId());
    if (panel.type() == ELITE_DUNGEON) role.areaMissionId = std::max(role.areaMissionId, panel.currentMissionId());
}
