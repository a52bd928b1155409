/*
 * Darkens the screen behind a pop-up in one of two ways: with a separate shape put under the
 * skin's other children, or with a fill in the pop-up's own graphics.
 */
#include "PopupDimming.h"

#include <string>

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace {
constexpr std::uint32_t DIMMING_COLOR = 0x000000;
constexpr double DIMMING_ALPHA = 0.6;
constexpr std::uint32_t VEIL_COLOR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;
}  // namespace

void addPopupDimming(Clip& skin) {
    auto dimming = make<Shape>();
    dimming->graphics().beginFill(DIMMING_COLOR, DIMMING_ALPHA);
    dimming->graphics().drawRect(0, 0, Config::gameWidth(), Config::gameHeight());
    dimming->graphics().endFill();
    skin.addChildAt(dimming, 0);
}

void openOverVeil(Sprite& popup, double width, double height, const char* what) {
    Container* app = Kelvo::app();
    if (!app) throw MissingError(std::string(what) + " needs the document object to lie on");
    app->addChild(Ref<DisplayObject>(&popup));
    popup.setPosition((Config::gameWidth() - width) / 2, (Config::gameHeight() - height) / 2);
    auto& veil = popup.graphics();
    veil.beginFill(VEIL_COLOR, VEIL_ALPHA);
    // Drawn in the pop-up's own coordinates, so the position must be set first. On a screen 640
    // wide, a pop-up 400 wide stands at x = 120 and its veil starts at -120, the screen's left
    // edge.
    veil.drawRect(-popup.x(), -popup.y(), Config::gameWidth(), Config::gameHeight());
    veil.endFill();
}
