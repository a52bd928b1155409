#include "FtSequenceManager.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace {

struct Runner {
    std::int32_t uId;
    std::int64_t interval;
    std::int64_t next;
};

// Each unit once, by the first entry that names it; only units that ever act.
std::vector<Runner> runnersOf(const std::vector<SequenceVo>& entries) {
    std::vector<Runner> runners;
    for (const SequenceVo& e : entries) {
        if (e.uId < 1 || e.uId > FtSequenceManager::MAX_UNIT || e.speed <= 0) continue;
        bool known = std::any_of(runners.begin(), runners.end(), [&](const Runner& r) { return r.uId == e.uId; });
        if (!known) runners.push_back({e.uId, e.speed, e.speed});
    }
    std::sort(runners.begin(), runners.end(), [](const Runner& a, const Runner& b) { return a.uId < b.uId; });
    return runners;
}

}  // namespace

FtSequenceManager& FtSequenceManager::inst() { return Runtime::current().single<FtSequenceManager>(); }

std::vector<std::int32_t> FtSequenceManager::sequence(const std::vector<SequenceVo>& entries) const {
    std::vector<std::int32_t> list;
    std::vector<Runner> runners = runnersOf(entries);
    if (runners.empty()) return list;
    std::int64_t slowest = 0;
    for (const Runner& r : runners) slowest = std::max(slowest, r.interval);
    const std::int64_t end = slowest * ROUNDS_MIN;
    // Runners are in id order, so the first one due at the earliest time is the one to list next.
    while (list.size() < MAX_LENGTH) {
        auto due = std::min_element(runners.begin(), runners.end(),
                                    [](const Runner& a, const Runner& b) { return a.next < b.next; });
        if (due->next > end) break;
        list.push_back(due->uId);
        due->next += due->interval;
    }
    return list;
}

std::vector<std::int32_t>& FtSequenceManager::deleteSequenceArr(std::int32_t uId, std::vector<std::int32_t>& list) {
    std::erase(list, uId);
    return list;
}
