/*
 * Keeps a strip of page icons in step with a page count and a current page. `configUI` notes the
 * skin's first edges, against which `layOut` aligns the strip. The setters mark SIZE when icons
 * must be made or placed and DATA when only frames change; `layOut` sets the frames too, so `draw`
 * needs just one of the two.
 */
#include "PageIcon.h"

#include <algorithm>

#include "framework/ui/core/InvalidationType.h"
#include "platform/clip/Library.h"

namespace {

constexpr int kOtherPageFrame = 1;
constexpr int kCurrentPageFrame = 2;

}  // namespace

void PageIcon::setTotalPage(std::int32_t value) {
    if (value == totalPage_) return;
    totalPage_ = value;
    if (totalPage_ < currentPage_) currentPage_ = totalPage_;
    invalidate(InvalidationType::SIZE);
}

void PageIcon::setCurrentPage(std::int32_t value) {
    // The lower bound goes first, so that with no pages the result is 0 and not 1. The page count
    // must therefore be set before the page.
    value = std::max(value, 1);
    value = std::min(value, totalPage_);
    if (value == currentPage_) return;
    currentPage_ = value;
    invalidate(InvalidationType::DATA);
}

void PageIcon::setPosition(std::int32_t value) {
    position_ = value;
    invalidate(InvalidationType::SIZE);
}

void PageIcon::configUI() {
    // These must be the edges from before any layout, since `layOut` moves the skin.
    left_ = static_cast<std::int32_t>(display()->x());
    right_ = static_cast<std::int32_t>(display()->x() + display()->width());
    invalidate(InvalidationType::SIZE);
    UIComponent::configUI();
}

void PageIcon::draw() {
    if (isInvalid(InvalidationType::SIZE))
        layOut();
    else if (isInvalid(InvalidationType::DATA))
        frameIcons();
    UIComponent::draw();
}

void PageIcon::layOut() {
    if (!iconSymbol_.empty())
        while (static_cast<std::int32_t>(icons_.size()) < totalPage_)
            icons_.push_back(Library::current().create(iconSymbol_));
    double at = display()->part<DisplayObject>("left")->width();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(icons_.size()); ++i) {
        const Ref<Clip>& icon = icons_[i];
        // Surplus icons leave the strip but stay in `icons_`, to be used again when the count
        // grows.
        if (i >= totalPage_) {
            if (icon->parent() == display().get()) display()->removeChild(icon.get());
            continue;
        }
        if (icon->parent() != display().get()) display()->addChild(icon);
        icon->setX(at);
        at += icon->width();
        icon->gotoAndStop(i + 1 == currentPage_ ? kCurrentPageFrame : kOtherPageFrame);
    }
    display()->part<DisplayObject>("right")->setX(at);
    // Measured once the end part is in place. With first edges 100 and 300 and a strip 80 wide,
    // centring gives x = 200 - 40 = 160.
    const double width = display()->width();
    if (position_ == POSITION_LEFT)
        display()->setX(left_);
    else if (position_ == POSITION_CENTER)
        display()->setX((left_ + right_) / 2.0 - width / 2);
    else if (position_ == POSITION_RIGHT)
        display()->setX(right_ - width);
}

void PageIcon::frameIcons() {
    // Without a symbol there are no icons, whatever the page count.
    for (std::int32_t i = 0; i < std::min<std::int32_t>(totalPage_, icons_.size()); ++i)
        icons_[i]->gotoAndStop(i + 1 == currentPage_ ? kCurrentPageFrame : kOtherPageFrame);
}
