/*
 * Collects a request's settings and answers through chained setters, then hands the request to
 * HttpPool, which reports back through the arrive methods. The state gates it all: start() needs
 * Ready, while cancel() and the arrive methods do nothing unless the request is Running.
 * Completion, error and cancellation all go through end(), which drops the callbacks.
 */
#include "HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "HttpPool.h"

namespace {
// The lengths must agree too, so "Content" does not match "Content-Type". The cast is needed
// because tolower is undefined for a negative char.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

HttpRequest::HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

HttpRequest::~HttpRequest() = default;

HttpRequest& HttpRequest::header(std::string name, std::string value) {
    // Names may repeat here; when the pool builds the Qt request, a later value replaces an
    // earlier one of the same name.
    headers_.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::body(std::string bytes) {
    body_ = std::move(bytes);
    return *this;
}

HttpRequest& HttpRequest::timeout(int ms) {
    timeoutMs_ = ms;
    return *this;
}

HttpRequest& HttpRequest::onStatus(Callback<int> answer) {
    onStatus_ = std::move(answer);
    return *this;
}

HttpRequest& HttpRequest::onProgress(Callback<std::int64_t, std::int64_t> answer) {
    onProgress_ = std::move(answer);
    return *this;
}

HttpRequest& HttpRequest::onComplete(Callback<int, const std::string&> answer) {
    onComplete_ = std::move(answer);
    return *this;
}

HttpRequest& HttpRequest::onError(Callback<const std::string&> answer) {
    onError_ = std::move(answer);
    return *this;
}

void HttpRequest::start() {
    if (state_ != State::Ready) throw std::logic_error("an HTTP request is started once: " + url_);
    state_ = State::Running;
    HttpPool::current().send(Ref<HttpRequest>(this));
}

void HttpRequest::cancel() {
    if (state_ != State::Running) return;
    HttpPool::current().abandon(flight_);
    end(State::Cancelled);
}

std::string HttpRequest::responseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders_)
        if (sameName(key, name)) return value;
    return {};
}

void HttpRequest::arriveStatus(int status, Headers responseHeaders) {
    if (state_ != State::Running) return;
    status_ = status;
    responseHeaders_ = std::move(responseHeaders);
    onStatus_(status);
}

void HttpRequest::arriveProgress(std::int64_t loaded, std::int64_t total) {
    if (state_ == State::Running) onProgress_(loaded, total);
}

void HttpRequest::arriveComplete(int status, const std::string& body) {
    if (state_ != State::Running) return;
    // Copied out first because end() clears the members. Ending before the call means that the
    // handler already sees Done, and a cancel() from inside it does nothing.
    Callback<int, const std::string&> answer = onComplete_;
    end(State::Done);
    answer(status, body);
}

void HttpRequest::arriveError(const std::string& why) {
    if (state_ != State::Running) return;
    Callback<const std::string&> answer = onError_;
    end(State::Done);
    answer(why);
}

void HttpRequest::end(State state) {
    state_ = state;
    // The callbacks keep their owners alive, so clearing them breaks the cycle when an owner also
    // holds this request.
    onStatus_.reset();
    onProgress_.reset();
    onComplete_.reset();
    onError_.reset();
}
