#include "LevelUpEffect.h"

#include "framework/core/Kelvo.h"
#include "platform/clip/Library.h"
#include "platform/events/Event.h"

namespace {
constexpr double DESIGN_WIDTH = 640;
constexpr double DESIGN_HEIGHT = 960;
}  // namespace

void LevelUpEffect::play() {
    Container* app = Kelvo::app();
    if (!app) return;
    auto effect = make<LevelUpEffect>(Library::current().create(SYMBOL));
    app->addChild(effect);
    effect->on(Event::ENTER_FRAME, effect.get(), &LevelUpEffect::onFrame);
}

LevelUpEffect::LevelUpEffect(Ref<Clip> clip) : clip_(std::move(clip)) {
    if (!clip_) throw MissingError("the level-up effect has no clip");
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(clip_);
    // Centred by what its first frame draws, which need not start at the clip's own origin.
    Rect drawn = clip_->bounds(clip_.get());
    clip_->setPosition((DESIGN_WIDTH - drawn.width) / 2 - drawn.x, (DESIGN_HEIGHT - drawn.height) / 2 - drawn.y);
}

// Taken off on the first tick that finds the clip at its last frame.
void LevelUpEffect::onFrame() {
    if (clip_->currentFrame() < clip_->totalFrames()) return;
    off(Event::ENTER_FRAME, this, &LevelUpEffect::onFrame);
    removeFromParent();
}
