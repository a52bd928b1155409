#include "ArrowsPanel.h"

#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/ConfigManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* PICTURE = "_display";
constexpr const char* CAPTION_PLAQUE = "captionBg";
constexpr const char* CAPTION = "guideArrowsText";
constexpr double QUARTER_TURN = 90;
constexpr double CAPTION_GAP = 4;
}  // namespace

// The arrow only points: a tap where it lies belongs to whatever it points at.
ArrowsPanel::ArrowsPanel() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ArrowsPanel::setArrowsInfo(std::int32_t guideCfgId, double, double, double, double) {
    if (arrow_) arrow_->removeFromParent();
    arrow_.reset();
    auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(guideCfgId);
    if (!step) return;
    arrow_ = addChild(Library::current().create(SYMBOL));
    // Turned round about its own box, the arrow points the other way from the same place.
    auto picture = arrow_->part<DisplayObject>(PICTURE);
    if (step->angle == MIRRORED) {
        picture->setScaleX(-1);
        picture->setX(picture->width());
    } else if (step->angle == UPWARD) {
        turnUp(*arrow_);
    }
    arrow_->setPosition(step->angle_x, step->angle_y);
    arrow_->part<TextField>(CAPTION)->setText(step->button);
}

// The picture points left from the middle of its left edge.
Point ArrowsPanel::tipOf(const Clip& arrow) {
    auto picture = arrow.part<DisplayObject>(PICTURE);
    Rect own = picture->bounds(picture.get());
    return picture->localToGlobal({own.x, own.y + own.height / 2});
}

// A quarter turn about the box's corner, then back into the box; the caption goes under the turned picture, clear
// of its tail however far it nods (a new arrow stands where it nods furthest back).
void ArrowsPanel::turnUp(Clip& arrow) {
    auto picture = arrow.part<DisplayObject>(PICTURE);
    Rect own = picture->bounds(picture.get());
    double length = own.right();
    double thickness = own.bottom();
    picture->setRotation(QUARTER_TURN);
    picture->setX(thickness);
    for (const char* name : {CAPTION_PLAQUE, CAPTION}) {
        auto part = arrow.part<DisplayObject>(name);
        part->setPosition((thickness - part->width()) / 2, length + CAPTION_GAP);
    }
}
