/*
 * Clips a picture with a rectangular mask whose size follows the progress. `setProgress` works out
 * the mask's place and size for the chosen side, and `resizeMask` applies them at once or through
 * a tween. `reset` returns to the full bar.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/tween/Tween.h"

// The sizes are read from `target` before it is moved away, because members are initialised in the
// order of declaration and `t_` is declared last.
ProgressBar::ProgressBar(Ref<DisplayObject> target, std::string align)
    : totalWidth_(static_cast<std::int32_t>(target->width())),
      totalHeight_(static_cast<std::int32_t>(target->height())),
      mask_(make<Shape>()),
      align_(std::move(align)),
      t_(std::move(target)) {
    auto holder = t_.as<Container>();
    if (!holder) throw std::invalid_argument("the progress bar must be a DisplayObjectContainer!");
    mask_->graphics().beginFill(0x000000);
    mask_->graphics().drawRect(0, 0, t_->width(), t_->height());
    mask_->graphics().endFill();
    holder->addChild(mask_);
    t_->setMask(mask_);
}

void ProgressBar::setProgress(double ratio) {
    if (std::isnan(ratio) || ratio < 0) ratio = 0;
    const double change = std::abs(ratio - ratio_);
    ratio = std::min(ratio, 1.0);
    if (change == 0) return;
    ratio_ = ratio;
    // The mask lives inside the target, so the target's scale is divided out: for a total width of
    // 200 at scale 2, a ratio of 0.5 gives 50 inside, seen as 100.
    const double w = totalWidth_ * ratio / t_->scaleX();
    const double h = totalHeight_ * ratio / t_->scaleY();
    if (align_ == "left") {
        mask_->setX(0);
        resizeMask(0, mask_->y(), w, mask_->height(), change);
    } else if (align_ == "right") {
        resizeMask(totalWidth_ - w, mask_->y(), w, mask_->height(), change);
    } else if (align_ == "top") {
        mask_->setY(0);
        resizeMask(mask_->x(), 0, mask_->width(), h, change);
    } else if (align_ == "buttom") {
        resizeMask(mask_->x(), totalHeight_ - h, mask_->width(), h, change);
    }
}

void ProgressBar::resizeMask(double x, double y, double width, double height, double change) {
    if (tween) {
        Tween::to(mask_, change * tweenRatio, {{"x", x}, {"y", y}, {"width", width}, {"height", height}});
        return;
    }
    mask_->setPosition(x, y);
    mask_->setWidth(width);
    mask_->setHeight(height);
}

void ProgressBar::reset() {
    // A tween still running would go on changing the mask after it has been set here.
    Tween::killTweensOf(mask_);
    ratio_ = 1;
    mask_->setPosition(0, 0);
    mask_->setWidth(totalWidth_);
    mask_->setHeight(totalHeight_);
}
