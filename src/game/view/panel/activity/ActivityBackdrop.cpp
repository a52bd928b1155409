/*
 * Paints a filled rectangle into the sprite's own graphics, then adds the picture as a child with
 * its mouse input off, so the picture draws above the fill and takes no taps itself.
 */
#include "ActivityBackdrop.h"

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

namespace {
constexpr int BACKDROP = 200503;
constexpr double SCREEN_WIDTH = 640, SCREEN_HEIGHT = 960;
}  // namespace

Ref<IconLoader> layActivityBackdrop(Sprite& screen, std::uint32_t colour, double alpha) {
    Graphics& fill = screen.graphics();
    fill.beginFill(colour, alpha);
    fill.drawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fill.endFill();
    auto picture = screen.addChild(make<IconLoader>(Assets::FtBg(BACKDROP)));
    picture->setMouseEnabled(false);
    return picture;
}
