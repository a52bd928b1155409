#include "ArrowsPanel.h"

#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/ConfigManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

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
    auto picture = arrow_->part<DisplayObject>("_display");
    if (step->angle == MIRRORED) {
        picture->setScaleX(-1);
        picture->setX(picture->width());
    }
    arrow_->setPosition(step->angle_x, step->angle_y);
    arrow_->part<TextField>("guideArrowsText")->setText(step->button);
}
