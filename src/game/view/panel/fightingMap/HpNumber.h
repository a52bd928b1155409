#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FloatUp.h"

/// The HP change over a unit: a sign and the digits of the amount in green pictures for a rise, red for a fall.
class HpNumber : public FloatUp {
public:
    static constexpr int SIGN = 1001;
    static constexpr double DIGIT_WIDTH = 27;

    /// `amount` is shown without its sign; `plus` tells which way the HP went.
    HpNumber(std::int32_t amount, bool plus);

    /// The picture of a digit, or of the sign, in the colour of a rise or a fall.
    static std::string picture(bool plus, int digit);
    /// Every picture a number may show, in both colours.
    static std::vector<std::string> pictures();
};
