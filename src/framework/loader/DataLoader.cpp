/*
 * Runs one HTTP GET for each doExecute and turns its callbacks into task notifications. A body
 * counts as loaded when the status is in the 200 range and read() can decode it; a bad status, an
 * unreadable body and a request error all end in onFailed.
 */
#include "DataLoader.h"

#include "framework/utils/Debug.h"
#include "platform/codec/Json.h"

namespace {
bool successful(int status) { return status >= 200 && status < 300; }
constexpr int msPerSecond = 1000;
}  // namespace

DataLoader::DataLoader(std::string url, std::string dataFormat)
    : AbstractLoader(std::move(url), TIMEOUT_SECONDS, RETRIES), dataFormat_(std::move(dataFormat)) {}

// Hands out a shared pointer, so the document outlives a later dispose().
std::shared_ptr<const XmlElement> DataLoader::xml() const {
    auto* document = std::get_if<std::shared_ptr<const XmlElement>>(&content());
    return document ? *document : nullptr;
}

void DataLoader::dispose() { setContent({}); }

void DataLoader::doExecute() {
    // Must come first: it resolves and stamps the address that url() gives the request.
    AbstractLoader::doExecute();
    auto request = make<HttpRequest>(HttpRequest::Method::Get, url());
    // The task counts in seconds, the request in milliseconds: 40 becomes 40000.
    request->timeout(static_cast<int>(timeout() * msPerSecond))
        .onStatus({this, &DataLoader::onStatus})
        .onProgress({this, &DataLoader::onProgress})
        .onComplete({this, &DataLoader::onLoaded})
        .onError({this, &DataLoader::onFailed});
    // Stored before start(), so that clear() can find the request however soon it ends.
    request_ = request;
    request->start();
}

void DataLoader::clear() {
    AbstractLoader::clear();
    // The weak reference may have run out already; then there is nothing to cancel.
    if (Ref<HttpRequest> request = request_.lock()) request->cancel();
    request_ = nullptr;
}

void DataLoader::onStatus(int) {}

void DataLoader::onProgress(std::int64_t loaded, std::int64_t total) {
    // The numbers are set before the notice, so listeners read the current ones.
    setProgressNumbers(static_cast<double>(loaded), static_cast<double>(total));
    notifyProgress(*this);
}

void DataLoader::onLoaded(int status, const std::string& body) {
    if (!successful(status)) {
        onFailed("HTTP status " + std::to_string(status));
        return;
    }
    if (!read(body)) {
        Debug::error("Can't parse data to the require format.", this);
        onFailed("unreadable content");
        return;
    }
    // Cleared before the notice, so a listener sees isLoading() as false.
    setLoading(false);
    notifyComplete(*this);
    Debug::info("resource {0} load complete", this, url());
}

void DataLoader::onFailed(const std::string&) {
    setLoading(false);
    // Logged before the notice because onRetry changes the address; the log thus names the one
    // that failed.
    Debug::warn("resource {0} load fail", this, url());
    notifyError(*this);
}

// Content is replaced once parsing has succeeded, so a body that fails leaves the earlier content
// in place.
bool DataLoader::read(const std::string& body) {
    if (dataFormat_ == ResourceType::XML_DATA_FORMAT) {
        Xml::Result document = Xml::parse(body);
        if (!document) return false;
        setContent(document.root);
    } else if (dataFormat_ == ResourceType::JSON_DATA_FORMAT) {
        Json::Result value = Json::parse(body);
        if (!value) return false;
        setContent(std::move(value.value));
    } else if (dataFormat_ == ResourceType::BINARY_DATA_FORMAT) {
        // The Bytes wrapper keeps binary data apart from text in the variant, so text() gives null
        // for it.
        setContent(Bytes{body});
    } else {
        setContent(body);
    }
    return true;
}
