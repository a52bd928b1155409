#pragma once

#include "platform/clip/Clip.h"

/// The dimming that the older confirmations slip behind everything in their skin: it darkens the design screen
/// and takes every tap that misses the panel.
void addPopupDimming(Clip& skin);
