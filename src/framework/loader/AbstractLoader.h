#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "framework/tasks/Task.h"
#include "platform/codec/Xml.h"
#include "platform/core/Value.h"

/// A task that fetches one file by its address. Each attempt, the first and every retry, resolves a relative
/// address against the web base (and the loader's folder, `uuid`) and, unless `cache` is on, stamps it with the
/// time so that no cache between here and the server answers for the file.
class AbstractLoader : public Task {
public:
    /// A file's bytes as they came.
    struct Bytes {
        std::string data;
        friend bool operator==(const Bytes&, const Bytes&) = default;
    };
    /// Nothing yet, text, an XML document, a JSON value, or bytes.
    using Content = std::variant<std::monostate, std::string, std::shared_ptr<const XmlElement>, Value, Bytes>;

    void load() { execute(); }
    /// Lets go of the content.
    virtual void dispose() {}

    const std::string& url() const { return url_; }
    void setUrl(std::string url);
    const Content& content() const { return content_; }
    bool cache() const { return cache_; }
    void setCache(bool on) { cache_ = on; }
    bool isLoading() const { return loading_; }
    double size() const { return size_; }
    void setSize(double size) { size_ = size; }
    const std::string& uuid() const { return uuid_; }
    void setUuid(std::string uuid) { uuid_ = std::move(uuid); }

    /// The address as fetched: a relative one (without "://") behind the web base and, when given, the folder.
    static std::string resolve(std::string_view url, std::string_view webbase, std::string_view uuid);
    /// The address with one more "ver=" stamp of `unixMs`.
    static std::string stamp(std::string_view url, std::int64_t unixMs);
    /// Milliseconds of the Unix time now.
    static std::int64_t unixNow();

protected:
    /// (address, time-out in seconds, retries); a loader never waits before its first attempt.
    explicit AbstractLoader(std::string url, double timeout = 0, std::uint32_t retryCount = 0);

    /// Resolves and stamps the address, starts the time-out and logs the load; the subclass then sends.
    void doExecute() override;
    void setContent(Content content) { content_ = std::move(content); }
    void setLoading(bool on) { loading_ = on; }

private:
    void onRetry();

    std::string url_;
    Content content_;
    bool cache_ = false;
    bool loading_ = false;
    // The web base and folder go in front once; a retry only adds its stamps.
    bool resolved_ = false;
    double size_ = 0;
    std::string uuid_;
};
