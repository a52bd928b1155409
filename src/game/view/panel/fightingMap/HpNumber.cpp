/*
 * Builds a row of pictures, sign first and then one per digit, and can list the pictures such rows
 * draw on.
 */
#include "HpNumber.h"

#include <cstdlib>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"

namespace {
constexpr int DIGITS = 10;
}  // namespace

HpNumber::HpNumber(std::int32_t amount, bool plus) {
    addChild(make<IconLoader>(picture(plus, SIGN)));
    // Widening before llabs lets even -2147483648 lose its sign without overflow.
    std::string digits = std::to_string(std::llabs(std::int64_t(amount)));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = addChild(make<IconLoader>(picture(plus, digits[i] - '0')));
        // The sign stays at x 0, so the 5 of 350 lands at 54.
        digit->setX(DIGIT_WIDTH * double(i + 1));
    }
}

std::string HpNumber::picture(bool plus, int digit) {
    return plus ? Assets::getPlusNum(digit) : Assets::getMinusNum(digit);
}

std::vector<std::string> HpNumber::pictures() {
    std::vector<std::string> all;
    for (bool plus : {false, true}) {
        all.push_back(picture(plus, SIGN));
        for (int digit = 0; digit < DIGITS; ++digit) all.push_back(picture(plus, digit));
    }
    return all;
}
