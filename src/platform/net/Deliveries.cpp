#include "Deliveries.h"

#include <atomic>

#include "../core/Runtime.h"

namespace {
// Numbers are never reused, not even by a later runtime, so a stale result can never meet a new answer.
std::atomic<Deliveries::Id> lastId{0};
}  // namespace

Deliveries::Id Deliveries::hold(Answer answer) {
    // Checked here, on the event thread, rather than by a worker that could only give up.
    if (!QCoreApplication::instance()) throw MissingError("no event loop to deliver to");
    Id id = ++lastId;
    Runtime::current().single<Deliveries>().waiting_.emplace(id, std::move(answer));
    return id;
}

void Deliveries::post(Id id, std::shared_ptr<void> result) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [id, result = std::move(result)] { deliver(id, result.get()); },
        Qt::QueuedConnection);
}

void Deliveries::drop(Id id) {
    if (Runtime::exists() && Runtime::current().hasSingle<Deliveries>())
        Runtime::current().single<Deliveries>().waiting_.erase(id);
}

void Deliveries::deliver(Id id, void* result) {
    if (!Runtime::exists() || !Runtime::current().hasSingle<Deliveries>()) return;
    auto& waiting = Runtime::current().single<Deliveries>().waiting_;
    auto found = waiting.find(id);
    if (found == waiting.end()) return;
    Answer answer = std::move(found->second);
    waiting.erase(found);
    Runtime::current().turn([&] { answer(result); });
}
