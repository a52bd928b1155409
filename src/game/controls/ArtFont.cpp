#include "ArtFont.h"

#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"

namespace {

// The art draws each digit with its outline reaching one pixel into its neighbour's.
constexpr double kOverlap = 1;
// Our library names the digit pictures without the art library's package.
constexpr const char* kDigitSymbol = "num";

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
    std::string symbol = std::string(kDigitSymbol) + digit;
    Library& library = Library::current();
    if (!library.has(symbol)) return {};
    return library.create(symbol);
}
