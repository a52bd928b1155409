/*
 * Shows a rise in level as a single shared pop-up and books the reward for it. setData puts the
 * pop-up on the application object, fills the labels from the hero record and asks the server for
 * the reward, which onReward later adds to the player's balances. Being added to the stage starts
 * the slide in; the first tap starts the slide out, and only its end takes the pop-up off the
 * display.
 */
#include "RoleLevelUp.h"

#include <cmath>

#include "framework/core/Kelvo.h"
#include "game/configs/ServiceName.h"
#include "game/data/Role/HeroData.h"
#include "game/data/Role/RoleDataN.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace {

using R = ReplyReader;

// A balance the older record has not been told yet counts from nothing.
double known(double balance) { return std::isnan(balance) ? 0 : balance; }

}  // namespace

RoleLevelUp& RoleLevelUp::instance() { return Runtime::current().single<RoleLevelUp>(); }

RoleLevelUp::RoleLevelUp() {
    graphics().beginFill(0x000000, VEIL_ALPHA);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    face_ = addChild(Library::current().create(SKIN));
    on(Event::ADDED_TO_STAGE, this, &RoleLevelUp::onAdded);
    on(MouseEvent::CLICK, this, &RoleLevelUp::onTap);
}

// The older hero record is what the values come from; without it they stay empty.
void RoleLevelUp::setData(std::vector<std::int32_t>& levels) {
    // A list without a full pair is left as it is, and nothing is shown or claimed.
    if (levels.size() < 2) return;
    if (auto* app = Kelvo::app()) app->addChild(Ref<RoleLevelUp>(this));
    std::int32_t oldLevel = levels[0], newLevel = levels[1];
    // The caller's own list shrinks, so further levels wait there for another call: {11, 12, 13}
    // shows 11 to 12 and leaves {13}.
    levels.erase(levels.begin(), levels.begin() + 2);
    const char* fields[] = {"oldAttack", "oldDefense", "oldHp", "attack", "defense", "hp"};
    for (const char* name : fields) face_->part<TextField>(name)->setText("");
    if (const Ref<HeroData>& hero = RoleDataN::inst().hero) {
        for (auto [level, prefix] : {std::pair{oldLevel, 0}, std::pair{newLevel, 3}}) {
            // The getters read what countAbility has just worked out for this level, so it must
            // run before them. The number beside the level is an offset into `fields`: 0 fills the
            // three old labels, 3 the three new ones. The new level goes last, which leaves the
            // shared record at that level.
            hero->countAbility(level);
            face_->part<TextField>(fields[prefix])->setText(std::to_string(hero->attack()));
            face_->part<TextField>(fields[prefix + 1])->setText(std::to_string(hero->defense()));
            face_->part<TextField>(fields[prefix + 2])->setText(std::to_string(hero->hp()));
        }
    }
    face_->part<TextField>("tfLevel")->setText(std::to_string(newLevel));
    CheckServerManager::inst().callServer(ServiceName::LEVEL_UP_REWARD, {{"level", newLevel}},
                                          {this, &RoleLevelUp::onReward});
}

void RoleLevelUp::onAdded() {
    leaving_ = false;
    // The face is reused, so a slide out still running would pull against this one and take the
    // pop-up off when it ended.
    Tween::killTweensOf(face_);
    face_->setX(-WIDTH);
    Tween::to(face_, SLIDE_SECONDS, {{"x", 0}}, {.ease = Ease::backOut});
}

// Taps while it slides out change nothing: it leaves once.
void RoleLevelUp::onTap(MouseEvent&) {
    if (leaving_) return;
    leaving_ = true;
    Tween::killTweensOf(face_);
    Tween::to(face_, SLIDE_SECONDS, {{"x", WIDTH}}, {.onComplete = {this, &RoleLevelUp::onSlidOut}});
}

void RoleLevelUp::onSlidOut() {
    // Something else may have taken it off during the half second of the slide.
    if (parent()) removeFromParent();
}

void RoleLevelUp::onReward(const Value& reply) {
    std::int32_t energy = R::number(reply["energy"], R::COUNT, "the energy");
    double silver = R::real(reply["rewardSilver"], "the silver"), gas = R::real(reply["rewardGas"], "the gas");
    double gold = R::real(reply["rewardGold"], "the yuanbao");
    RoleDataN& role = RoleDataN::inst();
    // Energy arrives as a new total and replaces the old one, with 0 leaving it alone; the other
    // three are amounts to add.
    if (energy != 0) role.setEnergy(energy);
    role.setSilver(known(role.silver()) + silver);
    role.setGas(known(role.gas()) + gas);
    role.setGold(known(role.gold()) + gold);
}
