#pragma once

// Private to the platform: hands results from worker threads back to the event thread.

#include <QCoreApplication>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "../core/Object.h"

/// What waits for a result: the answers are kept here, on the event thread, keyed by a number that the worker
/// carries. A worker never touches a counted object; it posts its number and its plain result. Answers still
/// waiting when the runtime is torn down go with it, and a result that comes back after that is dropped.
class Deliveries : public Object {
public:
    using Id = std::uint64_t;
    using Answer = std::function<void(void* result)>;

    /// Keeps `answer` until the result for the returned number arrives. Event thread only.
    static Id hold(Answer answer);
    /// Sends the result for `id` to the event thread, where its answer runs as a turn. Any thread.
    static void post(Id id, std::shared_ptr<void> result);
    /// Forgets the answer for `id`; a result that arrives for it later is dropped. Event thread only.
    static void drop(Id id);

private:
    static void deliver(Id id, void* result);

    std::map<Id, Answer> waiting_;
};

/// Runs `work` on a thread of `pool` and `done` with its result on a later turn of the event thread. `work` must
/// capture plain data only (no counted objects: their counts belong to the event thread).
template <class R>
Deliveries::Id runInBackground(QThreadPool& pool, std::function<R()> work, std::function<void(R&)> done) {
    Deliveries::Id id = Deliveries::hold([done = std::move(done)](void* result) { done(*static_cast<R*>(result)); });
    pool.start([id, work = std::move(work)] { Deliveries::post(id, std::make_shared<R>(work())); });
    return id;
}
