/*
 * Plays one battle on its screen, wave after wave, from set-up to exit. setFight clears the old
 * wave and loads its units one at a time, then their effects; after that a computed battle draws
 * rounds from rounds_, while a stepped one requests steps and polls the server for their rounds.
 * setCurrentAction opens a round, which runs through attack, hits and reactions to handOver, where
 * the next one starts. Delayed work compares the counters wave_ and round_ with those it was made
 * under, so stale steps fall away. endWave passes the outcome to FightingEnd, and leave takes
 * everything down once.
 */
#include "FightingPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "FightSkillBar.h"
#include "FightingEnd.h"
#include "FightingSound.h"
#include "FtRoleLoadManger.h"
#include "FtSequenceManager.h"
#include "FtUnit.h"
#include "HpNumber.h"
#include "MoveEffect.h"
#include "SequencePanel.h"
#include "TextSprite.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Fighting/CommonEffectLoadVo.h"
#include "game/data/Fighting/FightingDataVo.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/data/cfg/CfgSkill.h"
#include "game/fightingLoder/AnConst.h"
#include "game/fightingLoder/AnmationdataManger.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/time/Delay.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

/// A step of the battle that waits: it runs only while its wave (and, when given, its round) is still the one
/// playing, so a new wave or the quit drops it. It does not keep a quit screen alive.
class FightStep : public Object {
public:
    // The counters are copied when the step is made, not when it runs. Without ofRound the round
    // is stored as -1, which run takes as "whatever round is playing".
    FightStep(FightingPanel& panel, bool ofRound, std::function<void(FightingPanel&)> work)
        : panel_(&panel), wave_(panel.wave_), round_(ofRound ? panel.round_ : -1), work_(std::move(work)) {}

    // The locked reference lasts until the work returns, so work that makes others let go of the
    // screen does not destroy it halfway.
    void run() {
        Ref<FightingPanel> panel = panel_.lock();
        if (!panel) return;
        if (panel->isQuit_ || panel->wave_ != wave_ || (round_ >= 0 && panel->round_ != round_)) return;
        work_(*panel);
    }

    // A negative delay counts as 0.
    static void after(FightingPanel& panel, int ms, bool ofRound, std::function<void(FightingPanel&)> work) {
        Delay::call(std::max(ms, 0), make<FightStep>(panel, ofRound, std::move(work)), &FightStep::run);
    }

private:
    Weak<FightingPanel> panel_;
    std::int32_t wave_;
    std::int32_t round_;
    std::function<void(FightingPanel&)> work_;
};

/// The attacker's dash: a fading trail where it stands, a jump to its spot by the target, a trail there.
class FightDash : public Object {
public:
    FightDash(FightingPanel& panel, const Ref<FtUnit>& attacker, double x, double y)
        : panel_(&panel), attacker_(attacker), wave_(panel.wave_), x_(x), y_(y) {}

    // The first trail stands on the attacker's home spot. Each MOVEFRAM event fades the unit a
    // little, and the trail's end event leads on to jump.
    void start() { trail(attacker_->sideX, attacker_->sideY, &FightDash::fading, &FightDash::jump); }

private:
    using Step = void (FightDash::*)();

    // Serves both halves of the dash, with their own frame and end handlers. The trail before it
    // has to be dropped first, since trail_ holds one at a time.
    void trail(double x, double y, Step frame, Step end) {
        trail_ = make<MoveEffect>();
        trail_->setPosition(x, y);
        trail_->attickId = attacker_->uId;
        trail_->on(MoveEffect::MOVEFRAM, this, frame);
        trail_->on(MoveEffect::MoveEffect_EVENTA, this, end);
        panel_->addChild(trail_);
    }
    // The dash holds the screen strongly, so these fields can still be read after a quit.
    bool gone() const { return panel_->isQuit_ || panel_->wave_ != wave_; }
    void dropTrail() {
        if (!trail_) return;
        // The handlers come off before the trail is let go, so a trail that something else still
        // holds cannot call back into the dash.
        trail_->offAll(this);
        trail_->removeFromParent();
        trail_ = {};
    }
    // At 0.03 an event, 34 events take a unit from 1 to 0, and showing needs 30 to climb from 0.1
    // to 1. The limits keep alpha within 0 to 1 however many events come.
    void fading() { attacker_->setAlpha(std::max(0.0, attacker_->alpha() - ALPHA_STEP)); }
    void showing() { attacker_->setAlpha(std::min(1.0, attacker_->alpha() + ALPHA_STEP)); }
    void jump() {
        dropTrail();
        // After a quit or a new wave the attacker no longer belongs to the field, so the dash ends
        // without moving it.
        if (gone()) return done();
        attacker_->setAlpha(0.1);
        panel_->arrive(attacker_->uId, x_, y_);
        trail(x_, y_, &FightDash::showing, &FightDash::land);
    }
    void land() {
        dropTrail();
        if (gone()) return done();
        // Full alpha is set outright, because the second trail may end before showing has reached
        // 1. Then arrived starts the blow itself.
        attacker_->setAlpha(1);
        panel_->arrived(attacker_->uId);
        done();
    }
    // The screen keeps the dash while it runs; it goes at the end of this turn.
    void done() {
        // A later dash may already have taken this place in dash_, and it must not be dropped
        // here.
        if (panel_->dash_.get() == this) panel_->dash_ = {};
    }

    static constexpr double ALPHA_STEP = 0.03;

    // The screen holds the dash through dash_ and the dash holds the screen. That ring is broken
    // by done, or by disposeActors when the wave goes.
    Ref<FightingPanel> panel_;
    Ref<FtUnit> attacker_;
    Ref<MoveEffect> trail_;
    std::int32_t wave_;
    double x_;
    double y_;
};

namespace {

constexpr const char* SKIN = "FightingPanel";
constexpr const char* SEQUENCE_FIRE = "fighting_sequence_fire";
constexpr const char* PRELOAD_GLOBAL = "40133";
constexpr std::int32_t JOB_BLADE = 1001;
constexpr std::int32_t JOB_MAGE = 1002;
constexpr std::int32_t JOB_ARCHER = 1003;
constexpr std::int32_t BIG_BOSS = 4;
constexpr std::int32_t FIGURE = 1;
constexpr std::int32_t BOSS_MONSTER_TYPE = 4;
constexpr double BOSS_SPOT = 330;
constexpr double BOSS_NUMBER_SPOT = 350;
constexpr std::int32_t BOSS_ROLE = 70101;
constexpr int GUIDE_LAST_STEP = 80;
// The two guide steps during which a hero's move stops the battle for a card.
constexpr std::int32_t GUIDE_STOP_STEP = 78;

// The mage's effects differ by sex, the other jobs share one: job 1002 with sex 2 gives "10022",
// job 1001 gives "10011" for either sex.
std::string figureEffect(std::int32_t job, std::int32_t sex) {
    return job == JOB_MAGE ? std::to_string(job) + std::to_string(sex) : std::to_string(job) + "1";
}

// A full value below 1 counts as 1, so the range is valid. With full 100, an hp of 120 gives 100
// and -5 gives 0.
std::int32_t clampHp(std::int64_t hp, std::int32_t full) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(hp, 0, std::max(full, 1)));
}

// A hero stands with its first six actions. A monster's art is drawn for what it does: its idle, attack, hit and
// death, and of the first two skill actions only those its own skills play. Later skill actions come when played.
std::vector<std::int32_t> figureActions() { return {AnConst::actionArr.begin(), AnConst::actionArr.end()}; }

