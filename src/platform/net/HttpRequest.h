#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../core/Callback.h"
#include "../core/Object.h"

/// One HTTP exchange. Its answers arrive as turns of their own on the event thread, never inside `start()`: the
/// status once the response's head is in, progress as the body comes, then either `complete` (any status, 3xx and
/// errors included: redirects are not followed) or `error` (no answer at all). A POST goes out once: should the
/// connection close before its answer, it ends in `error`, and sending it again is for its owner to decide. While it
/// runs, the request keeps itself and the owners of its answers alive; once it has ended, or has been cancelled,
/// nothing more arrives.
///
///     make<HttpRequest>(HttpRequest::Method::Post, url)->body(packet).onComplete({this, &Link::onReply}).start();
class HttpRequest : public Object {
public:
    enum class Method { Get, Post };
    enum class State { Ready, Running, Done, Cancelled };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr int defaultTimeoutMs = 30000;
    /// Connections open to one host at a time.
    static constexpr int connectionsPerHost = 6;

    HttpRequest(Method method, std::string url);
    ~HttpRequest() override;

    HttpRequest& header(std::string name, std::string value);
    HttpRequest& body(std::string bytes);
    /// Real time without any progress after which the request fails as timed out; 0 waits for ever. It is counted
    /// from when the request gets its connection: the requests past `connectionsPerHost` to a host wait their turn,
    /// in the order they were started, with no time running.
    HttpRequest& timeout(int ms);

    /// The HTTP status, as soon as the response's head has arrived.
    HttpRequest& onStatus(Callback<int> answer);
    /// Bytes of the body loaded so far, and the whole size (0 while unknown).
    HttpRequest& onProgress(Callback<std::int64_t, std::int64_t> answer);
    /// The status and the body.
    HttpRequest& onComplete(Callback<int, const std::string&> answer);
    /// Why no response came: "connection refused", "timed out", "no connection", "host not found"...
    HttpRequest& onError(Callback<const std::string&> answer);

    void start();
    /// Stops the request; none of its answers arrive after this, not even one already on its way.
    void cancel();

    Method method() const noexcept { return method_; }
    const std::string& url() const noexcept { return url_; }
    const Headers& headers() const noexcept { return headers_; }
    const std::string& bodyBytes() const noexcept { return body_; }
    int timeoutMs() const noexcept { return timeoutMs_; }
    State state() const noexcept { return state_; }
    /// The status, once it has arrived; 0 before.
    int status() const noexcept { return status_; }
    /// A header of the response (the name in any case), once the status has arrived; empty when it is missing.
    std::string responseHeader(std::string_view name) const;

private:
    friend class HttpPool;

    void arriveStatus(int status, Headers responseHeaders);
    void arriveProgress(std::int64_t loaded, std::int64_t total);
    void arriveComplete(int status, const std::string& body);
    void arriveError(const std::string& why);
    void end(State state);

    Method method_;
    std::string url_;
    Headers headers_;
    std::string body_;
    int timeoutMs_ = defaultTimeoutMs;
    State state_ = State::Ready;
    int status_ = 0;
    Headers responseHeaders_;
    std::uint64_t flight_ = 0;

    Callback<int> onStatus_;
    Callback<std::int64_t, std::int64_t> onProgress_;
    Callback<int, const std::string&> onComplete_;
    Callback<const std::string&> onError_;
};
