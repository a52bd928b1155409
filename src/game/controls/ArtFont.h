#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Container.h"

/// A whole number drawn with the art library's digit pictures, each standing one pixel into the one before. Made
/// once per number: a screen that shows another number makes another.
class ArtFont : public Container {
public:
    static constexpr const char* DIGIT_PREFIX = "com.velkor.assets.num";

    explicit ArtFont(std::int64_t number);

private:
    static Ref<DisplayObject> digitPicture(char digit);
};
