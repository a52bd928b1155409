#pragma once

// Private to the platform: the network connections that requests travel on.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "../core/Object.h"
#include "HttpRequest.h"

/// Sends the running requests. One network manager opens only a few connections to a host and queues the rest,
/// so a request that hangs would hold up those behind it: the pool adds managers until every request has a
/// connection of its own. A single instance of the runtime; tearing it down aborts what is still in flight.
class HttpPool : public Object {
public:
    HttpPool();
    ~HttpPool() override;

    static HttpPool& current();

    void send(const Ref<HttpRequest>& request);
    /// Stops a running request without a word to it.
    void abandon(std::uint64_t flight);

private:
    struct Line {
        std::unique_ptr<QNetworkAccessManager> manager;
        int busy = 0;
    };
    struct Flight {
        Ref<HttpRequest> request;
        QNetworkReply* reply;  // owned by its manager
        std::size_t line;
        // Our connections to the reply go with it, so that ending a flight silences the reply at once.
        std::unique_ptr<QObject> guard;
        bool statusSent = false;
    };

    std::size_t freeLine();
    void watch(std::uint64_t id, Flight& flight);
    Flight* find(std::uint64_t id);
    std::unique_ptr<Flight> land(std::uint64_t id);

    void headersIn(std::uint64_t id);
    void progress(std::uint64_t id, std::int64_t loaded, std::int64_t total);
    void finished(std::uint64_t id);
    void timedOut(std::uint64_t id);
    static bool sendStatus(Flight& flight);

    std::vector<Line> lines_;
    std::map<std::uint64_t, std::unique_ptr<Flight>> flights_;
    std::uint64_t lastId_ = 0;
};
