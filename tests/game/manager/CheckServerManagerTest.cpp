/*
 * Drives the command queue against a test gateway and checks when a command is sent again, which
 * reply reaches its callback and when a request is given up. A test sets the gateway's answer,
 * starts a command inside turn(), waits for network traffic with pumpUntil() and moves the clock
 * with step(). The two do not replace each other: a resend needs the clock to move, and then
 * pumping before the gateway has it. Callbacks write into calls->log, which is compared as text at
 * the end.
 */
#include "GatewayFixture.h"
#include "game/configs/ServiceName.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/CommandFailure.h"
#include "game/manager/EnergyManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/compement/WaitDataPanel.h"

namespace {
using Reply = TestGateway::Reply;
using Received = TestGateway::Received;

// Names a gate after the packet id, such as "packet 2", so that a test can release the reply to
// one chosen request.
std::string gateOf(const Received& r) { return "packet " + r.envelope["data"]["packetId"].toText(); }
}  // namespace

class CheckServerManagerTest : public GatewayFixture {
protected:
    void call(Value args = Value::object()) {
        turn([&] { CheckServerManager::inst().callServer(ServiceName::ITEM_USE, args, success(), error()); });
    }
    bool waiting() { return WaitDataPanel::instance().shown(); }
    // Counts the requests still held by the queue. One leaves it when it is answered, given up or
    // dropped, so 0 means that nothing is left to send again.
    std::size_t open() { return CheckServerManager::inst().waiting(); }
};

// With a send at 0 and resends at 5 to 25 seconds, the sixth send gets its own five seconds too;
// the request goes at 30, which the 31 steps pass.
TEST_F(CheckServerManagerTest, ASilentServerGetsSixSendsFiveSecondsApartWithOnePacketIdAndTheRequestIsDropped) {
    gateway.answer([](const Received&) { return TestGateway::silent(); });
    call(Value{{"cfgItemId", 7}});
    pumpUntil([&] { return gateway.count() == 1; });
    EXPECT_TRUE(waiting());

    std::vector<std::int64_t> sentAt{clock().now()};
    for (int second = 1; second <= 31; ++second) {
        step(1000);
        if (second % 5 == 0 && second <= 25) {
            // The resend must reach the gateway before the clock moves on. At second 5 one time is
            // noted, so two requests are waited for; the new time is added only then.
            pumpUntil([&] { return gateway.count() == sentAt.size() + 1; });
            sentAt.push_back(clock().now());
        }
    }
    // Leaves time for a seventh send to show up, which the count of received requests would then
    // reveal.
    EventPump::runFor(50);

    EXPECT_EQ(sentAt, (std::vector<std::int64_t>{0, 5000, 10000, 15000, 20000, 25000}));
    auto got = gateway.received();
    ASSERT_EQ(got.size(), 6u);
    // The queue adds the packet id to the caller's own arguments, and a resend keeps that id
    // although its authorization is made anew.
    for (const auto& r : got) EXPECT_EQ(r.envelope["data"], (Value{{"cfgItemId", 7}, {"packetId", 1}}));
    EXPECT_NE(got[0].authorization, got[1].authorization) << "a resend carries the old signature";
    EXPECT_EQ(open(), 0u);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(calls->log.empty());
}

// Each resend stops the send before it, so that a command that a silent server never answers holds one connection
// and not one for each send: another command still goes out at once and is answered.
TEST_F(CheckServerManagerTest, ACommandSentAgainToASilentServerLeavesTheOtherCommandsTheirConnections) {
    gateway.answer([](const Received& r) {
        if (r.envelope["command"] == Value(ServiceName::ITEM_USE)) return TestGateway::silent();
        return TestGateway::ok({{"packetId", r.envelope["data"]["packetId"]}});
    });
    call();
    pumpUntil([&] { return gateway.count() == 1; });
    for (int send = 2; send <= CheckServerManager::MAX_SENDS; ++send) {
        // Moves on in steps of a second until one resend interval has passed, then waits for that
        // send to arrive before the next interval begins.
        for (std::int64_t ms = 0; ms < CheckServerManager::RESEND_MS; ms += 1000) step(1000);
        pumpUntil([&] { return gateway.count() == std::size_t(send); });
    }
    turn([&] { CheckServerManager::inst().callServer(ServiceName::ITEM_SALE, Value::object(), success(), error()); });
    pumpUntil([&] { return !calls->log.empty(); });
    // The silent command took packet id 1 and its resends took no new ones, so the second command
    // gets 2.
    EXPECT_EQ(calls->log, std::vector<std::string>{R"(success {"packetId":2})"});
}

