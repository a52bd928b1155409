#include "CreateRole.h"

#include <typeinfo>

#include "framework/net/connector/Connector.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/core/Shell.h"
#include "game/file/UserProfile.h"
#include "game/manager/ServerManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
// A notice shows for this long, from a third of the way down the screen.
constexpr double NOTICE_SECONDS = 2;
// The places on the terrace that stand nearest the player, and so are drawn over the other two.
constexpr int FRONT_BEFORE = 11, FRONT_FROM = 51;
// Where the terrace stops for each job. Job 1001 stands in front both at 1 and, counting on past 60, at 61.
constexpr int FIRST_JOB_STOP = 1, FIRST_JOB_STOP_AHEAD = 61, SECOND_JOB_STOP = 41, THIRD_JOB_STOP = 21;

Ref<Clip> pairOf(const Ref<Clip>& person) { return person->part<Clip>("role_zu"); }
Ref<Clip> boyOf(const Ref<Clip>& person) { return pairOf(person)->part<Clip>("boy"); }
Ref<Clip> girlOf(const Ref<Clip>& person) { return pairOf(person)->part<Clip>("girl"); }
void dim(const Ref<Clip>& figure, bool on) { figure->part<DisplayObject>("role_mask")->setVisible(on); }
}  // namespace

void CreateRole::initialize() {
    State::initialize();
    buildSkin();
    setFrame(1);
    selectRole(1);
    chooseSex();
    askName();
    jobPicture_ = make<Sprite>();
    jobPicture_->setPosition(JOB_PICTURE_X, JOB_PICTURE_Y);
    addChild(jobPicture_);
    showJob();
}

void CreateRole::buildSkin() {
    skin_ = Library::current().create("createRole");
    addChild(skin_);
    createBtn_ = make<SoundButton>(skin_->part<Clip>("createBtn"));
    createBtn_->on(MouseEvent::CLICK, this, &CreateRole::create);
    randomBtn_ = make<SoundButton>(skin_->part<Clip>("randomBtn"));
    randomBtn_->on(MouseEvent::CLICK, this, &CreateRole::askName);
    roleName_ = skin_->part<TextField>("roleName");
    for (int i = 0; i < ROLES; ++i) persons_[i] = skin_->part<Clip>("person" + std::to_string(i + 1));
}

int CreateRole::normalised(int frame) {
    if (frame > TURN_FRAMES - 1) return frame - (TURN_FRAMES - 1);
    if (frame <= 0) return frame + TURN_FRAMES;
    return frame;
}

// Each place stands its spacing further round than the one before it.
void CreateRole::setFrame(int frame) {
    currentFrame_ = normalised(frame);
    for (int i = 0; i < ROLES; ++i) {
        int at = normalised(frame + ROLE_SPACING * i);
        persons_[i]->gotoAndStop(at);
        boyOf(persons_[i])->stop();
        girlOf(persons_[i])->stop();
        raise(persons_[i], at);
    }
}

void CreateRole::raise(const Ref<Clip>& person, int frame) {
    Container* layer = person->parent();
    if (!layer) return;
    int top = layer->numChildren() - 1;
    layer->setChildIndex(person.get(), frame < FRONT_BEFORE || frame >= FRONT_FROM ? top : top - 1);
}

void CreateRole::selectRole(int index) {
    currentRole_ = index;
    setCurrentPair(index);
    currentPair_->on(MouseEvent::MOUSE_DOWN, this, &CreateRole::onPress);
}

// Only the pair in front answers the finger.
void CreateRole::setCurrentPair(int index) {
    Ref<Clip> pair = pairOf(persons_[index - 1]);
    if (currentPair_ && currentPair_ != pair) currentPair_->offAll(this);
    currentPair_ = pair;
}

void CreateRole::onPress(MouseEvent& e) {
    if (isMove_) return;
    startX_ = skin_->globalToLocal({e.stageX, e.stageY}).x;
    skin_->on(MouseEvent::MOUSE_MOVE, this, &CreateRole::onMove);
    skin_->on(MouseEvent::MOUSE_UP, this, &CreateRole::onRelease);
}

// The pair in front steps back into the dusk as soon as the finger moves.
void CreateRole::onMove() {
    if (isMove_) return;
    isMove_ = true;
    for (const Ref<Clip>& figure : {boyOf(persons_[currentRole_ - 1]), girlOf(persons_[currentRole_ - 1])}) {
        figure->gotoAndStop(1);
        dim(figure, true);
    }
}

// A swipe to the left brings the job before into the front, one to the right the job after.
void CreateRole::onRelease(MouseEvent& e) {
    skin_->off(MouseEvent::MOUSE_MOVE, this, &CreateRole::onMove);
    skin_->off(MouseEvent::MOUSE_UP, this, &CreateRole::onRelease);
    int steps = static_cast<int>((startX_ - skin_->globalToLocal({e.stageX, e.stageY}).x) / DRAG_STEP);
    if (steps > 0) {
        --currentRole_;
        moveFrame_ = 1;
    } else if (steps < 0) {
        ++currentRole_;
        moveFrame_ = -1;
    }
    if (currentRole_ < 1) currentRole_ = ROLES;
    if (currentRole_ > ROLES) currentRole_ = 1;
    currentJob_ = JOB_BASE + currentRole_;
    if (isMove_) {
        turning_ = true;
        keepTicking();
    }
    targetFrame_ = targetOf(currentJob_, steps > 0);
    startX_ = 0;
    setCurrentPair(currentRole_);
    currentPair_->on(MouseEvent::CLICK, this, &CreateRole::chooseSex);
    showJob();
}

