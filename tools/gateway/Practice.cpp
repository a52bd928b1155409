#include "Practice.h"

#include <chrono>

std::optional<Scripted> Scripted::parse(const nlohmann::json& request) {
    static const std::map<std::string, Kind> kinds{
        {"reply", Kind::Reply}, {"refuse", Kind::Refuse}, {"delay", Kind::Delay},  {"drop", Kind::Drop},
        {"cut", Kind::Cut},     {"garble", Kind::Garble}, {"forbid", Kind::Forbid}};
    auto kind = kinds.find(request.value("action", ""));
    if (kind == kinds.end()) return std::nullopt;
    Scripted next;
    next.kind = kind->second;
    if (request.contains("data") && request["data"].is_object()) next.data = request["data"];
    next.code = request.value("code", 0);
    next.ms = request.value("ms", 0);
    return next;
}

void Practice::script(const std::string& command, Scripted next) {
    std::lock_guard lock(mutex_);
    scripts_[command].push_back(std::move(next));
}

std::optional<Scripted> Practice::take(const std::string& command) {
    std::lock_guard lock(mutex_);
    auto found = scripts_.find(command);
    if (found == scripts_.end() || found->second.empty()) return std::nullopt;
    Scripted next = std::move(found->second.front());
    found->second.pop_front();
    return next;
}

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
    stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void Practice::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
}