// Without a table row the four basic actions are returned. A skill id of 0, an unknown skill and
// an action outside the first two skill actions add nothing, and two skills with the same action
// add it once.
std::vector<std::int32_t> monsterActions(const CfgMonster* row) {
    std::vector<std::int32_t> actions{AnConst::BREATH, AnConst::COMMONFT, AnConst::EFFECTTARGET, AnConst::DEATH};
    if (!row) return actions;
    for (std::int32_t skill : {row->skill1, row->skill2, row->skill3}) {
        Ref<CfgSkill> cast = skill ? ConfigManager::inst().getCFGById<CfgSkill>(skill) : Ref<CfgSkill>();
        if (!cast || cast->action < AnConst::SKILLFT1 || cast->action > AnConst::SKILLFT2) continue;
        if (std::find(actions.begin(), actions.end(), cast->action) == actions.end()) actions.push_back(cast->action);
    }
    return actions;
}

// An action a skill may name: one that the sprite plays as an attack.
std::int32_t attackAction(std::int32_t action) {
    // Accepts 1 and 4 to 8. Anything else, such as 0, 2 or 3, becomes the first skill action, so a
    // skill still has an attack to play.
    return (action == 1 || (action >= 4 && action <= 8)) ? action : FtUnit::SKILL_FT1;
}

/// The answer to one step: it ends that step's watch, and keeps the screen until it comes or is given up.
class StepAnswer : public Object {
public:
    StepAnswer(Ref<FightingPanel> panel, int watch) : panel_(std::move(panel)), watch_(watch) {}
    void onReply(const Value& /*reply*/) { panel_->replyCame(watch_); }

private:
    Ref<FightingPanel> panel_;
    int watch_;
};

}  // namespace

FightingPanel::FightingPanel() {
    buildSkin();
    fetchNumbers();
}

void FightingPanel::buildSkin() {
    skin_ = addChild(Library::current().create(SKIN));
    // The toggle's two frames are the two speeds, so it is not a button of four.
    speedMc_ = skin_->part<Clip>("speedMc");
    speedMc_->on("click", this, &FightingPanel::toggleSpeed);
    showSpeed();
    Ref<Clip> field = skin_->part<Clip>("ftghting_bg");
    roleLayer_ = field->addChild(make<Sprite>());
    // Added after the skin, so it lies over the whole of it. Global effects and the result panel
    // go here.
    topLayer_ = addChild(make<Sprite>());
    Ref<Clip> sequenceHolder = skin_->part<Clip>("sequencePanelBg");
    sequenceHolder->addChild(Library::current().create(SEQUENCE_FIRE))->setPosition(-16, -16);
    sequencePanel_ = sequenceHolder->addChild(make<SequencePanel>());
    sequencePanel_->setPosition(120, 5);
    starFightingMc_ = skin_->part<Clip>("starFightingMc");
    starFightingMc_->gotoAndStop(1);
    loadingMc_ = skin_->part<Clip>("loadingMc");
    loadMask_ = loadingMc_->part<Clip>("load_tiao")->part<DisplayObject>("mask");
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("closeBtn"));
    closeBtn_->on("click", this, &FightingPanel::onClose);
    closeBtn_->setVisible(false);
    // The skin has to be complete by now: the bar looks up its slots in it while it is being
    // built.
    skillBar_ = make<FightSkillBar>(*this, skin_);
    end_ = make<FightingEnd>(*this);
    on("enterFrame", this, &FightingPanel::onFrame);
}

// A hit's number shows in the frame the hit lands; its pictures fetched only then would come a frame or more late.
// Asked for before the background, they come after it.
void FightingPanel::fetchNumbers() {
    std::vector<std::string> pictures = HpNumber::pictures();
    pictures.push_back(TextSprite::picture(TextSprite::DODGE));
    FloatUp::fetchAhead(pictures);
}

// The speed lives in FightingManager and not on the screen, so it carries over to the next wave.
void FightingPanel::toggleSpeed() {
    std::int32_t& speed = FightingManager::inst().fightingSpeed;
    speed = speed == 0 ? 1 : 0;
    showSpeed();
}

// Speed 0 is the fast one, as in speedDelay, and shows as frame 1. Any other value shows frame 2.
void FightingPanel::showSpeed() { speedMc_->gotoAndStop(FightingManager::inst().fightingSpeed == 0 ? 1 : 2); }

// ---- set-up and loading

void FightingPanel::setFightingBg(std::int32_t id) {
    // An id of 0 leaves the present mission and background as they are.
    if (id == 0) return;
    // Recorded before the look-up, so a mission without a table row still becomes the current one
    // while the old background stays.
    currentMissionId_ = id;
    Ref<CfgRaidMission> row = ConfigManager::inst().getCFGById<CfgRaidMission>(id);
    if (!row) {
        Debug::warn("no mission {0} for the battle's background", {}, id);
        return;
    }
    if (background_) background_->removeFromParent();
    background_ = make<IconLoader>();
    background_->setUrl(Assets::FtBg(row->backGround));
    Ref<Clip> field = skin_->part<Clip>("ftghting_bg");
    // Index 1 puts the picture directly above the field's lowest child and under whatever stood
    // higher. The old background is already gone here, so the count does not include it.
    field->addChildAt(background_, std::min(1, field->numChildren()));
}

void FightingPanel::setFight(const FightingReply& reply) {
    // quitDone_ is final: a next wave whose reply arrives after the quit is not set up any more.
    if (quitDone_) return;
    // Raised before anything is torn down, so delayed steps of the old wave find a different
    // number. One made in wave 1 sees wave_ at 2 and returns.
    ++wave_;
    ++round_;
    // No round is open yet. The flag makes a stray handOver do nothing until setCurrentAction
    // opens one.
    handedOver_ = true;
    disposeActors();
    // Must come before setupActors, which sets the hero's power: the bar has to compare that power
    // with 0, not with the last value of the old wave.
    skillBar_->resetWave();
    removePreinstallEffect();
    isEnd_ = false;
    ended_ = false;
    ftType_ = reply.battleType;
    type_ = reply.type;
    FightingManager::inst().isAttick = false;
    isQuit_ = false;
    rounds_.clear();
    // Asked for before setupActors, because the loading chain that starts there ends by loading
    // the effects.
    if (type_ == WORLD_BOSS_TYPE) FtRoleLoadManger::inst().add(PRELOAD_GLOBAL, "globalEffect");
    clearPreinstallSkill();
    if (ftType_ == FightingReply::STEPPED) {
        fightingID_ = reply.bId;
        setupActors(reply.actors);
        // Round id 0 tells the server with the first poll that no round has been seen yet.
        curretenFightingID_ = 0;
        if (!pollTimer_) {
            pollTimer_ = make<Timer>(POLL_MS);
            pollTimer_->on("timer", this, &FightingPanel::poll);
        }
        // One timer serves every stepped wave of the screen. It stands still until
        // onLoadCompleteAll starts it, so no round reaches units that are still loading.
        pollTimer_->stop();
    } else {
        rounds_ = reply.rounds;
        // Must be set before setupActors: showActor compares the player's side with it to know
        // whether the battle is won.
        victorSide_ = reply.winner;
        setupActors(reply.actors);
    }
    if (type_ == WORLD_BOSS_TYPE) setFightingBg(WORLD_BOSS_MISSION);
    // A stepped battle runs at normal speed and hides the toggle. This writes the shared setting,
    // so the value outlasts the wave.
    if (ftType_ == FightingReply::STEPPED) FightingManager::inst().fightingSpeed = 1;
    speedMc_->setVisible(ftType_ != FightingReply::STEPPED);
    showSpeed();
}

