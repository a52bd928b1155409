#pragma once

// Private to the platform: the network connections that requests travel on.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "../core/Object.h"
#include "HttpRequest.h"

/// Sends the running requests over at most six connections to a host; the rest wait their turn, in the order they
/// were sent, and each goes out as soon as a connection to its host is free. A request's time-out runs from when it
/// gets its connection, never while it waits, so a request that hangs holds up only its own connection, until it
/// times out or is cancelled. A single instance of the runtime; tearing it down aborts what is still in flight and
/// drops what still waits.
class HttpPool : public Object {
public:
    HttpPool();
    ~HttpPool() override;

    static HttpPool& current();

    void send(const Ref<HttpRequest>& request);
    /// Stops a running request without a word to it; one still waiting for its turn never goes out.
    void abandon(std::uint64_t flight);

private:
    struct Flight {
        Ref<HttpRequest> request;
        std::string host;
        // Owned by the manager; none while the request waits for a connection.
        QNetworkReply* reply = nullptr;
        // Our connections to the reply go with it, so that ending a flight silences the reply at once.
        std::unique_ptr<QObject> guard;
        bool statusSent = false;
    };
    // The requests to one host: how many have a connection, and the ones waiting for one, oldest first.
    struct Host {
        int open = 0;
        std::deque<std::uint64_t> waiting;
    };

    void launch(std::uint64_t id, Flight& flight);
    void proceed(const std::string& host);
    void watch(std::uint64_t id, Flight& flight);
    Flight* find(std::uint64_t id);
    std::unique_ptr<Flight> land(std::uint64_t id);

    void headersIn(std::uint64_t id);
    void progress(std::uint64_t id, std::int64_t loaded, std::int64_t total);
    void finished(std::uint64_t id);
    void timedOut(std::uint64_t id);
    static bool sendStatus(Flight& flight);

    // The manager would queue requests past its own few connections to a host too, but with no word of when each
    // one gets its connection; the pool never gives it more than it opens at once.
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::map<std::string, Host> hosts_;
    std::map<std::uint64_t, std::unique_ptr<Flight>> flights_;
    std::uint64_t lastId_ = 0;
};
