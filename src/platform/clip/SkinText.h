#pragma once

// Private to the clips: how a skin's text part becomes a text field.

#include "../core/Object.h"
#include "ClipData.h"

class DisplayObject;

/// A text field with every attribute of the part set.
Ref<DisplayObject> makeSkinText(const TextLook& node);