// Empties the field for a new wave or the exit: units with their buff effects, one-shot effects, a
// running dash and the loading chain. Nothing here depends on how far the loading had come.
void FightingPanel::disposeActors() {
    for (auto& [uId, unit] : units_) {
        for (auto& [buff, effect] : unit->buffIdDic) effect->dispose();
        unit->buffIdDic.clear();
        unit->dispose();
        unit->removeFromParent();
    }
    units_.clear();
    order_.clear();
    reacting_.clear();
    for (const Ref<FtUnit>& effect : effects_) {
        effect->dispose();
        effect->removeFromParent();
    }
    effects_.clear();
    dash_ = {};
    // Without this, art of the old wave that finishes late would call onActorLoaded and draw the
    // next unit out of the new wave's queue.
    if (loadingUnit_) loadingUnit_->off(FtUnit::LOADED, this, &FightingPanel::onActorLoaded);
    loadingUnit_ = {};
    toLoad_.clear();
    FtRoleLoadManger::inst().clearEffect();
}

// Collects what the turn order and the hp numbers need from every record before the first sprite
// is made, then starts the loading chain.
void FightingPanel::setupActors(const std::vector<ActorRecord>& actors) {
    lastHp_.clear();
    heroStartHp_ = heroHp_ = 0;
    FightingManager& manager = FightingManager::inst();
    std::vector<SequenceVo> turns;
    SequencePanel::ByUnit kinds, sides, slots;
    for (const ActorRecord& a : actors) {
        if (a.ut == FIGURE && a.rId == RoleData::inst().roleId) {
            // Must precede setPower, since the skill bar ignores the power of any unit but
            // currenSelfUid.
            manager.currenSelfUid = a.uId;
            setPower(a.uId, a.power);
        }
        // Speeds are ordered as whole hundredths: 12.345 becomes 1234. Infinite, NaN and negative
        // speeds become 0, and the upper limit keeps the cast to 32 bits in range.
        const double hundredths = std::isfinite(a.spd) ? std::clamp(a.spd * 100, 0.0, 1e6) : 0.0;
        turns.push_back({a.uId, static_cast<std::int32_t>(hundredths)});
        kinds[a.uId] = a.ut;
        sides[a.uId] = a.side;
        slots[a.uId] = a.pos;
        // The starting hp is the base from which showHpNumber works out the first loss or gain.
        lastHp_[a.uId] = a.hp;
    }
    loaded_ = 0;
    loadMask_->setWidth(0);
    // The units share a sixth of the bar: with 5 of them a step is LOAD_FULL / 30. An empty list
    // counts as one unit, which avoids a division by 0.
    loadStep_ = LOAD_FULL / (6.0 * static_cast<double>(std::max<std::size_t>(actors.size(), 1)));
    sequencePanel_->clear();
    sequencePanel_->starSequence(FtSequenceManager::inst().sequence(turns), kinds, sides, manager.currenSelfUid, slots);
    if (Ref<Main> main = Main::instance()) main->stopFastBagTimer();
    // Subscribed before the first unit loads, because a wave with no unit to show goes to the
    // effects at once, within loadNextActor.
    FtRoleLoadManger::inst().on(FtRoleLoadManger::LOAD_COMPLETE_ALL, this, &FightingPanel::onLoadCompleteAll);
    toLoad_ = actors;
    loadNextActor();
}

// Shows one unit and returns; onActorLoaded calls it again when that unit's art has come. A unit
// that cannot be shown is passed over. With the queue empty it moves on to the effects, and their
// completion leads to onLoadCompleteAll.
void FightingPanel::loadNextActor() {
    while (!toLoad_.empty()) {
        ActorRecord next = toLoad_.front();
        toLoad_.erase(toLoad_.begin());
        if (showActor(next)) return;
    }
    const std::size_t effects = FtRoleLoadManger::inst().loadList.size();
    // From here the bar moves by effects: with 4 on the list, each is a quarter of the full width.
    // With none the step is 0.
    loadStep_ = effects ? LOAD_FULL / static_cast<double>(effects) : 0;
    FtRoleLoadManger::inst().skillLoadCenter();
}

void FightingPanel::onActorLoaded() {
    // Taken off first, so that actions this unit loads later in the battle do not push the chain
    // on again.
    if (loadingUnit_) loadingUnit_->off(FtUnit::LOADED, this, &FightingPanel::onActorLoaded);
    loadingUnit_ = {};
    effectLoadProgress();
    loadNextActor();
}

void FightingPanel::effectLoadProgress() {
    // The units' share and a full width of effects add up to more than the bar, hence the limit.
    loaded_ = std::min(LOAD_FULL, loaded_ + loadStep_);
    loadMask_->setWidth(loaded_);
}

// True means a unit is loading and the chain waits for its LOADED event. False means nothing will
// come, and the caller takes the next record.
bool FightingPanel::showActor(const ActorRecord& a) {
    Ref<FtUnit> unit = FtUnit::create(true);
    if (!unit) {
        Debug::warn("no sprite for battle unit {0}", {}, a.uId);
        return false;
    }
    // Full hp is what the unit starts the wave with, at least 1. It has to be set before setHp,
    // which limits the hp to it.
    unit->allHp = std::max(a.hp, 1);
    unit->uId = a.uId;
    unit->roleType = a.ut;
    unit->job = a.j;
    unit->sex = a.sex;
    unit->position = a.pos;
    unit->roleId = a.rId;
    unit->side = a.side;
    setHp(*unit, a.hp);
    unit->setLevel(a.level);
    // FightingEnd rates the stars from these two: the hp now against the hp at the start.
    if (a.ut == FIGURE && a.side == 1) heroStartHp_ = heroHp_ = a.hp;
    // Side 2 is drawn mirrored, so that the sides face each other.
    if (a.side == 2) unit->roleScaleX = -1;
    std::string name, folder;
    std::vector<std::int32_t> actions = figureActions();
    FtRoleLoadManger& preload = FtRoleLoadManger::inst();
    if (a.j != 0) {
        // A record with a job is drawn as a figure: job 1002 and sex 1 give "role3010021" in
        // folder "role30/1002". Job 0 means a monster, whose picture comes from its table row.
        name = "role30" + std::to_string(a.j) + std::to_string(a.sex);
        folder = "role30/" + std::to_string(a.j);
        preload.add(figureEffect(a.j, a.sex), "roleCommonEffect/" + std::to_string(a.j));
    } else {
        folder = "monster";
        FightingSound::getInstance().playFightSound(a.rId, 0, false);
        Ref<CfgMonster> row = ConfigManager::inst().getCFGById<CfgMonster>(a.rId);
        actions = monsterActions(row.get());
        if (row) {
            name = std::to_string(row->face);
            unit->monsterId = row->cfgMonsterId;
            unit->trajectoryAction = row->trajectoryAction;
            // A monster's own effect comes first; its effect shade is preloaded just when it has
            // none.
            if (row->ownEffect != 0)
                preload.add(std::to_string(row->ownEffect), "monsterEffect");
            else if (row->effectShade != 0)
                preload.add(std::to_string(row->effectShade), "effectShade");
        } else {
            Debug::warn("no monster {0} in the tables; it stands as its own id", {}, a.rId);
            name = std::to_string(a.rId);
        }
    }
    if (a.ut == FIGURE && a.rId == RoleData::inst().roleId) {
        mySide_ = a.side;
        // In a computed battle the winner is known from the start. A stepped one learns it from
        // onBattleData.
        if (ftType_ == FightingReply::COMPUTED) isRaidEnd_ = mySide_ == victorSide_;
    }
    placeUnit(*unit, a);
    unit->setSourcedata(name);
    for (std::int32_t action : actions) unit->load(action, folder);
    unit->gotoPlay(FtUnit::BREATH);
    units_[a.uId] = unit;
    order_.push_back(a.uId);
    roleLayer_->addChild(unit);
    // Remembers the unit's drawing depth. A dash may raise the unit, and restoreDepths brings it
    // back to this index.
    unit->numLayer = roleLayer_->numChildren() - 1;
    loadingUnit_ = unit;
    unit->on(FtUnit::LOADED, this, &FightingPanel::onActorLoaded);
    return true;
}