int CreateRole::targetOf(int job, bool wentLeft) const {
    switch (job - JOB_BASE) {
        case 1: return wentLeft ? FIRST_JOB_STOP_AHEAD : FIRST_JOB_STOP;
        case 2: return SECOND_JOB_STOP;
        default: return THIRD_JOB_STOP;
    }
}

void CreateRole::onFrame() {
    if (turning_) {
        if (targetFrame_ % TURN_FRAMES == currentFrame_) return endTurn();
        setFrame(currentFrame_ + moveFrame_);
        return;
    }
    stepFigures();
}

void CreateRole::endTurn() {
    turning_ = false;
    selectRole(currentRole_);
    isMove_ = false;
    chooseSex();
    targetFrame_ = 0;
    keepTicking();
}

// Each choice takes the other one than before: the first is the man, and after a turn the pair in front starts
// with the other than the pair behind had.
void CreateRole::chooseSex() {
    if (isMove_) return;
    isMove_ = true;
    currentChoosRoleType_ = currentChoosRoleType_ != MALE ? MALE : FEMALE;
    const Ref<Clip>& person = persons_[currentRole_ - 1];
    bool male = currentChoosRoleType_ == MALE;
    Ref<Clip> chosen = male ? boyOf(person) : girlOf(person);
    Ref<Clip> other = male ? girlOf(person) : boyOf(person);
    play(chosen);
    if (other->currentFrame() == CHOSEN_FRAME) play(other);
    if (Container* pair = chosen->parent()) pair->setChildIndex(chosen.get(), pair->numChildren() - 1);
    currentSex_ = currentChoosRoleType_;
    keepTicking();
}

void CreateRole::play(const Ref<Clip>& figure) { playing_.push_back(figure); }

// A hero steps a frame at a time, round from 10 to 1, until it rests chosen (5) or left (10).
void CreateRole::stepFigures() {
    std::vector<Ref<Clip>> still;
    for (const Ref<Clip>& figure : playing_) {
        int next = figure->currentFrame() >= figure->totalFrames() ? 1 : figure->currentFrame() + 1;
        figure->gotoAndStop(next);
        if (next == CHOSEN_FRAME || next == LEFT_FRAME)
            dim(figure, next == LEFT_FRAME);
        else
            still.push_back(figure);
    }
    playing_ = std::move(still);
    if (playing_.empty()) isMove_ = false;
    keepTicking();
}

void CreateRole::keepTicking() {
    if (turning_ || !playing_.empty())
        on(Event::ENTER_FRAME, this, &CreateRole::onFrame);
    else
        off(Event::ENTER_FRAME, this, &CreateRole::onFrame);
}

// Only the job in front is explained.
void CreateRole::showJob() {
    std::string path = Assets::jobExplainIcon(currentJob_);
    if (auto shown = jobPicture_->childAt(0).as<IconLoader>(); shown && shown->url() == path) return;
    jobPicture_->removeChildren();
    jobPicture_->addChild(make<IconLoader>(path));
}

void CreateRole::askName() {
    ServerManager::inst().callServer("CREATE_NAME", {{"sex", currentSex_}}, {this, &CreateRole::onName});
}

void CreateRole::onName(const Value& reply) {
    if (reply["name"].isText()) roleName_->setText(reply["name"].text());
}

void CreateRole::create() {
    if (creating_ || !checked()) return;
    creating_ = true;
    Value args{{"account", Shell::current().accont()},
               {"name", roleName_->text()},
               {"job", currentJob_},
               {"sex", currentSex_},
               {"platformId", UserProfile::inst().platformId}};
    auto request = ServerManager::inst().callServer("CREATE", std::move(args), {this, &CreateRole::onCreated},
                                                    {this, &CreateRole::onCreateEnded});
    request->on(Connector::CLOSE, this, &CreateRole::onCreateClosed);
}

bool CreateRole::checked() {
    if (roleName_->text().empty()) return notice(NO_NAME), false;
    if (currentJob_ == 0) return notice(NO_JOB), false;
    if (currentSex_ == 0) return notice(NO_SEX), false;
    return true;
}

void CreateRole::notice(const char* text) {
    UIManager::inst().info(Utils::getHtmlText(text, NOTICE_COLOR), UIManager::thirdOfScreen(), NOTICE_SECONDS);
}

// The reply is what entering the game hands back; the world map takes this screen's place. A reply that cannot
// enter the game leaves the screen as it was, to try again.
void CreateRole::onCreated(const Value& reply) {
    creating_ = false;
    if (!Shell::current().onEnterGame(reply)) return;
    if (skin_ && skin_->parent() == this) removeChild(skin_.get());
}

void CreateRole::onCreateEnded(const Value& code) {
    creating_ = false;
    if (code.toInt() == ROLE_EXISTS) enterWithMadeHero();
}

// An answer to a creation can be lost after the server made the hero; the player's next try is then told the
// account has one. That hero is the one just made, so the game is entered with it, as the login screen would.
void CreateRole::enterWithMadeHero() {
    creating_ = true;
    auto request = ServerManager::inst().callServer(
        "ENTER_GAME", {{"AppID", ""}, {"AccessToken", UserProfile::inst().token}},
        {this, &CreateRole::onEnteredWithMadeHero}, {this, &CreateRole::onEnterRefused});
    request->on(Connector::CLOSE, this, &CreateRole::onCreateClosed);
}

void CreateRole::onEnteredWithMadeHero(const Value& reply) {
    if (reply["roleData"].toBool())
        onCreated(reply);
    else
        creating_ = false;
}

void CreateRole::onCreateClosed() { creating_ = false; }

void CreateRole::onEnterRefused(const Value&) { creating_ = false; }

void CreateRole::destroy() {
    offAll(this);
    Shell::current().forgetState(typeid(CreateRole));
}
