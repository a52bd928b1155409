#include "HpNumber.h"

#include <cstdlib>
#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"

HpNumber::HpNumber(std::int32_t amount, bool plus) {
    auto path = plus ? &Assets::getPlusNum : &Assets::getMinusNum;
    addChild(make<IconLoader>(path(SIGN)));
    std::string digits = std::to_string(std::llabs(std::int64_t(amount)));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = addChild(make<IconLoader>(path(digits[i] - '0')));
        digit->setX(DIGIT_WIDTH * double(i + 1));
    }
}