void FightingPanel::placeUnit(FtUnit& unit, const ActorRecord& a) {
    double x = 0, y = 0;
    // Markers are named by side and position, such as "place2_5". The big boss has none and stands
    // at 0, 0, which is why its effects and numbers use fixed spots.
    if (a.ut != BIG_BOSS) {
        const std::string marker = "place" + std::to_string(a.side) + "_" + std::to_string(a.pos);
        if (Ref<DisplayObject> spot = skin_->findPart<DisplayObject>(marker)) {
            x = spot->x();
            y = spot->y();
        } else {
            Debug::warn("no marker {0}; the unit stands at its side's first", {}, marker);
            if (Ref<DisplayObject> first = skin_->findPart<DisplayObject>("place" + std::to_string(a.side) + "_1")) {
                x = first->x();
                y = first->y();
            }
        }
    }
    unit.setPosition(x, y);
    // The home spot, from which a dash starts and to which goHome returns the unit.
    unit.sideX = x;
    unit.sideY = y;
    if (Ref<FtUnit> shade = FtUnit::create(false)) {
        shade->concealHp();
        shade->setSourcedata(a.ut == BIG_BOSS ? "1002" : "1001");
        shade->load(FtUnit::BREATH, "roleShade");
        // Child 0 lies under the body, and as a child the shade follows the unit through every
        // move.
        unit.addChildAt(shade, 0);
    }
}

void FightingPanel::onLoadCompleteAll() {
    FtRoleLoadManger& preload = FtRoleLoadManger::inst();
    // The loader is shared and outlives this screen, so the handler comes off even when the battle
    // has been quit meanwhile.
    preload.off(FtRoleLoadManger::LOAD_COMPLETE_ALL, this, &FightingPanel::onLoadCompleteAll);
    if (isQuit_) return;
    loadingMc_->setVisible(false);
    // Emptied so that the next wave's bar is divided by its own effects alone.
    preload.loadList.clear();
    if (ftType_ == FightingReply::COMPUTED) {
        starFightingMc_->setVisible(false);
        ftMotion();
    } else {
        // The timer exists here because setFight makes it for every stepped battle that lacks one.
        pollTimer_->start();
    }
    FightingManager& manager = FightingManager::inst();
    // The guided first battle waits for its guide card; the guide joins later.
    if (type_ == 1 && manager.isFightGuide && Main::instance() &&
        Main::instance()->currentGuideCfgId != GUIDE_LAST_STEP) {
        manager.fightingGuideGoon();
        // This holds back just the first step request below. Polling, or the first round of a
        // computed battle, has already begun.
        return;
    }
    // Sends the first request. The later ones come from handOver, or from the guide card when the
    // stepping was stopped.
    if (ftType_ == FightingReply::STEPPED) afterWave(FIRST_STEP_MS, &FightingPanel::callServer);
}

// ---- playback

void FightingPanel::ftMotion() {
    if (isQuit_ || ftType_ != FightingReply::COMPUTED) return;
    // The last blow's fall plays out before the result covers the field.
    if (rounds_.empty()) return afterWave(speedDelay(LAST_FALL_FAST_MS, LAST_FALL_MS), &FightingPanel::endWave);
    // The round leaves the list before it plays, so the next call finds its successor in front.
    RoundRecord round = std::move(rounds_.front());
    rounds_.erase(rounds_.begin());
    FightingManager::inst().fightingMotion(round);
}

// The end of a wave comes once, however it is reached.
void FightingPanel::endWave() {
    // setFight resets the flag, so each wave can end once.
    if (ended_) return;
    ended_ = true;
    if (ftType_ == FightingReply::COMPUTED)
        end_->getRaidResult();
    else
        end_->playHandsBattle();
}

void FightingPanel::setCurrentAction(const RoundRecord& round) {
    const std::optional<ActionRecord>& action = round.rad;
    const std::int32_t power = round.power;
    // Opening a round drops the delayed steps that afterRound tied to the one before. The flags
    // below are reset with it: each lets its event, hand-over, hits or return, happen once a
    // round.
    ++round_;
    handedOver_ = false;
    hitsLanded_ = false;
    recovered_ = false;
    reacting_.clear();
    FightingManager& manager = FightingManager::inst();
    // A round without an action has nothing to play: the turn order moves on and the round is
    // handed over straight away.
    if (!action) {
        current_ = {};
        action_.reset();
        aad_.clear();
        // onBattleData starts a new round just while this is false, so it must not stay set after
        // an empty round.
        manager.isAttick = false;
        sequencePanel_->sequenceMove();
        return handOver();
    }
    current_ = make<FightingDataVo>();
    current_->targetIndex = action->ap;
    current_->targetSide = action->asp;
    current_->effectType = action->at;
    current_->effectValue = action->av;
    current_->name = action->name;
    current_->uId = action->uId;
    current_->postion = action->pos;
    current_->side = action->side;
    current_->power = power;
    action_ = action;
    aad_ = round.aad;
    if (!action->name.empty() && action->name == RoleData::inst().name) setPower(action->uId, power);
    // Comes before the attack, so the stop is in place by the time the round ends and callServer
    // looks for it.
    stopForGuide(*action);
    // Kind 1 is the common attack. Any other kind is a skill, with its id in av.
    if (action->at == 1) {
        normalAttack(*action);
    } else {
        skillEffectPlay(*action);
        // The hero's queued skill is being cast now, so its slot and glow are emptied. Skills of
        // other units leave the bar alone.
        if (action->uId == manager.currenSelfUid) {
            clearPreinstallSkill();
            removePreinstallEffect();
        }
    }
}

// In the guided battle a hero's move during these steps stops the stepping until the guide's card is tapped.
void FightingPanel::stopForGuide(const ActionRecord& action) {
    GuideManager& guide = GuideManager::inst();
    // Applies to steps 78 and 79. The flag set below does not interrupt the round; the next
    // callServer finds it and waits for the card instead of asking for a step.
    if (guide.currentGuideId_In != GUIDE_STOP_STEP && guide.currentGuideId_In != GUIDE_STOP_STEP + 1) return;
    Ref<FtUnit> unit = getRoleByUid(action.uId);
    if (!unit || unit->roleType != FIGURE) return;
    FightingManager::inst().isStopFighting = true;
    guide.guideManeger();
}

