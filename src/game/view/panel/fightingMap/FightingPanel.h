#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/State.h"
#include "game/data/Fighting/FightingReply.h"
#include "platform/core/Value.h"

class Clip;
class Container;
class Delay;
class Event;
class FightingDataVo;
class FightingEnd;
class FightSkillBar;
class FtUnit;
class IconLoader;
class SequencePanel;
class SoundButton;
class Timer;

/// The battle screen, over everything on the world map. It sets up each wave of a battle from its reply, loads
/// the actors and effects behind a loading bar, and plays the rounds: one after another from the reply in a
/// computed battle, or polled and stepped with the server in a stepped one. The end of the battle, the turn bar
/// and the skill bar hang on it through `end()`, `sequencePanel()` and `skillBar()`.
class FightingPanel : public State {
public:
    FightingPanel();

    // Set-up and loading.
    /// Shows the background of dungeon mission `id`; 0 leaves the field as it is.
    void setFightingBg(std::int32_t id);
    /// Sets up a battle, or its next wave, from a parsed battle reply and starts loading.
    void setFight(const FightingReply& reply);
    /// One step of the loading bar.
    void effectLoadProgress();

    // Playback.
    /// Computed battle: plays the next waiting round or, with none left, ends the battle.
    void ftMotion();
    /// Stepped battle: tells the server the screen is ready for the next step (or shows the guide card).
    void callServer();
    /// The sprite of a unit, or empty for a unit the battle does not have.
    Ref<FtUnit> getRoleByUid(std::int32_t uId) const;

    // The round's steps, driven by the relays of the battle manager.
    void prdAndaddCenter(const std::vector<EffectPiece>& pieces, int kind);
    void normalAttack(const ActionRecord& action);
    void skillEffectPlay(const ActionRecord& action);
    void playCommonAttic(std::int32_t type, std::int32_t uId);
    void nextAction(bool isEffect = true, bool isRecoverPoint = true);
    void effectDisplacement(std::int32_t uId);
    /// Makes `action` the one being played (cleared with empty).
    void setCurrentAction(const std::optional<ActionRecord>& action, std::int32_t power);
    /// The last target of the action has finished its reaction.
    void lastTargetDone();

    // The skill bar's and the end's operations, passed on to them.
    void setPower(std::int32_t uId, std::int32_t power);
    void clearPreinstallSkill();
    void removePreinstallEffect();
    void guideFightGoon(std::int32_t guideId);
    void fightingGuide(const std::string& button);

    /// Quits the battle: the world poll starts again, the caches are emptied, the screen announces
    /// "fightingPanelOver" and the screen the battle came from opens again. A second call does nothing.
    void quitFt();
    /// Shows the way out when an end or step request got no answer; the button quits without counting a win.
    void showCloseBtn();

    // What the end, the turn bar, the skill bar and the manager read.
    bool isQuit() const { return isQuit_; }
    bool isEnd() const { return isEnd_; }
    bool isRaidEnd() const { return isRaidEnd_; }
    void setRaidEnd(bool won) { isRaidEnd_ = won; }
    std::int32_t ftType() const { return ftType_; }
    std::int32_t type() const { return type_; }
    std::int32_t fightingID() const { return fightingID_; }
    std::int32_t mySide() const { return mySide_; }
    std::int32_t currentMissionId() const { return currentMissionId_; }
    /// HP of the side-1 figure at the start of the wave and now, for the stars.
    std::int32_t heroStartHp() const { return heroStartHp_; }
    std::int32_t heroHp() const { return heroHp_; }
    /// The action being played, or empty.
    const Ref<FightingDataVo>& currentRoleBattleResultData() const { return current_; }
    /// Rounds still waiting (computed battle), or the one being started (stepped battle).
    std::size_t waitingRounds() const { return rounds_.size(); }
    /// The skin, the layer for full-screen effects and the result panel, and the parts hung on the screen.
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<Sprite>& topLayer() const { return topLayer_; }
    const Ref<SequencePanel>& sequencePanel() const { return sequencePanel_; }
    const Ref<FightSkillBar>& skillBar() const { return skillBar_; }
    const Ref<FightingEnd>& end() const { return end_; }

    /// Stops the stepped battle's poll and forgets the waiting rounds (the end of a battle).
    void stopPlayback();

    static constexpr const char* OVER = "fightingPanelOver";
    static constexpr int POLL_MS = 500;
    static constexpr int FIRST_STEP_MS = 2000;
    static constexpr int END_MS = 2000;
    static constexpr double LOAD_FULL = 191;
    static constexpr std::int32_t WORLD_BOSS_MISSION = 70101;
    static constexpr std::int32_t WORLD_BOSS_TYPE = 4;

private:
    struct Pending;

    void buildSkin();
    void toggleSpeed();
    void showSpeed();
    void disposeActors();
    void setupActors(const std::vector<ActorRecord>& actors);
    void loadNextActor();
    void showActor(const ActorRecord& actor);
    void onActorLoaded(Event& e);
    void onLoadCompleteAll(Event& e);
    void afterLoading();
    void poll();
    void onBattleData(const Value& reply);
    void onBattleEnd();
    void onActionSent(const Value& reply);
    void onStepStalled();
    void onClose();

    void dash(const ActionRecord& action, std::int32_t action_, std::int32_t hitFrame, double offX, double offY);
    void handleTargets(const std::vector<TargetRecord>& targets);
    void applyPiece(const EffectPiece& piece);
    void showHpNumber(FtUnit& unit, std::int32_t newHp);
    void roundDone(int delayMs);
    void after(int ms, void (FightingPanel::*step)());

    Ref<Clip> skin_;
    Ref<Sprite> topLayer_;
    Ref<Sprite> roleLayer_;
    Ref<IconLoader> background_;
    Ref<SoundButton> speedBtn_;
    Ref<SoundButton> closeBtn_;
    Ref<SequencePanel> sequencePanel_;
    Ref<FightSkillBar> skillBar_;
    Ref<FightingEnd> end_;
    Ref<Timer> pollTimer_;
    Ref<FightingDataVo> current_;
    std::optional<ActionRecord> action_;

    std::int32_t ftType_ = 1;
    std::int32_t type_ = 0;
    std::int32_t fightingID_ = 0;
    std::int32_t curretenFightingID_ = 0;
    bool isQuit_ = false;
    bool isEnd_ = false;
    bool isRaidEnd_ = true;
    bool started_ = false;
    std::int32_t victorSide_ = 0;
    std::int32_t mySide_ = 0;
    std::int32_t currentMissionId_ = 0;
    std::int32_t heroStartHp_ = 0;
    std::int32_t heroHp_ = 0;
    /// Bumped at every wave and at the quit: a delayed step of an older wave does nothing.
    std::int32_t wave_ = 0;
    double loadStep_ = 0;

    std::vector<RoundRecord> rounds_;
    std::vector<ActorRecord> toLoad_;
    std::map<std::int32_t, std::int32_t> lastHp_;
    std::map<std::int32_t, Ref<FtUnit>> units_;
    std::vector<std::int32_t> order_;
};
