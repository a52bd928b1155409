#pragma once

#include "AbstractLoader.h"
#include "ResourceType.h"
#include "platform/net/HttpRequest.h"

/// Fetches a file with a GET and reads it in its data format: text, XML, JSON or bytes (any other format keeps
/// the text). Forty seconds an attempt and three retries; content that does not read in its format fails the
/// attempt like a lost connection.
class DataLoader : public AbstractLoader {
public:
    static constexpr double TIMEOUT_SECONDS = 40;
    static constexpr std::uint32_t RETRIES = 3;

    explicit DataLoader(std::string url, std::string dataFormat = ResourceType::TEXT_DATA_FORMAT);

    const std::string& dataFormat() const { return dataFormat_; }
    void dispose() override;

    /// The content in the shape its format gives, or nothing when the loader holds none of that shape.
    const std::string* text() const { return std::get_if<std::string>(&content()); }
    std::shared_ptr<const XmlElement> xml() const;
    const Value* json() const { return std::get_if<Value>(&content()); }
    const Bytes* bytes() const { return std::get_if<Bytes>(&content()); }

protected:
    void doExecute() override;
    /// Stops listening to the request of the attempt that has ended.
    void clear() override;

private:
    void onStatus(int status);
    void onProgress(std::int64_t loaded, std::int64_t total);
    void onLoaded(int status, const std::string& body);
    void onFailed(const std::string& why);
    /// False when the body does not read in the loader's format.
    bool read(const std::string& body);

    std::string dataFormat_;
    // A request in flight keeps itself and this loader alive; held weakly, so that the two make no ring.
    Weak<HttpRequest> request_;
};