void FightingPanel::handOver() {
    // Several paths can end the same round: a finished reaction, a death, a quiet target or the
    // attacker's return. The first one through sets the flag and the others stop here.
    if (handedOver_ || isQuit_) return;
    handedOver_ = true;
    // Compared again when the step runs: if this is 7 and a polled round has raised round_ to 8
    // meanwhile, the hand-over is out of date and does nothing.
    const std::int32_t round = round_;
    // Never inside the step that ended the round: a long row of empty rounds must not pile up on the stack.
    FightStep::after(*this, 0, false, [round](FightingPanel& p) {
        if (p.round_ != round) return;
        if (p.ftType_ == FightingReply::COMPUTED)
            p.ftMotion();
        else if (!p.isEnd_)
            p.callServer();
    });
}

void FightingPanel::handOverLater(int ms) { afterRound(ms, &FightingPanel::handOver); }

// For steps that belong to one round: they are dropped as soon as the next round opens.
void FightingPanel::afterRound(int ms, void (FightingPanel::*step)()) {
    FightStep::after(*this, ms, true, [step](FightingPanel& p) { (p.*step)(); });
}

// For steps that must outlast a change of round, such as the end of the wave. A new wave or the
// quit still drops them.
void FightingPanel::afterWave(int ms, void (FightingPanel::*step)()) {
    FightStep::after(*this, ms, false, [step](FightingPanel& p) { (p.*step)(); });
}

// The first argument is for the fast speed, 0, the second for any other.
int FightingPanel::speedDelay(int fast, int normal) const {
    return FightingManager::inst().fightingSpeed == 0 ? fast : normal;
}

// The last reaction ends a round in a computed battle. A stepped round is handed over in
// nextAction instead, once the attacker has returned.
void FightingPanel::lastTargetDone() {
    if (ftType_ == FightingReply::COMPUTED) handOver();
}

// ---- the stepped battle

void FightingPanel::poll() {
    if (isQuit_) return;
    // Sends the id of the newest round seen, 0 before the first.
    CheckServerManager::inst().callServer(ServiceName::BATTLE_DATA,
                                          {{"battleId", fightingID_}, {"battleRoundId", curretenFightingID_}},
                                          {this, &FightingPanel::onBattleData}, {}, 2, false);
}

void FightingPanel::onBattleData(const Value& reply) {
    // The answer to a poll sent before the quit may still arrive, and must not touch the cleared
    // field.
    if (isQuit_ || ftType_ != FightingReply::STEPPED) return;
    std::vector<RoundRecord> rounds = FightingReply::parseRounds(reply["brl"]);
    if (!rounds.empty()) {
        if (!started_) {
            // The first round moves the start clip to its second frame, and half a second later
            // the clip goes.
            started_ = true;
            starFightingMc_->gotoAndStop(2);
            afterWave(500, &FightingPanel::hideStartClip);
        }
        // Of several rounds in one reply just the newest is kept.
        rounds_ = {rounds.back()};
        // Repeated polls can bring the same round again; comparing the ids keeps it from playing
        // twice.
        if (rounds_.front().roundId != curretenFightingID_) {
            curretenFightingID_ = rounds_.front().roundId;
            if (!FightingManager::inst().isAttick) FightingManager::inst().fightingMotion(rounds_.front());
        }
    }
    std::optional<std::int32_t> winner = FightingReply::parseResult(reply["brd"]);
    if (winner && !isEnd_) {
        // From here no further step is requested and a second result is ignored. The wave ends
        // after END_MS, which leaves time for the last blow.
        isEnd_ = true;
        isRaidEnd_ = *winner == mySide_;
        pollTimer_->stop();
        afterWave(END_MS, &FightingPanel::endWave);
    }
}

void FightingPanel::hideStartClip() { starFightingMc_->setVisible(false); }

// Asks the server to play one more step. The answer itself carries nothing used here: the round it
// produces arrives with a poll.
void FightingPanel::callServer() {
    if (isQuit_ || ftType_ != FightingReply::STEPPED) return;
    FightingManager& manager = FightingManager::inst();
    if (manager.isStopFighting) {
        // The stop is used up whether or not a card holds the battle, so one stop holds back one
        // request at most.
        manager.isStopFighting = false;
        // Only the card of a stepping step goes on with the battle when tapped. Under any other card, or with no
        // card to show, the battle would wait for good: the step goes out instead.
        if (Main::instance() && FightSkillBar::cardStepsOn(GuideManager::inst().currentGuideId_In)) {
            // No request goes out now. Tapping the card reaches guideFightGoon, which calls this
            // method again with the stop cleared.
            manager.fightingGuideGoon();
            return;
        }
    }
    auto answer = make<StepAnswer>(Ref<FightingPanel>(this), watchReply());
    CheckServerManager::inst().callServer(ServiceName::BATLLE_ACTION, {{"battleId", fightingID_}},
                                          {answer, &StepAnswer::onReply});
}

// Starts a time limit on a request and returns its number. If watching_ goes from 4 to 5, an
// answer makes it 6, and the timer that waits for 5 does nothing. A newer watch replaces an older
// one in the same way.
int FightingPanel::watchReply() {
    const int watch = ++watching_;
    // Tied to the wave and not to the round, because a new round may open before the answer comes.
    FightStep::after(*this, STALL_MS, false, [watch](FightingPanel& p) {
        if (p.watching_ == watch) p.onStall();
    });
    return watch;
}

void FightingPanel::replyCame(int watch) {
    // A late answer to an earlier request leaves the present watch running.
    if (watching_ == watch) ++watching_;
}

void FightingPanel::onStall() {
    Debug::warn("a battle request got no answer; the way out shows");
    showCloseBtn();
}

// A stepped battle that stalled before its first round still shows its start; it is not starting any more.
void FightingPanel::showCloseBtn() {
    starFightingMc_->setVisible(false);
    closeBtn_->setVisible(true);
}

void FightingPanel::onClose() {
    // Cleared before quitFt reads it, so leaving by this button is not reported to the guide as a
    // win.
    isRaidEnd_ = false;
    quitFt();
}

void FightingPanel::stopPlayback() {
    // A screen that has played no stepped wave has no timer.
    if (pollTimer_) pollTimer_->stop();
    rounds_.clear();
}

void FightingPanel::quitFt() {
    // A second quit ends here, so the original screen is reopened and the guide told just once.
    if (!leave()) return;
    reopenOrigin();
    // A won battle tells the guide, which may light a control of the screen just reopened.
    if (isRaidEnd_) GuideManager::inst().ectypeOverGuide(currentMissionId());
}

// Ends the battle without reopening a screen or telling the guide, which has already moved on to
// something else.
void FightingPanel::endForGuide() { leave(); }

// What every end of the battle does; false when the battle has ended already.
bool FightingPanel::leave() {
    if (quitDone_) return false;
    // setFight can clear isQuit_ for a new wave but leaves quitDone_ alone, which is what makes
    // the exit final.
    quitDone_ = true;
    isQuit_ = true;
    ++wave_;
    // Listeners run after the flags are set, so one that quits the battle again gets false from
    // this method and does not start a second teardown.
    dispatch(OVER);
    if (Ref<Main> main = Main::instance()) main->starFastBagTimer();
    stopPlayback();
    if (background_) background_->clear();
    skillBar_->clear();
    disposeActors();
    FtRoleLoadManger::inst().off(FtRoleLoadManger::LOAD_COMPLETE_ALL, this, &FightingPanel::onLoadCompleteAll);
    // Effects not yet fetched must not be carried over into the next battle's list.
    FtRoleLoadManger::inst().loadList.clear();
    // The queue goes first: a request it still held would keep a fresh entry of the next battle from ever filling.
    AnmationdataManger::inst().reLoad();
    AnmationdataManger::inst().clearAnmation();
    return true;
}

