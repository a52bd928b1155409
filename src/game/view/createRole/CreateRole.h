#pragma once

#include <array>
#include <string>
#include <vector>

#include "../../core/State.h"
#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"

class MouseEvent;

/// Where a new player makes the account's hero. Three heroes, one for each job, stand in pairs of a man and a
/// woman on a terrace: a swipe turns the terrace to the next job, a tap on the pair in front chooses the man or
/// the woman. The name is typed or taken at random from the server, and the created hero enters the game.
class CreateRole : public State {
public:
    void initialize() override;
    /// Leaving drops the screen from the cache, so that another creation starts afresh.
    void destroy() override;

    int currentJob() const { return currentJob_; }
    int currentSex() const { return currentSex_; }
    int currentRole() const { return currentRole_; }
    int currentFrame() const { return currentFrame_; }
    /// Set while the terrace turns, a swipe is under way or a hero steps; the heroes then take no press or tap.
    bool isMove() const { return isMove_; }

    static constexpr int ROLES = 3;
    static constexpr int JOB_BASE = 1000;
    static constexpr int MALE = 1, FEMALE = 2;
    // One turn of the terrace, and how far apart the three places stand on it.
    static constexpr int TURN_FRAMES = 60;
    static constexpr int ROLE_SPACING = 20;
    // A swipe turns the terrace once it has gone this far.
    static constexpr int DRAG_STEP = 20;
    // The frames a chosen hero and one that stepped back rest on.
    static constexpr int CHOSEN_FRAME = 5, LEFT_FRAME = 10;
    // The job's emblem, 280 wide, centred at the top.
    static constexpr double JOB_PICTURE_X = 180, JOB_PICTURE_Y = 50;

    static constexpr const char* NO_NAME = "请输入角色名字！！";
    static constexpr const char* NO_JOB = "请选择职业！！";
    static constexpr const char* NO_SEX = "请选择性别！！";
    static constexpr std::uint32_t NOTICE_COLOR = 0xFF6600;
    /// The server's refusal of a creation for an account that already has its hero.
    static constexpr int ROLE_EXISTS = 1008;

    /// A terrace position brought into 1..60: past 59 it comes round to 1, at 0 or below it comes round from 60.
    static int normalised(int frame);

private:
    void buildSkin();
    void setFrame(int frame);
    void raise(const Ref<Clip>& person, int frame);
    void selectRole(int index);
    void setCurrentPair(int index);

    void onPress(MouseEvent& e);
    void onMove();
    void onRelease(MouseEvent& e);
    int targetOf(int job, bool wentLeft) const;
    void onFrame();
    void endTurn();

    void chooseSex();
    void play(const Ref<Clip>& figure);
    void stepFigures();
    void keepTicking();

    void showJob();
    void askName();
    void onName(const Value& reply);
    void create();
    bool checked();
    void notice(const char* text);
    void onCreated(const Value& reply);
    void onCreateEnded(const Value& code);
    void onCreateClosed();
    void enterWithMadeHero();
    void onEnteredWithMadeHero(const Value& reply);
    void onEnterRefused(const Value&);

    Ref<Clip> skin_;
    Ref<SoundButton> createBtn_;
    Ref<SoundButton> randomBtn_;
    Ref<TextField> roleName_;
    std::array<Ref<Clip>, ROLES> persons_;
    Ref<Clip> currentPair_;
    Ref<Sprite> jobPicture_;
    std::vector<Ref<Clip>> playing_;

    int currentJob_ = JOB_BASE + 1;
    int currentSex_ = 0;
    int currentRole_ = 1;
    int currentFrame_ = 1;
    int targetFrame_ = 0;
    int moveFrame_ = 0;
    int currentChoosRoleType_ = 0;
    bool isMove_ = false;
    bool turning_ = false;
    double startX_ = 0;
    // A second creation while the first is unanswered would be refused, or make the hero twice over.
    bool creating_ = false;
};
