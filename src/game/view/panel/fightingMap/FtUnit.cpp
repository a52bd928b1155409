/*
 * Puts an animation sprite behind the FtUnit interface, so that battle code never handles the
 * sprite directly. Commands are forwarded to the sprite, while a set of plain fields exists on
 * both sides and is reconciled by exchange. The snapshot last_ is what lets exchange tell which
 * side wrote a field. Units come from create, which prefers a maker set for the current runtime
 * over the built-in class.
 */
#include "FtUnit.h"

#include "game/fightingLoder/Anmationbitmap.h"
#include "game/fightingLoder/actionEvent.h"
#include "platform/clip/Clip.h"
#include "platform/core/Runtime.h"

namespace {

// Wraps the function in an Object, so that the runtime can hold it as one of its singles.
struct UnitMaker : Object {
    FtUnit::Maker maker;
};

/// The battle's unit over the animation sprite. The screen and the sprite both change the frame-report fields
/// (the sprite clears the cast frame once used and the last-target mark once reported), so before and after
/// every call each field is taken from whichever side changed it since the last exchange.
class AnimUnit : public FtUnit {
public:
    explicit AnimUnit(bool withHead) {
        addChild(sprite_);
        if (!withHead) sprite_->concealHp();
        // The sprite reports its action ready on itself; the battle listens to the unit.
        sprite_->on(actionEvent::McLoadComplete, this, &AnimUnit::onLoaded);
        // Brings both sides level from the start: the sprite's fields still match the snapshot, so
        // the unit's defaults are written to it.
        exchange();
    }

    void setSourcedata(const std::string& name) override { sprite_->setSourcedata(Anmationbitmap::CATEGORY, name); }
    void load(std::int32_t action, const std::string& folder) override {
        // The action is set before the load begins, and currentAction reads it back from the
        // sprite.
        sprite_->Action = action;
        sprite_->load(folder);
    }
    void gotoPlay(std::int32_t action) override {
        call([&] { sprite_->gotoPlay(action, 1); });
    }
    std::int32_t currentAction() const override { return sprite_->Action; }
    void draw() override {
        call([&] { sprite_->draw(); });
    }
    void stop() override { sprite_->stop(); }
    bool canSend() const override { return sprite_->CanSend(); }
    void dispose() override { sprite_->dispose(); }
    void setInformationHp(std::int32_t hp) override {
        call([&] { sprite_->setInformationHp(hp); });
    }
    void setLevel(std::int32_t level) override { sprite_->setLevel(level); }
    void addBuffIcon(const std::vector<std::int32_t>& buffs) override { sprite_->addBuffIcon(buffs); }
    void concealHp() override { sprite_->concealHp(); }
    void hideHead() override { sprite_->headBar().setVisible(false); }

private:
    void onLoaded(Event&) { dispatch(LOADED); }

    struct Shared {
        int roleType, allHp, currHp, uId, playNum, trajectoryAction, roleSkillEffectType, targetEffectActionfarm;
        bool isLast, isAttickEffectAction, isEffectFarm;
        double roleScaleX;
    };

    // The first exchange hands the sprite what the screen has set, the second brings back what the
    // work changed. gotoPlay, draw and setInformationHp run through here; a field set before one
    // of the other calls waits for the next of these three.
    template <class Work>
    void call(Work work) {
        exchange();
        work();
        exchange();
    }

    Shared mine() const {
        return {roleType,
                allHp,
                currHp,
                uId,
                playNum,
                trajectoryAction,
                roleSkillEffectType,
                targetEffectActionfarm,
                isLast,
                isAttickEffectAction,
                isEffectFarm,
                roleScaleX};
    }
    Shared theirs() const {
        const Anmationbitmap& s = *sprite_;
        return {s.roleType,
                s.allHp,
                s.currHp,
                s.uId,
                s.playNum,
                s.trajectoryAction,
                s.roleSkillEffectType,
                s.targetEffectActionfarm,
                s.isLast,
                s.isAttickEffectAction,
                s.isEffectFarm,
                s.roleScaleX};
    }

    // Settles one field against its value at the last exchange. If that was 100 and the screen has
    // since set 80, the sprite still holds 100 and receives 80; if the sprite went from 3 to 0,
    // the unit takes the 0. When both have changed, the sprite wins.
    template <class T>
    static void meet(T& own, T& sprite, const T& before) {
        if (sprite != before)
            own = sprite;
        else
            sprite = own;
    }

    void exchange() {
        Anmationbitmap& s = *sprite_;
        meet(roleType, s.roleType, last_.roleType);
        meet(allHp, s.allHp, last_.allHp);
        meet(currHp, s.currHp, last_.currHp);
        meet(uId, s.uId, last_.uId);
        meet(playNum, s.playNum, last_.playNum);
        meet(trajectoryAction, s.trajectoryAction, last_.trajectoryAction);
        meet(roleSkillEffectType, s.roleSkillEffectType, last_.roleSkillEffectType);
        meet(targetEffectActionfarm, s.targetEffectActionfarm, last_.targetEffectActionfarm);
        meet(isLast, s.isLast, last_.isLast);
        meet(isAttickEffectAction, s.isAttickEffectAction, last_.isAttickEffectAction);
        meet(isEffectFarm, s.isEffectFarm, last_.isEffectFarm);
        meet(roleScaleX, s.roleScaleX, last_.roleScaleX);
        // Both sides agree by now, so either could serve as the new snapshot. Without this step an
        // old change by the sprite would look new each time and overwrite what the screen sets. A
        // field added to Shared needs its own meet line above.
        last_ = theirs();
    }

    Ref<Anmationbitmap> sprite_ = make<Anmationbitmap>();
    // Must stay declared after sprite_: members are initialised in declaration order, and theirs()
    // reads the sprite.
    Shared last_ = theirs();
};

}  // namespace

// Returns a reference, so assigning to it changes what later create calls make; units already made
// are unaffected.
FtUnit::Maker& FtUnit::maker() { return Runtime::current().single<UnitMaker>().maker; }

Ref<FtUnit> FtUnit::create(bool withHead) {
    Maker& m = maker();
    // An empty function counts as false, so the animated unit is the default until a maker is set.
    if (m) return m(withHead);
    return make<AnimUnit>(withHead);
}
