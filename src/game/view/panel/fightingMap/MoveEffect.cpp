/*
 * Draws a trail unit on each frame and dispatches MOVEFRAM after the draw, then MoveEffect_EVENTA
 * at the end.
 */
#include "MoveEffect.h"

#include "FtUnit.h"

MoveEffect::MoveEffect() {
    sprite_ = FtUnit::create(false);
    if (sprite_) {
        sprite_->roleType = 5;
        sprite_->playNum = 1;
        sprite_->setSourcedata(TRAIL);
        sprite_->load(0, "");
        addChild(sprite_);
    }
    on("enterFrame", this, &MoveEffect::onFrame);
}

void MoveEffect::onFrame() {
    if (ended_) return;
    // Without a sprite the first frame already ends the effect, so listeners still hear of it.
    if (!sprite_ || sprite_->canSend()) {
        ended_ = true;
        if (sprite_) sprite_->dispose();
        off("enterFrame", this, &MoveEffect::onFrame);
        dispatch(MoveEffect_EVENTA);
        return;
    }
    sprite_->draw();
    dispatch(MOVEFRAM);
}
