#include "BeginCartoon.h"

#include <typeinfo>

#include "game/assets/Assets.h"
#include "game/assets/EffectLoader.h"
#include "game/core/Shell.h"
#include "platform/events/Event.h"

BeginCartoon::BeginCartoon() : effect_(make<EffectLoader>()) {
    // The ticks count from now, on the display or not, so a cartoon that arrives late plays for what is left.
    effect_->on(Event::ENTER_FRAME, this, &BeginCartoon::onFrame);
    effect_->on(EffectLoader::EFFECT_LOAD_COMPLETE, this, &BeginCartoon::onLoaded);
    effect_->setUrl(Assets::cartoon(CARTOON_ID));
}

void BeginCartoon::onLoaded() {
    if (effect_) addChild(effect_);
}

// At its end the cartoon hands over to role creation, which takes its place; the movie goes when this screen
// does, so that its last frame stays until the next screen is there.
void BeginCartoon::onFrame() {
    if (!effect_ || ++effect_->currentFarm < LENGTH_TICKS) return;
    effect_->off(Event::ENTER_FRAME, this, &BeginCartoon::onFrame);
    if (Ref<Clip> movie = effect_->movie()) movie->stop();
    Shell::current().showCreatRole(CREATE_ROLE);
}

void BeginCartoon::dispose() {
    if (!effect_) return;
    effect_->offAll(this);
    if (effect_->parent() == this) removeChild(effect_.get());
    effect_->clear();
    effect_.reset();
}

void BeginCartoon::destroy() {
    dispose();
    Shell::current().forgetState(typeid(BeginCartoon));
}
