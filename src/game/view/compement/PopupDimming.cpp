#include "PopupDimming.h"

#include "framework/core/Config.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace {
constexpr std::uint32_t DIMMING_COLOR = 0x000000;
constexpr double DIMMING_ALPHA = 0.6;
}  // namespace

void addPopupDimming(Clip& skin) {
    auto dimming = make<Shape>();
    dimming->graphics().beginFill(DIMMING_COLOR, DIMMING_ALPHA);
    dimming->graphics().drawRect(0, 0, Config::gameWidth(), Config::gameHeight());
    dimming->graphics().endFill();
    skin.addChildAt(dimming, 0);
}