TEST_F(CheckServerManagerTest, A403IsSentAgainAndItsSecondAnswerDelivers) {
    gateway.answer([](const Received& r) {
        return r.number == 1 ? TestGateway::status(403) : TestGateway::ok({{"packetId", 1}, {"amount", 1}});
    });
    call();
    // The gateway having answered does not mean that the client has handled the answer; the
    // further 50 lets the 403 be processed before the request is checked to be still open.
    pumpUntil([&] { return gateway.answered() == 1; });
    EventPump::runFor(50);
    EXPECT_EQ(open(), 1u) << "a 403 ended the request";

    // The 403 brings no immediate resend of its own; the command goes out again at the usual
    // interval, under packet id 1.
    step(5000);
    pumpUntil([&] { return !calls->log.empty(); });
    EXPECT_EQ(calls->log, std::vector<std::string>{R"(success {"packetId":1,"amount":1})"});
    EXPECT_EQ(gateway.received()[1].envelope["data"]["packetId"], Value(1));
    EXPECT_EQ(open(), 0u);
}

TEST_F(CheckServerManagerTest, AnOlderReplyArrivingLastIsNotDelivered) {
    gateway.answer([](const Received& r) {
        // Both replies are held back, so the test and not the network decides which arrives first.
        return TestGateway::heldUntil(gateOf(r), TestGateway::ok({{"packetId", r.envelope["data"]["packetId"]}}));
    });
    call();
    call();
    pumpUntil([&] { return gateway.count() == 2; });

    gateway.open("packet 2");
    pumpUntil([&] { return open() == 1; });
    EXPECT_FALSE(waiting()) << "an answer left the indicator while another request is open";
    // Packet 2 has been delivered by now, so the reply to packet 1 closes its request without a
    // callback.
    gateway.open("packet 1");
    pumpUntil([&] { return open() == 0; });

    EXPECT_EQ(calls->log, std::vector<std::string>{R"(success {"packetId":2})"});
}