// The dungeon and the arena are closed while their battle plays; they come back when it is quit.
void FightingPanel::reopenOrigin() const {
    Ref<Main> main = Main::instance();
    if (!main) return;
    if (type_ == DUNGEON_TYPE || type_ == ELITE_DUNGEON_TYPE) main->selfMotionOpenPanel(UIManager::ECTYPEPANEL);
    if (type_ == ARENA_TYPE) main->selfMotionOpenPanel(UIManager::ARENAPANEL);
}

// ---- the skill bar and the end

void FightingPanel::setPower(std::int32_t uId, std::int32_t power) { skillBar_->setPower(uId, power); }
void FightingPanel::clearPreinstallSkill() { skillBar_->clearPreinstallSkill(); }
void FightingPanel::removePreinstallEffect() { skillBar_->removePreinstallEffect(); }
void FightingPanel::guideFightGoon(std::int32_t guideId) { skillBar_->guideFightGoon(guideId); }
void FightingPanel::fightingGuide(const std::string& button) {
    if (Ref<Main> main = Main::instance()) main->guide(end_->fightingGuide(button));
}

// Gives an empty reference for an unknown id, and for every id once the field is cleared, so
// callers test the result.
Ref<FtUnit> FightingPanel::getRoleByUid(std::int32_t uId) const {
    auto it = units_.find(uId);
    return it == units_.end() ? Ref<FtUnit>() : it->second;
}

// ---- frames

void FightingPanel::onFrame() {
    if (isQuit_) return;
    // Works on a copy that holds the units, because whatever a draw sets off may empty units_ or
    // quit the battle. The check inside the loop ends it in that case.
    std::vector<Ref<FtUnit>> units;
    for (auto& [uId, unit] : units_) units.push_back(unit);
    for (const Ref<FtUnit>& unit : units) {
        if (isQuit_) return;
        unit->draw();
        for (auto& [buff, effect] : unit->buffIdDic) effect->draw();
    }
    // A finished effect is erased from effects_ within this loop, so the loop runs over a copy.
    std::vector<Ref<FtUnit>> effects = effects_;
    for (const Ref<FtUnit>& effect : effects) {
        if (effect->canSend()) {
            effect->dispose();
            effect->removeFromParent();
            std::erase(effects_, effect);
        } else {
            effect->draw();
        }
    }
    // A unit that died in its reaction loses its buff effects with it.
    for (const Ref<FtUnit>& unit : units) {
        // The buffs stay until the fall has begun: hp 0 alone is not enough, the unit must also be
        // playing its death.
        if (unit->currHp > 0 || unit->currentAction() != FtUnit::DEATH || unit->buffIdDic.empty()) continue;
        for (auto& [buff, effect] : unit->buffIdDic) {
            effect->dispose();
            effect->removeFromParent();
        }
        unit->buffIdDic.clear();
    }
}

// ---- the round: the action

void FightingPanel::normalAttack(const ActionRecord& action) {
    if (isQuit_) return;
    Ref<FtUnit> unit = getRoleByUid(action.uId);
    if (!unit) {
        Debug::warn("round of unknown unit {0} skipped", {}, action.uId);
        // Without an attacker no animation would end the round, so it is handed over here to keep
        // the battle going.
        return handOver();
    }
    unit->isAttickEffectAction = true;
    if (unit->job != 0) {
        const std::int32_t job = unit->job;
        // Follows the pattern of figureEffect as a number: 1002 with sex 2 gives 10022, 1001 gives
        // 10011.
        unit->soundId = job == JOB_MAGE ? job * 10 + unit->sex : job * 10 + 1;
        unit->roleSkillEffectType = 1;
        unit->trajectoryAction = job == JOB_ARCHER ? 6 : 8;
        // Figures dash to their target whatever their job. The hit lands on frame 12 for the mage
        // and on frame 9 for the others.
        return dash(*unit, FtUnit::COMMON_FT, job == JOB_MAGE ? 12 : 9, 0, 0);
    }
    Ref<CfgMonster> row = ConfigManager::inst().getCFGById<CfgMonster>(unit->monsterId);
    if (!row) {
        unit->isEffectFarm = false;
        // Without a table row there is no hit frame, effect or sound to use, but the attack is
        // still played so that the round can go on.
        return attackInPlace(*unit, FtUnit::COMMON_FT, 0);
    }
    unit->roleSkillEffectType = 3;
    unit->playSkillEffectId = row->ownEffect;
    unit->trajectoryAction = row->trajectoryAction;
    // A melee monster runs to its target, except at the world boss, where everyone strikes from where they stand.
    if (row->attackType == 1 && row->type != BOSS_MONSTER_TYPE && type_ != WORLD_BOSS_TYPE) {
        // Set before the dash, since arrived plays the sound from here when the attacker has
        // landed.
        unit->soundId = row->sound;
        return dash(*unit, FtUnit::COMMON_FT, row->effectFarm, 0, 0);
    }
    unit->targetEffectActionfarm = row->effectFarm;
    unit->isEffectFarm = row->effectFarm != 0;
    // Just the first target carries a monster's effect shade. handleTargets plays it when the hit
    // lands and then sets it back to 0.
    if (row->effectShade != 0 && !action.ets.empty())
        if (Ref<FtUnit> first = getRoleByUid(action.ets.front().uId)) first->effectShade = row->effectShade;
    if (type_ == WORLD_BOSS_TYPE) unit->roleSkillEffectType = 4;
    attackInPlace(*unit, FtUnit::COMMON_FT, row->sound);
}

void FightingPanel::skillEffectPlay(const ActionRecord& action) {
    if (isQuit_) return;
    Ref<FtUnit> unit = getRoleByUid(action.uId);
    if (!unit) {
        Debug::warn("round of unknown unit {0} skipped", {}, action.uId);
        return handOver();
    }
    Ref<CfgSkill> row = ConfigManager::inst().getCFGById<CfgSkill>(action.av);
    if (!row) {
        Debug::warn("no skill {0}; the unit strikes in place", {}, action.av);
        // An unknown skill still plays an attack, for the same reason as a monster without a row.
        return attackInPlace(*unit, FtUnit::SKILL_FT1, 0);
    }
    if (row->effectFarm != 0) {
        unit->targetEffectActionfarm = row->effectFarm;
        unit->isEffectFarm = true;
    }
    unit->isAttickEffectAction = true;
    // A global effect takes the place of the cast shade: when both are set, just the global one is
    // played.
    unit->roleSkillEffectType = row->globalEffect != 0 ? 4 : 2;
    unit->playSkillEffectId = row->globalEffect != 0 ? row->globalEffect : row->castShade1;
    if (row->trajectoryAction != 0) unit->trajectoryAction = row->trajectoryAction;
    unit->skillId = row->cfgSkillId;
    unit->soundId = row->sound;
    // Every target gets the value, also when it is 0, so a shade left from an earlier blow does
    // not show with this skill.
    for (const TargetRecord& t : action.ets)
        if (Ref<FtUnit> target = getRoleByUid(t.uId)) target->effectShade = row->effectShade;
    const std::int32_t act = attackAction(row->action);
    if (row->castType == 1) {
        // The offset counts when both parts are set: 40 with 0 leaves the attacker on the marker
        // itself.
        const bool offset = row->skillDistanceX != 0 && row->skillDistanceY != 0;
        return dash(*unit, act, row->effectFarm, offset ? row->skillDistanceX : 0, offset ? row->skillDistanceY : 0);
    }
    attackInPlace(*unit, act, row->sound);
}

