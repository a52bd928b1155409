#include <algorithm>
#include <numeric>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackServer.h"
#include "RuntimeTest.h"
#include "TestTcpPeer.h"
#include "platform/net/EventPump.h"
#include "platform/net/HttpRequest.h"

namespace {
constexpr int patienceMs = 5000;

// Writes what a request answers into the test's log.
class Listener : public Object {
public:
    Listener(std::vector<std::string>& log, std::int64_t& loaded) : log_(log), loaded_(loaded) {}

    void status(int code) {
        log_.push_back(fmt::format("status {}", code));
        if (whenStatus) whenStatus();
    }
    void progress(std::int64_t loaded, std::int64_t) { loaded_ = loaded; }
    void complete(int code, const std::string& body) { log_.push_back(fmt::format("complete {} {}", code, body)); }
    void failed(const std::string& why) { log_.push_back("error " + why); }

    Ref<HttpRequest> listenTo(const Ref<HttpRequest>& request) {
        request->onStatus({this, &Listener::status})
            .onProgress({this, &Listener::progress})
            .onComplete({this, &Listener::complete})
            .onError({this, &Listener::failed});
        return request;
    }

    std::function<void()> whenStatus;

private:
    std::vector<std::string>& log_;
    std::int64_t& loaded_;
};

bool ended(const std::vector<std::string>& log) {
    return !log.empty() && (log.back().starts_with("complete") || log.back().starts_with("error"));
}

// A loopback port that is taken but not listened on, so that connecting to it is refused.
class ClosedPort {
public:
    ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(socket_); }
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

private:
    int socket_;
    int port_ = 0;
};
}  // namespace

class Http : public RuntimeTest {
protected:
    // Starts a request on a listener that only the request holds.
    Ref<HttpRequest> start(HttpRequest::Method method, const std::string& url, Weak<Listener>* listener = nullptr) {
        Ref<HttpRequest> request;
        turn([&] {
            auto owner = make<Listener>(log, loaded);
            if (listener) *listener = owner;
            request = owner->listenTo(make<HttpRequest>(method, url));
        });
        return request;
    }
    void pumpUntilEnded() {
        EXPECT_TRUE(EventPump::runUntil([&] { return ended(log); }, patienceMs));
    }

    static constexpr int lineLength = 20;
    LoopbackServer server{lineLength, HttpRequest::connectionsPerHost};
    std::vector<std::string> log;
    std::int64_t loaded = -1;
};

TEST_F(Http, TheStatusArrivesBeforeTheBodyAndTheRequestKeepsItsListenerAliveUntilItEnds) {
    Weak<Listener> listener;
    auto request = start(HttpRequest::Method::Get, server.url("/held-body"), &listener);
    listener.lock()->whenStatus = [this] { server.releaseBody(); };
    turn([&] { request->start(); });
    EXPECT_TRUE(log.empty()) << "answered inside start()";

    pumpUntilEnded();
    EXPECT_EQ(log, (std::vector<std::string>{"status 200", "complete 200 part1part2"}));
    EXPECT_EQ(loaded, 10);
    EXPECT_EQ(request->responseHeader("content-type"), "text/plain");
    turn([] {});
    EXPECT_FALSE(listener.alive()) << "the request still holds its listener after it ended";
}

