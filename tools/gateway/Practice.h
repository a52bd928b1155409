#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

/// What the journeys may do to the next answer to a command: answer it themselves, refuse it with a code, hold it
/// back for a while, never send it, break the connection instead of sending it, send bytes that do not unpack, or
/// forbid it (HTTP 403).
struct Scripted {
    enum class Kind { Reply, Refuse, Delay, Drop, Cut, Garble, Forbid };
    Kind kind = Kind::Reply;
    nlohmann::json data = nlohmann::json::object();
    int code = 0;
    int ms = 0;

    /// Reads {action, data?, code?, ms?}; nothing for an action it does not know or a member of the wrong kind.
    static std::optional<Scripted> parse(const nlohmann::json& request);
};

/// The practice side of the gateway: scripted answers waiting for their command, the last arguments each
/// command came with, and the answers held back, which a stop lets go at once.
class Practice {
public:
    void script(const std::string& command, Scripted next);
    /// The next scripted answer to the command, taken off its queue.
    std::optional<Scripted> take(const std::string& command);
    void reset();

    void heard(const std::string& command, const nlohmann::json& data);
    std::optional<nlohmann::json> last(const std::string& command) const;

    /// Waits `ms`, or until the gateway stops.
    void hold(int ms);
    void stop();

private:
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::deque<Scripted>> scripts_;
    std::map<std::string, nlohmann::json> heard_;
};
