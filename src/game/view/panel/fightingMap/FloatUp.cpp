#include "FloatUp.h"

#include "game/assets/Assets.h"
#include "game/assets/LoadManager.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

namespace {

/// Waits for pictures fetched ahead; the queue keeps them for whoever shows them.
class FetchedAhead : public Object {
public:
    void arrived(const Loaded&) {}
};

// The rise slows over its first nine ticks, the next three fall back quickly, the rest settle.
constexpr int LAST_RISE = 9;
constexpr int LAST_FALL = 12;
constexpr double SETTLE_STEP = 3;
constexpr double FALL_EXTRA = 5;
}  // namespace

FloatUp::FloatUp() : timer_(make<Timer>(TICK_MS, TICKS)) {
    timer_->on(TimerEvent::TIMER, this, &FloatUp::onTick);
    timer_->start();
}

FloatUp::~FloatUp() = default;

double FloatUp::stepOf(int n) {
    if (n <= LAST_RISE) return -2.0 * (TICKS - n);
    if (n <= LAST_FALL) return double(TICKS - n) + FALL_EXTRA;
    return SETTLE_STEP;
}

void FloatUp::onTick(TimerEvent&) {
    int n = timer_->currentCount();
    setY(y() + stepOf(n));
    if (n >= TICKS) {
        timer_->stop();
        if (Container* holder = parent()) holder->removeChild(this);
    }
}

void FloatUp::fetchAhead(const std::vector<std::string>& paths) {
    auto ahead = make<FetchedAhead>();
    for (const std::string& path : paths)
        Assets::loadManager().load(Assets::validatePath(path), {ahead, &FetchedAhead::arrived});
}
