#pragma once

#include <cstdint>

#include "HpNumber.h"

/// A floating battle text, such as the dodge, moving like an HP number.
class TextSprite : public HpNumber {
public:
    explicit TextSprite(std::int32_t type);

    static constexpr std::int32_t DODGE = 1001;
};
