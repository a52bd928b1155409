#pragma once

#include <cstdint>

#include "platform/core/Object.h"

class IconLoader;
class Sprite;

/// The backdrop of the activity screens that lie on the world map's layer: a fill of the whole design screen in
/// the screen's own colour, which keeps taps off the map while the picture loads, and over it the activities'
/// picture. Laid first, under the screen's skin; the picture is answered.
Ref<IconLoader> layActivityBackdrop(Sprite& screen, std::uint32_t colour, double alpha = 1);
