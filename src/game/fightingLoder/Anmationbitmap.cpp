/*
 * Plays an animation set frame by frame and turns its key moments into calls on FightingLink.
 * setSourcedata binds the set, load takes the cache entry for Action, and poll waits for that
 * entry to be ready before it dispatches McLoadComplete. draw paces step, which shows a frame,
 * runs endOfAction on the last one and has reportFrames announce the cast and hit frames.
 * Knock-back, death and the end of an attack follow through Delay calls. delfnum is the frame
 * being shown during a step and the next one after it.
 */
#include "Anmationbitmap.h"

#include <algorithm>

#include "AnConst.h"
#include "AnmationdataManger.h"
#include "FightingLink.h"
#include "FrameTimerManager.h"
#include "actionEvent.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/data/cfg/CfgMonster.h"
#include "platform/clip/Clip.h"
#include "platform/display/Picture.h"
#include "platform/text/TextField.h"
#include "platform/time/Delay.h"

namespace {
constexpr const char* HEAD_BAR = "com.velkor.assets.fighting_headInformation";
constexpr const char* HP = "hp";
constexpr const char* HP_TRAIL = "hpBg";
constexpr const char* MASK = "mask";

constexpr std::int64_t FAST_ATTACK_END_MS = 100;
constexpr std::int64_t ATTACK_END_MS = 300;
constexpr std::int64_t KNOCK_BACK_MS = 100;
constexpr std::int64_t REACTION_END_MS = 600;
constexpr std::int64_t LAST_TARGET_MS = 200;
constexpr std::int64_t TRAIL_STEP_MS = 50;
constexpr int TRAIL_STEPS = 9;
constexpr int TRAIL_PARTS = 8;
/// Ticks of the ready poll before an action that never came is played as an empty one.
constexpr int READY_PATIENCE = 10;

constexpr double EFFECT_SCALE = 2;
constexpr double BUFF_X = 15;
constexpr double BUFF_STEP_X = 24;
constexpr double BUFF_Y = -20;
constexpr double BUFF_STEP_Y = 35;
constexpr int BUFFS_A_ROW = 4;

bool isAttack(int action) {
    return action == AnConst::COMMONFT || action >= AnConst::SKILLFT1;  // skill actions 4 to 8 alike
}

bool reports(int action) {
    return action != AnConst::BREATH && action != AnConst::EFFECTTARGET && action != AnConst::DEATH;
}
}  // namespace

/// The end of an attack, a while after its last frame, with what was true at that frame.
class Anmationbitmap::AttackEnd : public Object {
public:
    AttackEnd(Anmationbitmap& sprite, bool landed) : sprite_(&sprite), landed_(landed) {}
    void run() { sprite_->attackEnded(landed_); }

private:
    // A Ref, so that the sprite still exists when the delay runs out.
    Ref<Anmationbitmap> sprite_;
    bool landed_;
};

Anmationbitmap::Anmationbitmap() : bitmap_(make<Picture>()) {
    addChild(bitmap_);
    head_ = Assets::getAsset(HEAD_BAR).as<Clip>();
    if (!head_) throw MissingError("the art library has no battle head bar");
    addChild(head_);
    // Measured before anything resizes the bar: this width stands for full hit points in
    // setInformationHp.
    Hp = barWidth(HP);
    headWidth_ = head_->width();
    headHeight_ = head_->height();
}

Anmationbitmap::~Anmationbitmap() = default;

void Anmationbitmap::setSourcedata(const std::string&, const std::string& name) {
    _name = name;
    _category = CATEGORY;
    isuser = true;
    patience_ = READY_PATIENCE;
    // load must be called before the first poll, because poll removes itself without dispatching
    // anything when it finds no _data.
    FrameTimerManager::getTimer().add(0, 0, this, &Anmationbitmap::poll);
}

