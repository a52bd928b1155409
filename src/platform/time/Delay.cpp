/*
 * Puts a callback on the runtime's clock and hands back its id, where 0 means nothing to cancel.
 */
#include "Delay.h"

#include "../core/Runtime.h"

namespace {
Clock& gameClock() { return Runtime::current().clock(); }
}  // namespace

Delay::Handle Delay::call(std::int64_t ms, Callback<> work) {
    if (!work) throw MissingError("a delay was asked to call nobody");
    return Handle(gameClock().after(ms, [work = std::move(work)] { work(); }));
}

bool Delay::Handle::pending() const { return id_ != 0 && Runtime::exists() && gameClock().pending(id_); }

void Delay::Handle::cancel() {
    // A handle may outlive the runtime, whose clock is then out of reach.
    if (id_ != 0 && Runtime::exists()) gameClock().cancel(id_);
    id_ = 0;
}