TEST_F(Http, EveryKindOfOutcomeArrivesOnALaterTurn) {
    using M = HttpRequest::Method;
    ClosedPort closed;
    struct Case {
        M method;
        std::string url;
        int timeoutMs;
        std::string expected;
    } cases[] = {
        {M::Get, server.url("/hello"), 0, "complete 200 hello"},
        {M::Get, server.url("/missing"), 0, "complete 404 none"},
        {M::Get, server.url("/moved"), 0, "complete 302 "},
        {M::Post, server.url("/echo"), 0, std::string("complete 201 a\0b", 16)},
        {M::Get, closed.url(), 0, "error connection refused"},
        {M::Get, server.url("/hang"), 100, "error timed out"},
        {M::Get, "nope://nowhere", 0, "error unsupported address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log.clear();
        auto request = start(c.method, c.url);
        request->timeout(c.timeoutMs).header("X-Token", "t0k").body(std::string("a\0b", 3));
        turn([&] { request->start(); });
        EXPECT_TRUE(log.empty()) << "answered inside start()";
        pumpUntilEnded();
        EXPECT_EQ(log.back(), c.expected);
    }
    EXPECT_EQ(server.hits("/hello"), 1) << "a redirect was followed";
}

TEST_F(Http, RequestHeadersGoOutAndResponseHeadersComeBack) {
    auto request = start(HttpRequest::Method::Post, server.url("/echo"));
    request->header("X-Token", "t0k");
    turn([&] { request->start(); });
    pumpUntilEnded();
    EXPECT_EQ(request->responseHeader("x-seen"), "t0k");
    EXPECT_EQ(request->responseHeader("X-Absent"), "");
}

// The game sends all its table requests at once. The server answers them one by one in the order they were sent,
// each only once six are in line: a client that kept fewer open would never get its answers, and one that opened
// more would be seen with more in line.
TEST_F(Http, RequestsSentAtOnceGoOutSixAtATimeInTheOrderTheyWereSent) {
    std::vector<Ref<HttpRequest>> requests;
    for (int i = 0; i < lineLength; ++i)
        requests.push_back(start(HttpRequest::Method::Get, server.url(fmt::format("/line/{}", i))));
    turn([&] {
        for (auto& request : requests) request->start();
    });
    auto answered = [&] { return std::ranges::count_if(log, [](auto& line) { return !line.starts_with("status"); }); };
    ASSERT_TRUE(EventPump::runUntil([&] { return answered() == lineLength; }, 2 * patienceMs));

    EXPECT_EQ(server.mostInLine(), HttpRequest::connectionsPerHost);
    // The first six go out together, in any order; each later one when an answer frees a connection.
    std::vector<int> arrivals = server.lineArrivals();
    std::sort(arrivals.begin(), arrivals.begin() + HttpRequest::connectionsPerHost);
    std::vector<int> sent(lineLength);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(arrivals, sent);
    for (int i : sent) EXPECT_EQ(std::ranges::count(log, fmt::format("complete 200 {}", i)), 1) << "request " << i;
}

// Six requests hold every connection to the server. Of the two behind them, the one with a short time-out must not
// run out of time while it waits, and the one cancelled there must never go out; the first gets the connection of a
// holder that is cancelled, while the others still hold theirs. A request to another port does not wait at all.
TEST_F(Http, ARequestWaitingForAConnectionHasNoTimeRunningAndOneCancelledThereNeverGoesOut) {
    std::vector<Ref<HttpRequest>> holding;
    for (int i = 0; i < HttpRequest::connectionsPerHost; ++i)
        holding.push_back(start(HttpRequest::Method::Get, server.url("/held-body")));
    // Time enough to be answered once it has its connection, and less than it waits for one.
    constexpr int timeoutMs = 500;
    auto waiting = start(HttpRequest::Method::Get, server.url("/hello"));
    waiting->timeout(timeoutMs);
    auto cancelled = start(HttpRequest::Method::Post, server.url("/echo"));
    turn([&] {
        for (auto& request : holding) request->start();
        waiting->start();
        cancelled->start();
    });
    ASSERT_TRUE(
        EventPump::runUntil([&] { return server.hits("/held-body") == HttpRequest::connectionsPerHost; }, patienceMs));
    turn([&] { cancelled->cancel(); });
    ClosedPort elsewhere;
    auto other = start(HttpRequest::Method::Get, elsewhere.url());
    turn([&] { other->start(); });
    EventPump::runFor(2 * timeoutMs);
    EXPECT_EQ(server.hits("/hello"), 0) << "a seventh connection was opened";
    // The held requests may still be logging their heads: the refusal is looked for, not taken as the last line.
    EXPECT_NE(std::find(log.begin(), log.end(), "error connection refused"), log.end())
        << "another port waited for the server's connections";

    turn([&] { holding.back()->cancel(); });
    ASSERT_TRUE(EventPump::runUntil([&] { return waiting->state() == HttpRequest::State::Done; }, patienceMs));
    EXPECT_EQ(waiting->status(), 200) << log.back();
    EXPECT_EQ(server.bodiesSent(), 0);
    server.releaseBody();
    EventPump::runFor(50);
    EXPECT_EQ(server.hits("/echo"), 0);
}

// A request that never gets its answer keeps its connection and nothing more: those that time out give theirs
// back, and the requests behind them all go through on them.
TEST_F(Http, ARequestThatHangsHoldsUpOnlyItsOwnConnection) {
    std::vector<Ref<HttpRequest>> hanging;
    for (int i = 0; i < HttpRequest::connectionsPerHost; ++i) {
        hanging.push_back(start(HttpRequest::Method::Get, server.url("/hang")));
        hanging.back()->timeout(i == 0 ? 0 : 100);
    }
    constexpr int behind = 12;
    std::vector<Ref<HttpRequest>> after;
    for (int i = 0; i < behind; ++i) after.push_back(start(HttpRequest::Method::Get, server.url("/hello")));
    turn([&] {
        for (auto& request : hanging) request->start();
        for (auto& request : after) request->start();
    });

    EXPECT_TRUE(
        EventPump::runUntil([&] { return std::ranges::count(log, "complete 200 hello") == behind; }, patienceMs));
    EXPECT_EQ(std::ranges::count(log, "error timed out"), HttpRequest::connectionsPerHost - 1);
    EXPECT_EQ(hanging.front()->state(), HttpRequest::State::Running);
    EXPECT_EQ(server.hits("/hang"), HttpRequest::connectionsPerHost);
}

TEST_F(Http, NothingArrivesAfterCancelNotEvenAnAnswerAlreadyOnItsWay) {
    Weak<Listener> listener;
    auto request = start(HttpRequest::Method::Get, server.url("/held-body"), &listener);
    turn([&] { request->start(); });
    ASSERT_TRUE(EventPump::runUntil([&] { return !log.empty(); }, patienceMs));
    turn([&] { request->cancel(); });
    EXPECT_FALSE(listener.alive()) << "a cancelled request still holds its listener";

    server.releaseBody();
    EXPECT_TRUE(EventPump::runUntil([&] { return server.bodiesSent() == 1; }, patienceMs));
    EventPump::runFor(50);
    EXPECT_EQ(log, std::vector<std::string>{"status 200"});
    EXPECT_EQ(request->state(), HttpRequest::State::Cancelled);
}

TEST_F(Http, CancellingFromTheStatusHandlerStopsTheCompletionThatCameWithIt) {
    Weak<Listener> listener;
    auto request = start(HttpRequest::Method::Get, server.url("/hello"), &listener);
    listener.lock()->whenStatus = [request] { request->cancel(); };
    turn([&] { request->start(); });
    ASSERT_TRUE(EventPump::runUntil([&] { return !log.empty(); }, patienceMs));
    EventPump::runFor(50);
    EXPECT_EQ(log, std::vector<std::string>{"status 200"});
}

TEST_F(Http, RequestsStillInFlightOrWaitingAreDroppedWithTheRuntime) {
    // The fixture fails the test if a request or its listener outlives the runtime.
    std::vector<Ref<HttpRequest>> requests;
    for (int i = 0; i <= HttpRequest::connectionsPerHost; ++i)
        requests.push_back(start(HttpRequest::Method::Get, server.url("/hang")));
    turn([&] {
        for (auto& request : requests) request->start();
    });
    EXPECT_TRUE(
        EventPump::runUntil([&] { return server.hits("/hang") == HttpRequest::connectionsPerHost; }, patienceMs));
}

// A signed command must reach the server once: when the server drops the connection without an answer, the
// owner hears of it and decides, and the transport does not quietly send the same bytes again, on a new
// connection or on one that has already carried an answer.
TEST_F(Http, APostThatTheServerCutsOffIsReportedOnceAndNeverSentAgain) {
    for (bool reused : {false, true}) {
        SCOPED_TRACE(reused ? "a kept connection" : "a new connection");
        log.clear();
        TestTcpPeer peer;
        std::string url = fmt::format("http://127.0.0.1:{}/gateway", peer.port());
        auto arrives = [&](const std::string& body) {
            return EventPump::runUntil([&] { return peer.receive(0, 0) && peer.received.ends_with(body); }, patienceMs);
        };
        if (reused) {
            auto first = start(HttpRequest::Method::Post, url);
            first->body("answered");
            turn([&] { first->start(); });
            ASSERT_TRUE(peer.accept(patienceMs));
            ASSERT_TRUE(arrives("answered"));
            peer.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok");
            pumpUntilEnded();
            ASSERT_EQ(log.back(), "complete 200 ok");
            log.clear();
        }
        auto request = start(HttpRequest::Method::Post, url);
        request->body("signed once");
        turn([&] { request->start(); });
        if (!reused) {
            ASSERT_TRUE(peer.accept(patienceMs));
        }
        ASSERT_TRUE(arrives("signed once"));
        peer.closeConnection();

        pumpUntilEnded();
        EXPECT_EQ(log, std::vector<std::string>{"error connection closed by the server"});
        EXPECT_FALSE(peer.accept(0)) << "the request went out again";
    }
}