bool Anmationbitmap::load(const std::string& folder) {
    if (!isuser) return false;
    AnmationdataManger& cache = AnmationdataManger::inst();
    _data = cache.getAnmationData(_category, _name, Action);
    // An entry that is loaded but not yet cut also returns false; step shows nothing until it is
    // ready.
    if (_data->loaded) return false;
    bitmap_->setPixels({});
    cache.load(_data, folder);
    return true;
}

void Anmationbitmap::gotoPlay(int action, int direction) {
    if (action == Action && direction == dir) return;
    isPlay = true;
    dir = direction;
    delfnum = 1;
    if (action != Action) {
        Action = action;
        load();
    }
    // Shows the first frame at once. If the entry is not ready, step returns without counting, so
    // delfnum stays 1 and the action still begins at its first frame later.
    step();
}

void Anmationbitmap::draw() {
    // Read even while stopped, because reactionEnd tests speed after the hit reaction has stopped
    // playback.
    speed = FightingLink::inst().fightingSpeed();
    if (!isPlay) return;
    // One step every speed + 1 calls: at speed 0 each call steps, at speed 2 two calls only count
    // and the third steps.
    if (loack <= speed) {
        ++loack;
        return;
    }
    loack = 1;
    step();
}

void Anmationbitmap::stop() { isPlay = false; }

bool Anmationbitmap::CanSend(int off) const { return maxnum - delfnum <= off && _data && _data->ready; }

void Anmationbitmap::step() {
    if (!isuser || !_data || !_data->ready) {
        bitmap_->setPixels({});
        return;
    }
    Ref<ActionData> data = _data;
    std::size_t shown = delfnum <= 1 ? 1 : static_cast<std::size_t>(delfnum);
    if (shown <= data->bitarr.size() && shown <= data->itmerect.size()) {
        bitmap_->setPixels(data->bitarr[shown - 1]->pixels());
        place(data->itmerect[shown - 1], data->offX, data->offY);
        if (Action == AnConst::BREATH && !isSetHpPoint) placeHeadBar();
    } else {
        bitmap_->setPixels({});
    }
    maxnum = data->itmelen;
    // An action with no frames ends on its first step (1 >= 0), so an attack whose file failed
    // still reports its end.
    if (delfnum >= maxnum) {
        endOfAction();
        // endOfAction may already have gone to BREATH and drawn its first frame in a nested step.
        // Either way delfnum becomes 0 here and the increment below makes it 1, so the next step
        // shows frame 1.
        if (playNum == 1)
            stop();
        else
            delfnum = 0;
        isEffectFarmRepeatFarm = 0;
    }
    reportFrames();
    ++delfnum;
}

void Anmationbitmap::place(const ActionData::Frame& frame, int offX, int offY) {
    bool mirrored = roleScaleX < 0;
    double x = mirrored ? frame.ox + offX : -frame.ox - offX;
    double y = -frame.oy - offY;
    // Effects are drawn at double size, so the frame's own offset counts twice and the action's
    // only once: ox 10 and offX 5 give x = -15 for a figure, -25 for an effect and 25 for a
    // mirrored effect.
    if (roleType == EFFECT) {
        bitmap_->setScaleX(EFFECT_SCALE * roleScaleX);
        bitmap_->setScaleY(EFFECT_SCALE);
        bitmap_->setSmoothing(true);
        x += mirrored ? frame.ox : -frame.ox;
        y -= frame.oy;
    } else {
        bitmap_->setScaleX(roleScaleX);
    }
    bitmap_->setPosition(x, y);
}

// Once, over the first idle frame, so that the bar does not follow every move of the figure.
void Anmationbitmap::placeHeadBar() {
    isSetHpPoint = true;
    // Needs the picture already placed, which is why step calls this after place. The box is in
    // the sprite's own coordinates, so the boss limit has y() taken off: with the sprite at y 400,
    // field height 130 is -270 here.
    Rect box = bitmap_->bounds(this);
    if (roleType != BIG_BOSS) return head_->setPosition(-headWidth_ / 2, box.y - headHeight_);
    // The big boss stands at the field's corner and is painted away from it: its bar goes over the figure, and
    // below the turn bar when the figure reaches up under it.
    head_->setPosition(box.x + (box.width - headWidth_) / 2, std::max(box.y - headHeight_, BOSS_HEAD_MIN_Y - y()));
}

