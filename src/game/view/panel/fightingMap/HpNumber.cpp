#include "HpNumber.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "platform/time/Timer.h"

HpNumber::HpNumber(std::int32_t amount, bool plus) {
    auto picture = [plus](int id) { return plus ? Assets::getPlusNum(id) : Assets::getMinusNum(id); };
    addChild(make<IconLoader>())->setUrl(picture(SIGN));
    const std::string digits = std::to_string(amount < 0 ? -static_cast<std::int64_t>(amount) : amount);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        Ref<IconLoader> digit = addChild(make<IconLoader>());
        digit->setX(DIGIT_WIDTH * static_cast<double>(i + 1));
        digit->setUrl(picture(digits[i] - '0'));
    }
    startFloating();
}

void HpNumber::startFloating() {
    timer_ = make<Timer>(TICK_MS, TICKS);
    timer_->on("timer", this, &HpNumber::tick);
    timer_->start();
}

// Up fast, a little back down, then resting until it goes.
void HpNumber::tick() {
    const int n = timer_->currentCount();
    if (n <= 9)
        setY(y() - 2 * (TICKS - n));
    else if (n <= 12)
        setY(y() + (TICKS - n) + 5);
    else
        setY(y() + 3);
    if (n >= TICKS) {
        timer_->stop();
        removeFromParent();
    }
}
