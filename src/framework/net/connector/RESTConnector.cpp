/*
 * Sends the envelope as a compressed POST and sorts the outcome: a 2xx status hands the bytes to
 * the subclass's `onCompleteHandler`, and other statuses and transport errors end in `fail`.
 * Subclasses call `inflate` on the reply themselves and must catch what it throws.
 */
#include "RESTConnector.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/Config.h"
#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"

namespace {
bool successful(int status) { return status >= 200 && status < 300; }
}  // namespace

void RESTConnector::doExecute() {
    Connector::doExecute();
    // The same text is signed and then compressed. Signing the compressed bytes, or building the
    // text a second time, could give a signature that does not fit the body.
    std::string body = createParams();
    auto request = make<HttpRequest>(HttpRequest::Method::Post, Config::gateway());
    request->timeout(transportTimeoutMs).header("Content-Type", "application/octet-stream");
    if (needAuth()) request->header("Authorization", generateHeader(body));
    // Attached before `start`, so that no status or reply can arrive without a handler.
    addLoaderEventListeners(*request);
    request->body(Zlib::compress(body));
    urlLoader_ = request;
    request->start();
    log(commandArgs(), "send");
}

void RESTConnector::addLoaderEventListeners(HttpRequest& request) {
    request.onStatus({this, &RESTConnector::onHttpStatus})
        .onProgress({this, &RESTConnector::onProgressHandler})
        .onComplete({this, &RESTConnector::onLoaded})
        .onError({this, &RESTConnector::onErrorHandler});
}

void RESTConnector::onLoaded(int status, const std::string& bytes) {
    if (successful(status))
        onCompleteHandler(bytes);
    else
        fail(fmt::format("HTTP status {}", status));
}

std::string RESTConnector::createParams() const { return Json::write(params()); }

void RESTConnector::onHttpStatus(int) {}

void RESTConnector::onErrorHandler(const std::string& why) { fail(why); }

void RESTConnector::onProgressHandler(std::int64_t loaded, std::int64_t total) {
    setProgressNumbers(static_cast<double>(loaded), static_cast<double>(total));
    notifyProgress(*this);
}

void RESTConnector::clear() {
    Task::clear();
    // The weak reference is empty once the request is gone, and then there is nothing to cancel.
    if (Ref<HttpRequest> request = urlLoader_.lock()) request->cancel();
}

std::string RESTConnector::inflate(const std::string& bytes) {
    // `replyLimit` caps the inflated size, so a small reply cannot unfold into unbounded memory.
    Zlib::Result inflated = Zlib::uncompress(bytes, replyLimit);
    if (!inflated) throw std::runtime_error(inflated.error);
    return std::move(inflated.bytes);
}

void RESTConnector::fail(const std::string& why) {
    log(why);
    notifyError(*this);
}