void Anmationbitmap::endOfAction() {
    if (Action == AnConst::EFFECTTARGET) {
        // The last frame of the reaction stays up while the delays run: knock-back after 100 ms,
        // reactionEnd 600 ms later.
        stop();
        Delay::call(KNOCK_BACK_MS, this, &Anmationbitmap::knockBack);
        FightingLink::inst().setAttick(false);
    } else if (Action == AnConst::DEATH && currHp <= 0) {
        stop();
        head_->setVisible(false);
    } else if (isAttack(Action)) {
        // The hit flag is read and cleared now, not when the delay ends, so that a following
        // attack starts with a clean flag and cannot change this one's result.
        auto end = make<AttackEnd>(*this, std::exchange(isNextAttAction, false));
        Delay::call(speed == 0 ? FAST_ATTACK_END_MS : ATTACK_END_MS, end, &AttackEnd::run);
        gotoPlay(AnConst::BREATH, 1);
    } else if (Action == AnConst::DEATH) {
        gotoPlay(AnConst::BREATH, 1);
    }
}

// Both after the end test: a cast or hit frame on an action's last frame is never reported.
void Anmationbitmap::reportFrames() {
    if (!reports(Action)) return;
    if (isAttickEffectAction && trajectoryAction != 0 && trajectoryAction == delfnum) {
        trajectoryAction = 0;
        isAttickEffectAction = false;
        FightingLink::inst().skillActionOver(roleSkillEffectType, uId);
    }
    // A hit on frame 5 of 8 calls attackActionOver(true, false) here and (false, true) after the
    // attack. A hit set on frame 8 is not reported here, so the end sends (true, true) instead.
    // The counter lets only the first match in an action through.
    if (isEffectFarm && targetEffectActionfarm != 0 && targetEffectActionfarm == delfnum) {
        isNextAttAction = true;
        if (++isEffectFarmRepeatFarm == 1) FightingLink::inst().attackActionOver(true, false);
    }
}

// The hits landed at the hit frame already, or land now.
void Anmationbitmap::attackEnded(bool landed) {
    if (landed)
        FightingLink::inst().attackActionOver(false, true);
    else
        FightingLink::inst().attackActionOver(true, true);
}

void Anmationbitmap::knockBack() {
    FightingLink::inst().effectDisplacementM(uId);
    Delay::call(REACTION_END_MS, this, &Anmationbitmap::reactionEnd);
}

void Anmationbitmap::reactionEnd() {
    if (currHp <= 0) {
        stop();
        gotoPlay(AnConst::DEATH, 1);
        // An effect is removed only if it is still a child of this sprite; the battle may have
        // taken it off already.
        for (auto& [id, effect] : buffIdDic)
            if (effect && effect->parent() == this) removeChild(effect.get());
        buffIdDic.clear();
        head_->setVisible(false);
    } else {
        gotoPlay(AnConst::BREATH, 1);
    }
    if (isLast) {
        if (speed == 0)
            FightingLink::inst().effectActionOver();
        else
            Delay::call(LAST_TARGET_MS, this, &Anmationbitmap::lastTargetDone);
    }
    isLast = false;
}

void Anmationbitmap::lastTargetDone() { FightingLink::inst().effectActionOver(); }

