#include "FtSequenceManager.h"

#include <algorithm>

#include "platform/core/Runtime.h"

FtSequenceManager& FtSequenceManager::inst() { return Runtime::current().single<FtSequenceManager>(); }

// A unit of interval s acts at s, 2s, 3s ...; units acting at the same time go by unit id.
std::vector<std::int32_t> FtSequenceManager::sequence(const std::vector<SequenceVo>& entries) {
    std::vector<std::int32_t> out;
    std::int64_t longest = 0;
    for (const SequenceVo& e : entries) longest = std::max<std::int64_t>(longest, e.speed);
    const std::int64_t end = longest * ROUNDS_MIN;
    std::vector<std::pair<std::int64_t, std::int32_t>> acts;
    for (const SequenceVo& e : entries) {
        if (e.speed <= 0 || e.uId < 1 || e.uId > 6) continue;
        for (std::int64_t t = e.speed; t <= end; t += e.speed) acts.emplace_back(t, e.uId);
    }
    std::sort(acts.begin(), acts.end());
    out.reserve(acts.size());
    for (const auto& a : acts) out.push_back(a.second);
    return out;
}
