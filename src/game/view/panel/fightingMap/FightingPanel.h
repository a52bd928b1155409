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
class DisplayObject;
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
    /// Plays the action of a round, or hands the round over at once when nobody acts in it.
    void setCurrentAction(const RoundRecord& round);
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
    /// Ends the battle for the guide module of a new level, which shows its own way: the screen is cleaned up and
    /// the world poll starts again as at a quit, but the screen the battle came from stays shut and a won mission
    /// tells the guide nothing. After a quit it does nothing.
    void endForGuide();
    /// Shows the way out: the button quits without counting a win.
    void showCloseBtn();
    /// A request of the battle (a step, the end, the next wave) is out; when it has not answered before the
    /// requests give up, the way out shows. The latest request is the one watched, and only its own answer, told
    /// with what this returned, ends the watch: a step answered after the end went out leaves the end watched.
    int watchReply();
    void replyCame(int watch);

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

    /// The wave has reached its end (its result is being shown or asked for).
    bool waveOver() const { return ended_; }
    /// Stops the stepped battle's poll and forgets the waiting rounds (the end of a battle).
    void stopPlayback();

    static constexpr const char* OVER = "fightingPanelOver";
    static constexpr int POLL_MS = 500;
    static constexpr int FIRST_STEP_MS = 2000;
    static constexpr int END_MS = 2000;
    static constexpr int LAST_FALL_MS = 1000;
    static constexpr int LAST_FALL_FAST_MS = 500;
    static constexpr double LOAD_FULL = 191;
    static constexpr std::int32_t WORLD_BOSS_MISSION = 70101;
    static constexpr std::int32_t WORLD_BOSS_TYPE = 4;
    static constexpr std::int32_t DUNGEON_TYPE = 1;
    static constexpr std::int32_t ELITE_DUNGEON_TYPE = 10;
    static constexpr std::int32_t ARENA_TYPE = 9;

    static constexpr int STALL_MS = 35000;
    static constexpr int PIECE_MS = 300;
    static constexpr int QUIET_TARGET_MS = 1000;
    static constexpr int RETURN_STEP_MS = 500;

private:
    friend class FightStep;
    friend class FightDash;

    void buildSkin();
    void fetchNumbers();
    void toggleSpeed();
    void showSpeed();
    void disposeActors();
    void setupActors(const std::vector<ActorRecord>& actors);
    void loadNextActor();
    bool showActor(const ActorRecord& actor);
    void placeUnit(FtUnit& unit, const ActorRecord& actor);
    void onActorLoaded();
    void onLoadCompleteAll();
    void poll();
    void onBattleData(const Value& reply);
    void endWave();
    void onStall();
    void onClose();
    bool leave();
    void reopenOrigin() const;
    void onFrame();
    void hideStartClip();

    void attackInPlace(FtUnit& unit, std::int32_t action, std::int32_t sound);
    void dash(FtUnit& attacker, std::int32_t action, std::int32_t hitFrame, double offX, double offY);
    void arrive(std::int32_t uId, double x, double y);
    void arrived(std::int32_t uId);
    void handleTargets();
    void applyPiece(const EffectPiece& piece);
    void killByEffect(FtUnit& unit);
    void setBuffs(FtUnit& unit, const std::vector<std::int32_t>& buffs);
    void showHpNumber(FtUnit& unit, std::int32_t newHp);
    void playEffect(const std::string& name, const std::string& folder, Container& layer, double x, double y,
                    double scaleX);
    void setHp(FtUnit& unit, std::int32_t hp);
    void restoreDepths();
    void goHome(FtUnit& unit);

    void stopForGuide(const ActionRecord& action);
    /// The round's hand-over (the next round, or the next step), at most once a round.
    void handOver();
    void handOverLater(int ms);
    void afterRound(int ms, void (FightingPanel::*step)());
    void afterWave(int ms, void (FightingPanel::*step)());
    int speedDelay(int fast, int normal) const;

    Ref<Clip> skin_;
    Ref<Sprite> topLayer_;
    Ref<Sprite> roleLayer_;
    Ref<IconLoader> background_;
    Ref<Clip> speedMc_;
    Ref<SoundButton> closeBtn_;
    Ref<Clip> starFightingMc_;
    Ref<Clip> loadingMc_;
    Ref<DisplayObject> loadMask_;
    Ref<SequencePanel> sequencePanel_;
    Ref<FightSkillBar> skillBar_;
    Ref<FightingEnd> end_;
    Ref<Timer> pollTimer_;
    Ref<FightingDataVo> current_;
    std::optional<ActionRecord> action_;
    std::vector<EffectPiece> aad_;
    std::int32_t dashAction_ = 0;
    /// The dash under way, kept until it has landed.
    Ref<Object> dash_;
    std::vector<Ref<FtUnit>> effects_;
    Ref<FtUnit> loadingUnit_;

    std::int32_t ftType_ = 1;
    std::int32_t type_ = 0;
    std::int32_t fightingID_ = 0;
    std::int32_t curretenFightingID_ = 0;
    bool isQuit_ = false;
    bool quitDone_ = false;
    bool isEnd_ = false;
    bool isRaidEnd_ = true;
    bool started_ = false;
    bool ended_ = false;
    std::int32_t victorSide_ = 0;
    std::int32_t mySide_ = 0;
    std::int32_t currentMissionId_ = 0;
    std::int32_t heroStartHp_ = 0;
    std::int32_t heroHp_ = 0;
    /// Bumped at every wave and at the quit: a delayed step of an older wave does nothing.
    std::int32_t wave_ = 0;
    /// Bumped at every round: a delayed step of an older round does nothing.
    std::int32_t round_ = 0;
    bool handedOver_ = true;
    bool hitsLanded_ = false;
    bool recovered_ = false;
    int watching_ = 0;
    double loadStep_ = 0;
    double loaded_ = 0;

    std::vector<RoundRecord> rounds_;
    std::vector<ActorRecord> toLoad_;
    std::map<std::int32_t, std::int32_t> lastHp_;
    std::map<std::int32_t, Ref<FtUnit>> units_;
    std::vector<std::int32_t> order_;
    std::vector<std::int32_t> reacting_;
};
