#pragma once

#include "platform/clip/Clip.h"
#include "platform/display/Container.h"

/// The dimming that the older confirmations slip behind everything in their skin: it darkens the design screen
/// and takes every tap that misses the panel.
void addPopupDimming(Clip& skin);

/// Lays a pop-up of this size on the document object, centred on the design screen, over a veil of its own that
/// covers the whole screen and takes every tap that misses it; `what` names the pop-up when there is no document.
void openOverVeil(Sprite& popup, double width, double height, const char* what);
