#include "ArtFont.h"

#include "game/assets/Assets.h"

namespace {

// The art draws each digit with its outline reaching one pixel into its neighbour's.
constexpr double kOverlap = 1;

}  // namespace

ArtFont::ArtFont(std::int64_t number) {
    // Only the digits have pictures: a minus sign is left out, and the digits close up.
    int placed = 0;
    for (char c : std::to_string(number)) {
        Ref<DisplayObject> picture = digitPicture(c);
        if (!picture) continue;
        addChild(picture);
        picture->setPosition(placed * (picture->width() - kOverlap), 0);
        ++placed;
    }
}

Ref<DisplayObject> ArtFont::digitPicture(char digit) {
    if (digit < '0' || digit > '9') return {};
    return Assets::getAsset(std::string(DIGIT_PREFIX) + digit);
}
