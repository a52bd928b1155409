#pragma once

#include <cstdint>
#include <string>

#include "Connector.h"
#include "platform/net/HttpRequest.h"

/// A connector over HTTP: one zlib-compressed POST of the envelope to the gateway per run. What the reply means
/// is the subclass's to say.
class RESTConnector : public Connector {
public:
    /// The gateway has given up on a request long after the in-game resends (every 5 s, six sends) are over; the
    /// transport does the same, so that nothing waits for ever on a silent server.
    static constexpr int transportTimeoutMs = 40000;
    /// A reply larger than this once inflated is refused as unreadable.
    static constexpr std::size_t replyLimit = 64u << 20;

protected:
    RESTConnector(std::string commandName, Value commandArgs) : Connector(std::move(commandName), commandArgs) {}

    void doExecute() override;
    virtual void onHttpStatus(int status);
    /// The body of a reply that came with a success status.
    virtual void onCompleteHandler(const std::string& bytes) = 0;
    virtual void onErrorHandler(const std::string& why);
    virtual void onProgressHandler(std::int64_t loaded, std::int64_t total);
    /// Lets go of the transport of the run.
    void clear() override;
    /// The envelope as JSON text: the very bytes that are signed and, compressed, sent.
    std::string createParams() const;

    /// The reply bytes inflated; throws with the reason when they are not a zlib stream.
    static std::string inflate(const std::string& bytes);
    /// Transport failure: logged, and the task fails with no data.
    void fail(const std::string& why);

private:
    void addLoaderEventListeners(HttpRequest& request);
    // Any other status is a failure of the transport, as for a lost connection.
    void onLoaded(int status, const std::string& bytes);

    // A request in flight keeps itself and this connector alive; held weakly, so that the two make no ring.
    Weak<HttpRequest> urlLoader_;
};