// An action that never arrives (its file lost between two battles' caches) is given up after a while and played
// as an empty one, so that the battle waiting for it goes on.
void Anmationbitmap::poll() {
    if (!_data) {
        FrameTimerManager::getTimer().remove(this, &Anmationbitmap::poll);
        return;
    }
    if (!_data->ready) {
        // With a patience of 10, nine polls return here and the tenth gives up.
        if (--patience_ > 0) return;
        Debug::warn("{0} action {1} never came; it plays without frames", this, _name, Action);
        // This fills the cache entry itself, so other sprites holding it see an empty, ready
        // action too.
        _data->empty();
    }
    // Keeps the sprite alive through the dispatch, where a listener may drop the last other
    // reference. The poll is removed before that, so a listener that binds the sprite again keeps
    // its new poll.
    Ref<Anmationbitmap> self(this);
    if (_data->itmelen >= 1) step();
    FrameTimerManager::getTimer().remove(this, &Anmationbitmap::poll);
    dispatch(actionEvent(actionEvent::McLoadComplete));
}

void Anmationbitmap::setLevel(int level) { head_->part<TextField>("level")->setText(std::to_string(level)); }

void Anmationbitmap::setInformationHp(int hp) {
    currHp = hp;
    // With allHp 200 and a full width of 120, 50 hit points give 30 and 250 are clamped to 120.
    // Without a full value the bar is either full or empty.
    double shown = allHp > 0 ? std::clamp(static_cast<double>(hp), 0.0, static_cast<double>(allHp)) * Hp / allHp
                             : (hp > 0 ? Hp : 0);
    setBarWidth(HP, shown);
    // A trailing width of 110 over a bar of 30 shrinks by 10 a step and arrives at the eighth,
    // after 400 ms; the ninth settles any rounding left. After a rise the step is negative.
    hpBgW = (barWidth(HP_TRAIL) - shown) / TRAIL_PARTS;
    for (int i = 1; i <= TRAIL_STEPS; ++i) Delay::call(TRAIL_STEP_MS * i, this, &Anmationbitmap::trail);
}

// A fall trails behind in even steps; a rise catches the trailing bar up at once, and it stays with the bar rather
// than growing past it on the steps that follow.
void Anmationbitmap::trail() {
    double bar = barWidth(HP);
    double trailing = barWidth(HP_TRAIL) - hpBgW;
    setBarWidth(HP_TRAIL, hpBgW <= 0 || trailing <= bar ? bar : trailing);
}

double Anmationbitmap::barWidth(const char* bar) const {
    return head_->part<Clip>(bar)->part<DisplayObject>(MASK)->width();
}

void Anmationbitmap::setBarWidth(const char* bar, double width) {
    head_->part<Clip>(bar)->part<DisplayObject>(MASK)->setWidth(width);
}

void Anmationbitmap::addBuffIcon(const std::vector<int>& buffIds) {
    // Removal goes by icons_ and not by buffIconDic, because a buff id given twice has two icons
    // but only one map entry, the later one.
    for (const Ref<IconLoader>& icon : icons_) head_->removeChild(icon.get());
    icons_.clear();
    buffIconDic.clear();
    for (std::size_t i = 0; i < buffIds.size(); ++i) {
        auto icon = make<IconLoader>(Assets::buffIcon(buffIds[i]));
        icon->setPosition(BUFF_X + BUFF_STEP_X * i, BUFF_Y - BUFF_STEP_Y * static_cast<double>((i + 1) / BUFFS_A_ROW));
        head_->addChild(icon);
        icons_.push_back(icon);
        buffIconDic[buffIds[i]] = icon;
    }
}

// head_ still holds the bar, so setLevel and setInformationHp keep working on it unseen.
void Anmationbitmap::concealHp() { removeChild(head_.get()); }

void Anmationbitmap::dispose() {
    stop();
    _name.clear();
    _category.clear();
    _data.reset();
    // With isuser false, load and step do nothing until setSourcedata binds the sprite again.
    isuser = false;
    Action = AnConst::BREATH;
    dir = 1;
    FrameTimerManager::getTimer().remove(this, &Anmationbitmap::poll);
    bitmap_->setPixels({});
}