void FightingPanel::attackInPlace(FtUnit& unit, std::int32_t action, std::int32_t sound) {
    // A sound of 0 means silence.
    if (sound != 0) FightingSound::getInstance().playFightSound(sound);
    unit.gotoPlay(action);
}

void FightingPanel::dash(FtUnit& attacker, std::int32_t action, std::int32_t hitFrame, double offX, double offY) {
    if (isQuit_) return;
    if (hitFrame != 0) {
        attacker.targetEffectActionfarm = hitFrame;
        attacker.isEffectFarm = true;
    }
    Ref<FtUnit> target = action_ && !action_->ets.empty() ? getRoleByUid(action_->ets.front().uId) : Ref<FtUnit>();
    // With no target to run to, the attacker strikes from where it stands, without a sound.
    if (!target) return attackInPlace(attacker, action, 0);
    // The target's own place serves when the skin has no attack marker for it.
    double x = target->x(), y = target->y();
    // The attack spot repeats the position: a target on side 2 at position 3 uses "place2_3_3",
    // while the unit itself stands at "place2_3".
    const std::string marker = "place" + std::to_string(target->side) + "_" + std::to_string(target->position) + "_" +
                               std::to_string(target->position);
    if (Ref<DisplayObject> spot = skin_->findPart<DisplayObject>(marker)) {
        x = spot->x();
        y = spot->y();
    } else {
        Debug::warn("no attack spot {0}", {}, marker);
    }
    // The sideways offset is mirrored by the attacker's side: with offX 40, side 1 stops 40
    // further left and side 2 stops 40 further right.
    x += attacker.side == 1 ? -offX : offX;
    y += offY;
    // Kept until the attacker lands, when arrived plays it.
    dashAction_ = action;
    Ref<FightDash> dash = make<FightDash>(*this, Ref<FtUnit>(&attacker), x, y);
    // Keeps the dash alive after this call returns. An earlier dash loses its place here, and its
    // done leaves the new one alone.
    dash_ = dash;
    dash->start();
}

void FightingPanel::arrive(std::int32_t uId, double x, double y) {
    Ref<FtUnit> unit = getRoleByUid(uId);
    if (!unit) return;
    // Draws the attacker over its target. With the attacker at index 1 and the target at 4, the
    // attacker moves to 4 and the target slips to 3; restoreDepths undoes it.
    if (action_ && !action_->ets.empty())
        if (Ref<FtUnit> target = getRoleByUid(action_->ets.front().uId);
            target && roleLayer_->childIndex(target.get()) > roleLayer_->childIndex(unit.get()))
            roleLayer_->setChildIndex(unit.get(), roleLayer_->childIndex(target.get()));
    unit->setPosition(x, y);
}

void FightingPanel::arrived(std::int32_t uId) {
    Ref<FtUnit> unit = getRoleByUid(uId);
    // If another unit's action has begun since the dash started, this blow is dropped.
    if (!unit || !action_ || action_->uId != uId) return;
    attackInPlace(*unit, dashAction_, unit->soundId);
}

// ---- the round: cast, hits, reactions

void FightingPanel::playCommonAttic(std::int32_t type, std::int32_t uId) {
    if (isQuit_) return;
    Ref<FtUnit> unit = getRoleByUid(uId);
    if (!unit) return;
    switch (type) {
        case 1:
            playEffect(figureEffect(unit->job, unit->sex), "roleCommonEffect/" + std::to_string(unit->job), *skin_,
                       unit->x(), unit->y(), unit->roleScaleX);
            break;
        case 2:
            if (unit->playSkillEffectId == 0) break;
            playEffect(std::to_string(unit->playSkillEffectId), "skillEffect", *skin_, unit->x(), unit->y(),
                       unit->roleScaleX);
            // Used up after one play, so a second call in the same cast shows nothing.
            unit->playSkillEffectId = 0;
            break;
        case 3:
            if (unit->playSkillEffectId != 0)
                playEffect(std::to_string(unit->playSkillEffectId), "monsterEffect", *skin_, unit->x(), unit->y(), 1);
            break;
        case 4:
            // Lies on the top layer at its origin and not at the unit, since a global effect
            // covers the field.
            if (unit->playSkillEffectId != 0)
                playEffect(std::to_string(unit->playSkillEffectId), "globalEffect", *topLayer_, 0, 0, 1);
            break;
        default: break;
    }
}

// Shows an effect that plays once. effects_ keeps it, and onFrame draws it and removes it when it
// has finished. When no sprite can be made nothing is shown and the battle goes on.
void FightingPanel::playEffect(const std::string& name, const std::string& folder, Container& layer, double x, double y,
                               double scaleX) {
    Ref<FtUnit> effect = FtUnit::create(false);
    if (!effect) return;
    effect->roleType = 5;
    effect->playNum = 1;
    effect->roleScaleX = scaleX;
    effect->concealHp();
    effect->setSourcedata(name);
    effect->load(FtUnit::BREATH, folder);
    effect->setPosition(x, y);
    layer.addChild(effect);
    effects_.push_back(effect);
}

// Takes the two marks of an attack, the hit and the attacker's return. They may come in separate
// calls or together, and then the return is handled first. Each takes effect once a round, however
// often it is reported.
void FightingPanel::nextAction(bool isEffect, bool isRecoverPoint) {
    if (isQuit_ || !action_) return;
    if (isRecoverPoint && !recovered_) {
        recovered_ = true;
        restoreDepths();
        // The attacker is back, so the next polled round may play.
        if (ftType_ == FightingReply::STEPPED) FightingManager::inst().isAttick = false;
        if (Ref<FtUnit> actor = getRoleByUid(action_->uId)) goHome(*actor);
    }
    if (isEffect && !hitsLanded_) {
        hitsLanded_ = true;
        handleTargets();
    }
    // Stands outside the once-only blocks: a repeated call queues another hand-over, which the
    // flag in handOver stops.
    if (isRecoverPoint && ftType_ == FightingReply::STEPPED && !isEnd_) handOverLater(RETURN_STEP_MS);
}

void FightingPanel::goHome(FtUnit& unit) {
    unit.setPosition(unit.sideX, unit.sideY);
    // A dash that was cut short may have left the unit half faded.
    unit.setAlpha(1);
}

void FightingPanel::restoreDepths() {
    std::vector<Ref<FtUnit>> byDepth;
    for (auto& [uId, unit] : units_) byDepth.push_back(unit);
    // Lowest first, so that placing one unit does not shift those already placed. With A raised
    // over B and C the order is B, C, A; putting A at 0, B at 1 and C at 2 restores it.
    std::sort(byDepth.begin(), byDepth.end(),
              [](const Ref<FtUnit>& a, const Ref<FtUnit>& b) { return a->numLayer < b->numLayer; });
    for (const Ref<FtUnit>& unit : byDepth)
        if (unit->parent() == roleLayer_.get())
            roleLayer_->setChildIndex(unit.get(), std::min(unit->numLayer, roleLayer_->numChildren() - 1));
}

