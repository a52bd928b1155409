#pragma once

#include <string>

#include "FloatUp.h"

/// A battle word over a unit, such as the dodge, drawn as a picture of its type.
class TextSprite : public FloatUp {
public:
    static constexpr int DODGE = 1001;

    explicit TextSprite(int type);

    static std::string picture(int type);
};
