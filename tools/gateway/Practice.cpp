/*
 * Keeps scripted answers in one queue per command, remembers the latest data heard for each, and
 * holds answers back for a time. A request is parsed into a scripted answer before it is queued,
 * and taking it removes it, oldest first. One mutex guards the queues, the heard data and the stop
 * flag.
 */
#include "Practice.h"

#include <chrono>
#include <limits>

namespace {
// A whole number from `least` up that an int holds, or 0 when the member is missing; nothing when it is of
// another kind.
std::optional<int> member(const nlohmann::json& request, const char* key, long long least) {
    auto found = request.find(key);
    if (found == request.end()) return 0;
    if (!found->is_number_integer() || found->get<long long>() < least ||
        found->get<long long>() > std::numeric_limits<int>::max())
        return std::nullopt;
    return found->get<int>();
}
}  // namespace

std::optional<Scripted> Scripted::parse(const nlohmann::json& request) {
    static const std::map<std::string, Kind> kinds{
        {"reply", Kind::Reply}, {"refuse", Kind::Refuse}, {"delay", Kind::Delay},  {"drop", Kind::Drop},
        {"cut", Kind::Cut},     {"garble", Kind::Garble}, {"forbid", Kind::Forbid}};
    auto action = request.find("action");
    if (action == request.end() || !action->is_string()) return std::nullopt;
    auto kind = kinds.find(action->get<std::string>());
    auto data = request.find("data");
    // A code may be negative, but a wait may not. Either one left out becomes 0, whatever the
    // action.
    auto code = member(request, "code", std::numeric_limits<int>::min()), ms = member(request, "ms", 0);
    if (kind == kinds.end() || (data != request.end() && !data->is_object()) || !code || !ms) return std::nullopt;
    Scripted next;
    next.kind = kind->second;
    if (data != request.end()) next.data = *data;
    next.code = *code;
    next.ms = *ms;
    return next;
}

void Practice::script(const std::string& command, Scripted next) {
    std::lock_guard lock(mutex_);
    scripts_[command].push_back(std::move(next));
}

std::optional<Scripted> Practice::take(const std::string& command) {
    std::lock_guard lock(mutex_);
    auto found = scripts_.find(command);
    // Taking the last answer leaves an empty queue in the map, so finding the command is not
    // enough.
    if (found == scripts_.end() || found->second.empty()) return std::nullopt;
    Scripted next = std::move(found->second.front());
    found->second.pop_front();
    return next;
}

// Leaves the stop flag alone and wakes nobody: answers already held back wait on.
void Practice::reset() {
    std::lock_guard lock(mutex_);
    scripts_.clear();
    heard_.clear();
}

void Practice::heard(const std::string& command, const nlohmann::json& data) {
    std::lock_guard lock(mutex_);
    heard_[command] = data;
}

std::optional<nlohmann::json> Practice::last(const std::string& command) const {
    std::lock_guard lock(mutex_);
    auto found = heard_.find(command);
    if (found == heard_.end()) return std::nullopt;
    return found->second;
}

void Practice::hold(int ms) {
    std::unique_lock lock(mutex_);
    // The mutex is released during the wait, so other threads can go on scripting and taking. The
    // predicate ignores spurious wake-ups and makes a hold that begins after a stop return at
    // once.
    stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void Practice::stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a hold cannot miss the stop between testing the flag and
        // falling asleep. Notifying after the unlock lets the woken threads take the mutex without
        // waiting for this one.
        stopping_ = true;
    }
    stopped_.notify_all();
}
