/*
 * Builds the shade and puts a step's arrow inside it in place of the one before; unlike
 * ArrowsPanel, it works in the shade's own coordinates and shifts the caption of a mirrored arrow.
 */
#include "GuidePanel.h"

#include "ArrowsPanel.h"
#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/ConfigManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {
// A mirrored arrow points from the other side, so its caption moves clear of the head.
constexpr double CAPTION_X = 20;
constexpr double MIRRORED_CAPTION_X = 65;
}  // namespace

GuidePanel::GuidePanel() { skin_ = addChild(Library::current().create("guidePanel")); }

void GuidePanel::setArrowsInfo(std::int32_t guideCfgId, double, double, double, double) {
    if (arrow_) arrow_->removeFromParent();
    arrow_.reset();
    auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(guideCfgId);
    if (!step) return;
    arrow_ = addChild(Library::current().create(ArrowsPanel::SYMBOL));
    arrow_->setMouseEnabled(false);
    arrow_->setMouseChildren(false);
    bool mirrored = step->angle == ArrowsPanel::MIRRORED;
    if (mirrored) {
        auto picture = arrow_->part<DisplayObject>("_display");
        // A scale of -1 flips the picture to the left of its origin; moving it by its width brings
        // it back into its box.
        picture->setScaleX(-1);
        picture->setX(picture->width());
    }
    // With the shade at OFFSET_X, a step at 100 sits at 640 + 100 = 740 inside it, and so at 100
    // in the parent.
    arrow_->setPosition(-OFFSET_X + step->angle_x, -OFFSET_Y + step->angle_y);
    auto caption = arrow_->part<TextField>("guideArrowsText");
    caption->setText(step->button);
    caption->setX(mirrored ? MIRRORED_CAPTION_X : CAPTION_X);
}
