/*
 * Prepares the address of a load and leaves the sending to the subclass. doExecute puts the web
 * base in front once, stamps the address unless caching is on, then starts the task; a retry event
 * adds a further stamp.
 */
#include "AbstractLoader.h"

#include <chrono>

#include "framework/core/Config.h"
#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"

AbstractLoader::AbstractLoader(std::string url, double timeout, std::uint32_t retryCount)
    : Task(0, timeout, retryCount), url_(std::move(url)) {
    on(TaskEvent::TASK_RETYR, this, &AbstractLoader::onRetry);
}

void AbstractLoader::setUrl(std::string url) {
    url_ = std::move(url);
    // A new address has no web base yet, so the next doExecute must resolve it.
    resolved_ = false;
}

std::string AbstractLoader::resolve(std::string_view url, std::string_view webbase, std::string_view uuid) {
    if (url.empty() || url.find("://") != std::string_view::npos) return std::string(url);
    // No separator is added after the base, so it must bring its own: "base/", folder "u1" and
    // "a.xml" give "base/u1/a.xml".
    std::string full(webbase);
    if (!uuid.empty()) {
        full += uuid;
        full += '/';
    }
    full += url;
    return full;
}

std::string AbstractLoader::stamp(std::string_view url, std::int64_t unixMs) {
    std::string stamped(url);
    // "a.xml" stamped at 5 becomes "a.xml?ver=5", and at 9 "a.xml?ver=5&ver=9".
    stamped += url.find('?') == std::string_view::npos ? '?' : '&';
    stamped += "ver=" + std::to_string(unixMs);
    return stamped;
}

std::int64_t AbstractLoader::unixNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void AbstractLoader::doExecute() {
    loading_ = true;
    if (!resolved_) {
        url_ = resolve(url_, Config::webbase(), uuid_);
        resolved_ = true;
    }
    if (!cache_) url_ = stamp(url_, unixNow());
    Task::doExecute();
    Debug::info("Load resource from {0}", this, url_);
}

// Even a cached file is fetched afresh once an attempt at it has failed.
void AbstractLoader::onRetry() { url_ = stamp(url_, unixNow()); }