// The reply to one request carries a packet id that no request of the command had: it delivers nothing and
// leaves the command's next reply to be delivered as usual.
TEST_F(CheckServerManagerTest, AReplyCountsOnlyUnderTheIdOfTheRequestItAnswers) {
    struct Case {
        const char* name;
        double echoed;  // what the stray reply says, from the id of the request it answers
        // When true, echoed is added to the request's id. For a request with id 3, 4294967296
        // gives 4294967299, which is 3 again once cut to 32 bits, so the ids have to be compared
        // at full width; -1 gives 2.
        bool relative;
    } cases[] = {
        {"an id above any sent", 2147483647, false},
        {"an id that wraps to the request's own in 32 bits", 4294967296.0, true},
        {"the id of an earlier request", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls->log.clear();
        bool stray = true;
        gateway.answer([&](const Received& r) {
            double id = r.envelope["data"]["packetId"].toNumber();
            // The exchange yields true once in each case, so the first request gets the stray id
            // and the second gets its own back.
            double echoed = std::exchange(stray, false) ? (c.relative ? id + c.echoed : c.echoed) : id;
            return TestGateway::ok({{"packetId", echoed}, {"amount", 1}});
        });
        call();
        pumpUntil([&] { return open() == 0; });
        call();
        pumpUntil([&] { return open() == 0; });
        // Packet ids keep counting from case to case, so the expected one is taken from the last
        // request the gateway received.
        Value next{{"packetId", gateway.received().back().envelope["data"]["packetId"]}, {"amount", 1}};
        EXPECT_EQ(calls->log, std::vector<std::string>{"success " + Json::write(next)})
            << "the stray reply was delivered, or kept the next one from its callback";
    }
}

// The entry goes only once its callback has returned: one that fails leaves the command to be sent again, and
// the answer to that, under the same packet id, is not delivered a second time.
TEST_F(CheckServerManagerTest, ASuccessCallbackThatFailsSendsItsCommandOnceMoreAndIsNotCalledAgain) {
    class Clumsy : public Object {
    public:
        void success(const Value&) {
            ++calls;
            throw std::runtime_error("a field the reply never had");
        }
        int calls = 0;
    };
    auto clumsy = make<Clumsy>();
    gateway.answer([](const Received& r) { return TestGateway::ok({{"packetId", r.envelope["data"]["packetId"]}}); });
    turn([&] { CheckServerManager::inst().callServer(ServiceName::ITEM_USE, {}, {clumsy, &Clumsy::success}); });
    pumpUntil([&] { return clumsy->calls == 1; });
    EXPECT_EQ(open(), 1u);

    // The callback threw, so the entry stayed open and is due again after five seconds. The second
    // reply closes it, while the call count stays at 1 because packet id 1 was already delivered.
    step(5000);
    pumpUntil([&] { return open() == 0; });
    EXPECT_EQ(gateway.count(), 2u);
    EXPECT_EQ(gateway.received()[1].envelope["data"]["packetId"], Value(1));
    EXPECT_EQ(clumsy->calls, 1);
    expectedErrors = 1;
}

TEST_F(CheckServerManagerTest, RefusalsToastTheirTextAndNoFailureReachesTheErrorCallback) {
    // Just 1001 has a text in the table, so the refusal with 1002 falls back to showing the code
    // itself.
    tables({{"cfg_error", Value::list({Value{{"recordId", 1001}, {"content", "背包已满"}}})}});
    struct Case {
        const char* name;
        Reply reply;
        std::vector<std::string> shown;
    } cases[] = {
        {"a code with a text", TestGateway::refused(1001), {"背包已满"}},
        {"a code without one", TestGateway::refused(1002), {"1002"}},
        {"an HTTP error", TestGateway::status(500), {}},
        {"a bare number as data", TestGateway::ok(5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t before = toasts().size();
        gateway.answer([&](const Received&) { return c.reply; });
        call();
        pumpUntil([&] { return open() == 0; });
        auto now = toasts();
        // The toasts pile up over the cases, so only those added since this case began are
        // compared.
        EXPECT_EQ(std::vector<std::string>(now.begin() + std::ptrdiff_t(before), now.end()), c.shown);
        EXPECT_FALSE(waiting());
    }
    // call() does pass an error callback, yet callServer() leaves it uncalled in all four cases;
    // callServerOrFail() is the one that reports failures to it.
    EXPECT_TRUE(calls->log.empty());
    EXPECT_NE(std::find(traced.begin(), traced.end(), "连接不到服务器"), traced.end());
}

// A caller that waits on its reply hears when none will come: the refusal with its code, anything else without.
TEST_F(CheckServerManagerTest, ARequestWithAFailureHookHearsEveryWayItCameToNothing) {
    struct Case {
        const char* name;
        Reply reply;
        std::vector<std::string> heard;
    } cases[] = {
        {"a refusal", TestGateway::refused(1001), {"error 1001"}},
        {"a garbled answer", TestGateway::bytes("not a zlib stream"), {"error null"}},
        {"a bare number as data", TestGateway::ok(5), {"error null"}},
        {"an answer", TestGateway::ok({{"amount", 1}}), {R"(success {"amount":1})"}},
        {"no answer after the last send", TestGateway::silent(), {"error null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls->log.clear();
        gateway.answer([&](const Received&) { return c.reply; });
        turn([&] {
            CheckServerManager::inst().callServerOrFail(ServiceName::ITEM_USE, Value::object(), success(), error());
        });
        // An answered case ends the loop early. The silent one needs six sends of five seconds
        // each, so up to 32 steps are allowed, and the 50 before each step lets a reply arrive
        // before the clock moves.
        for (int second = 0; second <= 31 && open() != 0; ++second) {
            EventPump::runFor(50);
            step(1000);
        }
        EXPECT_EQ(open(), 0u);
        EXPECT_EQ(calls->log, c.heard);
    }
}

// A reply that the success callback's reader refuses came to nothing as well: the hook hears of it and tells the
// player itself, where a plain request shows the toast of an unusable reply.
TEST_F(CheckServerManagerTest, AReplyItsReaderRefusesReachesTheFailureHookWhichAloneTellsOfIt) {
    struct Reader : Object {
        void read(const Value&) { ReplyReader::refuse("the amount", "is below 0"); }
    };
    auto reader = make<Reader>();
    gateway.answer([](const Received&) { return TestGateway::ok({{"amount", -1}}); });
    for (bool hooked : {true, false}) {
        SCOPED_TRACE(hooked ? "with a failure hook" : "without one");
        calls->log.clear();
        std::size_t before = toasts().size();
        turn([&] {
            auto& queue = CheckServerManager::inst();
            if (hooked)
                queue.callServerOrFail(ServiceName::ITEM_USE, Value::object(), {reader, &Reader::read}, error());
            else
                queue.callServer(ServiceName::ITEM_USE, Value::object(), {reader, &Reader::read});
        });
        pumpUntil([&] { return open() == 0; });
        // Exactly one side tells the player: with the hook there is one log entry and no toast,
        // without it one toast and no log entry.
        EXPECT_EQ(calls->log, hooked ? std::vector<std::string>{"error null"} : std::vector<std::string>{});
        EXPECT_EQ(toasts().size() - before, hooked ? 0u : 1u);
    }
}

TEST_F(CheckServerManagerTest, ACallWithoutCallbacksSendsNothing) {
    turn([] { CheckServerManager::inst().callServer(ServiceName::GUIDE, Value{{"guideId", 3}}); });
    // The absence of a request proves something only after a send would have had time to arrive.
    EventPump::runFor(50);
    EXPECT_EQ(gateway.count(), 0u);
    EXPECT_FALSE(waiting());
    EXPECT_NE(std::find(traced.begin(), traced.end(), "GUIDE包无需返回校验"), traced.end());
}

TEST_F(CheckServerManagerTest, BackAtTheLoginScreenOpenRequestsAreDroppedAndNeverSentAgain) {
    gateway.answer([](const Received&) { return TestGateway::silent(); });
    call();
    pumpUntil([&] { return gateway.count() == 1; });

    turn([] { CheckServerManager::inst().dropAll(); });
    EXPECT_EQ(open(), 0u);
    EXPECT_FALSE(waiting());
    // Two resend intervals pass, so a request that had survived the drop would be sent again here.
    step(10000);
    EventPump::runFor(50);
    EXPECT_EQ(gateway.count(), 1u);
}

namespace {
class Counter : public Object {
public:
    void tick() { ++ticks; }
    int ticks = 0;
};
}  // namespace

// The second registration of the same object and method adds nothing: three seconds give 3 ticks,
// not 6, and the two seconds after the removal give none.
TEST_F(CheckServerManagerTest, ALoopRegisteredTwiceRunsOnceASecondUntilRemoved) {
    auto counter = make<Counter>();
    auto& loop = EnergyManager::instance();
    loop.addLoop(counter.get(), &Counter::tick);
    loop.addLoop(counter.get(), &Counter::tick);
    step(3000);
    loop.removeLoop(counter.get(), &Counter::tick);
    step(2000);
    EXPECT_EQ(counter->ticks, 3);
}
