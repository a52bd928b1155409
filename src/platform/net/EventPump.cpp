#include "EventPump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "../core/Object.h"
#include "Deliveries.h"

namespace {
// Wakes the loop now and then, so that a predicate that changes without an event is still seen in time.
constexpr int wakeEveryMs = 5;

QCoreApplication& app() {
    QCoreApplication* found = QCoreApplication::instance();
    if (!found) throw MissingError("no event loop is running");
    return *found;
}
}  // namespace

bool EventPump::runUntil(const std::function<bool()>& done, int timeoutMs) {
    app();
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(wakeEveryMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void EventPump::runFor(int ms) {
    runUntil([] { return false; }, ms);
}

void EventPump::later(std::function<void()> work) {
    app();
    Deliveries::Id id = Deliveries::hold([work = std::move(work)](void*) { work(); });
    Deliveries::post(id, nullptr);
}
