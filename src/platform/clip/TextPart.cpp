#include "TextPart.h"

#include "../display/Container.h"
#include "../display/Graphics.h"

Ref<DisplayObject> makeTextPart(const TextSpec& spec) {
    auto box = make<Sprite>();
    box->graphics().beginFill(0, 0);
    box->graphics().drawRect(0, 0, spec.width, spec.height);
    return box;
}