void FightingPanel::handleTargets() {
    // A copy, so the target list stays the same throughout the loop whatever the animations set
    // off.
    const ActionRecord action = *action_;
    const bool computed = ftType_ == FightingReply::COMPUTED;
    // With nobody to react, no reaction would end the round.
    if (action.ets.empty() && computed) handOverLater(QUIET_TARGET_MS);
    for (std::size_t i = 0; i < action.ets.size(); ++i) {
        const TargetRecord& t = action.ets[i];
        const bool last = i + 1 == action.ets.size();
        Ref<FtUnit> unit = getRoleByUid(t.uId);
        if (!unit) {
            Debug::warn("target of unknown unit {0} skipped", {}, t.uId);
            // The last target ends a computed round, so even an unknown one must hand it over.
            if (last && computed) handOverLater(QUIET_TARGET_MS);
            continue;
        }
        setHp(*unit, t.thp);
        if (t.thp <= 0) sequencePanel_->deathMove(t.uId);
        if (unit->effectShade != 0) {
            const bool boss = unit->roleType == BIG_BOSS;
            playEffect(std::to_string(unit->effectShade), "effectShade", *skin_, boss ? BOSS_SPOT : unit->x(),
                       boss ? BOSS_SPOT : unit->y(), 1);
            unit->effectShade = 0;
        }
        // Marks the unit whose reaction ends the round. It is taken back below when no reaction is
        // played.
        if (last) unit->isLast = true;
        // Still the hp before this blow: setHp does not touch lastHp_, and showHpNumber overwrites
        // it further down. From 80 to 55 the unit reacts and the number shows 25.
        const std::int32_t before = lastHp_[t.uId];
        if (t.ac == 1 && t.thp < before) {
            unit->gotoPlay(FtUnit::EFFECT_TARGET);
            // Notes that a reaction is running on which the end of the round depends. killByEffect
            // looks here when an effect kills the unit first.
            if (last) reacting_.push_back(t.uId);
        } else {
            if (t.ac == 3) {
                Ref<TextSprite> dodge = addChild(make<TextSprite>(TextSprite::DODGE));
                if (unit->roleId == BOSS_ROLE)
                    dodge->setPosition(BOSS_NUMBER_SPOT, BOSS_NUMBER_SPOT);
                else
                    dodge->setPosition(unit->x(), unit->y() + 130);
            }
            if (last) {
                unit->isLast = false;
                if (computed) handOverLater(QUIET_TARGET_MS);
            }
        }
        showHpNumber(*unit, t.thp);
    }
    sequencePanel_->sequenceMove();
    // Follows the hits, so that the numbers of these effects count from the hp the hits have left.
    if (!aad_.empty()) prdAndaddCenter(aad_, 2);
}

// ---- effect pieces, numbers, buffs

void FightingPanel::prdAndaddCenter(const std::vector<EffectPiece>& pieces, int /*kind*/) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // Copied into the step, because the next round may replace aad_ before the piece's turn
        // comes.
        EffectPiece piece = pieces[k];
        // Three pieces run at 0, 1 and 2 times PIECE_MS. They are tied to the wave, not the round,
        // so a late piece still changes the hp after the next round has opened.
        FightStep::after(*this, static_cast<int>(k) * PIECE_MS, false,
                         [piece](FightingPanel& p) { p.applyPiece(piece); });
    }
}

void FightingPanel::applyPiece(const EffectPiece& piece) {
    for (const UnitChange& change : piece) {
        Ref<FtUnit> unit = getRoleByUid(change.uId);
        if (!unit) {
            Debug::warn("effect on unknown unit {0} skipped", {}, change.uId);
            continue;
        }
        showHpNumber(*unit, change.thp);
        unit->addBuffIcon(change.bl);
        setHp(*unit, change.thp);
        if (change.thp == 0) {
            killByEffect(*unit);
            // A dead unit gets no buffs: killByEffect has just removed them.
            continue;
        }
        setBuffs(*unit, change.bl);
    }
}

void FightingPanel::killByEffect(FtUnit& unit) {
    unit.gotoPlay(FtUnit::DEATH);
    for (auto& [buff, effect] : unit.buffIdDic) {
        effect->dispose();
        effect->removeFromParent();
    }
    unit.buffIdDic.clear();
    sequencePanel_->deathMove(unit.uId);
    // The last target dying in its reaction never ends that reaction: its death ends the round instead.
    if (unit.isLast && std::erase(reacting_, unit.uId) > 0) {
        unit.isLast = false;
        if (ftType_ == FightingReply::COMPUTED) handOverLater(speedDelay(0, 200));
    }
}

// Brings the unit's effects in line with the list. With 3 and 5 shown and a list of 5 and 8, 8 is
// added, 3 is removed and 5 plays on without starting again.
void FightingPanel::setBuffs(FtUnit& unit, const std::vector<std::int32_t>& buffs) {
    for (std::int32_t id : buffs) {
        if (unit.buffIdDic.count(id)) continue;
        Ref<FtUnit> effect = FtUnit::create(false);
        if (!effect) continue;
        effect->roleType = 5;
        effect->concealHp();
        effect->setSourcedata(std::to_string(id));
        effect->load(FtUnit::BREATH, "buffEffect");
        unit.addChild(effect);
        unit.buffIdDic[id] = effect;
    }
    for (auto it = unit.buffIdDic.begin(); it != unit.buffIdDic.end();) {
        if (std::find(buffs.begin(), buffs.end(), it->first) != buffs.end()) {
            ++it;
            continue;
        }
        it->second->dispose();
        it->second->removeFromParent();
        it = unit.buffIdDic.erase(it);
    }
}

// Just the displayed hp is limited; lastHp_ keeps the value as it came.
void FightingPanel::setHp(FtUnit& unit, std::int32_t hp) { unit.setInformationHp(clampHp(hp, unit.allHp)); }

void FightingPanel::showHpNumber(FtUnit& unit, std::int32_t newHp) {
    std::int32_t& last = lastHp_[unit.uId];
    // Worked out in 64 bits, because the difference of two 32-bit values may not fit in 32. From
    // 100 to 70 it is 30, a loss; from 100 to 130 it is -30, a gain.
    const std::int64_t diff = static_cast<std::int64_t>(last) - newHp;
    last = newHp;
    if (unit.roleType == FIGURE && unit.side == 1) heroHp_ = newHp;
    if (diff == 0) return;
    const auto amount = static_cast<std::int32_t>(
        std::min<std::int64_t>(diff < 0 ? -diff : diff, std::numeric_limits<std::int32_t>::max()));
    // The second argument marks a gain, and the amount itself is never negative.
    Ref<HpNumber> number = addChild(make<HpNumber>(amount, diff < 0));
    if (unit.roleId == BOSS_ROLE)
        number->setPosition(BOSS_NUMBER_SPOT, BOSS_NUMBER_SPOT);
    else
        number->setPosition(unit.x() - 20, unit.y());
}

// A figure is pushed 20 + 20 and back, a monster 30 + 30; the big boss stands.
void FightingPanel::effectDisplacement(std::int32_t uId) {
    if (isQuit_) return;
    Ref<FtUnit> unit = getRoleByUid(uId);
    if (!unit || unit->roleType == BIG_BOSS) return;
    const double leg = unit->roleType == FIGURE ? 20 : 30;
    // Away from the opponents: side 1 is pushed left, side 2 right.
    const double away = unit->side == 1 ? -1 : 1;
    const double x0 = unit->x();
    // The three tweens follow each other by their delays, at 0, 0.1 and 0.3 seconds. A monster of
    // side 2 at 600 goes to 630, then 660, and is back at 600 after 0.4 seconds.
    Tween::to(unit.get(), 0.1, {{"x", x0 + away * leg}}, {.ease = Ease::linear});
    Tween::to(unit.get(), 0.2, {{"x", x0 + away * 2 * leg}}, {.ease = Ease::linear, .delay = 0.1});
    Tween::to(unit.get(), 0.1, {{"x", x0}}, {.ease = Ease::linear, .delay = 0.3});
}
