/*
 * Tests the socket client's login, message queue, reply dispatch and framing. Most tests replace
 * the socket with a fake one: it keeps the bytes the manager sends, which are parsed back into
 * frames, and it delivers bytes, closings and failures when the test says so, while time is moved
 * on by steps. The last two run the same manager over a loopback connection. The manager is a
 * single shared instance, so the fixtures set its host, port and configuration anew before each
 * test. The usual order is login, acceptance of the connection, then the server's login reply, and
 * ordinary messages wait until that reply is in.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RuntimeTest.h"
#include "TestTcpPeer.h"
#include "framework/core/Config.h"
#include "framework/net/connector/RequestSignature.h"
#include "framework/net/connector/SocketEvent.h"
#include "framework/net/connector/SocketManager.h"
#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Json.h"
#include "platform/net/EventPump.h"

namespace {
constexpr const char* secret = "example-only";
// Taken from the manager, so the steps below follow its time-out. Waiting four times this long
// covers every resend a forgotten timer could still make.
constexpr std::int64_t loginWait = SocketManager::LOGIN_TIMEOUT_MS;

std::string amf(const Value& value) {
    Amf3Writer writer;
    writer.write(AmfValue::from(value));
    return writer.take();
}

// High byte first: 258 gives the bytes 1 and 2. Only the low 16 bits fit, so callers must stay
// below 65536.
std::string length16(std::size_t n) { return {static_cast<char>(n >> 8), static_cast<char>(n & 0xff)}; }

// The length counts the type byte and the payload but not its own two bytes. An empty payload thus
// gives length 1. The payload is taken as it is, which lets a test build frames whose value cannot
// be read.
std::string rawFrame(int type, const std::string& payload) {
    return length16(payload.size() + 1) + static_cast<char>(type) + payload;
}

std::string frame(int type, const Value& value) { return rawFrame(type, amf(value)); }

// The id and the code are values rather than integers, so they are encoded just as given. Without
// data the reply carries a null.
std::string reply(Value id, Value code, Value data = {}) {
    return frame(Config::NETWORK_MESSAGE, Value{{"id", std::move(id)}, {"code", std::move(code)}, {"data", data}});
}

// The server's yes to a login. The timestamp is in milliseconds and becomes the client's system
// time, and the token replaces the configured one.
std::string accepted(const char* token = "tk-1", double timestamp = 1.8e12) {
    return frame(Config::LOG_IN_SUCCESS, Value{{"timestamp", timestamp}, {"token", token}});
}

Value readAmf(std::string_view bytes) { return Amf3Reader(bytes).read().value.toValue(); }

// A frame as the server got it. A login carries its signature text before its parameters.
struct Sent {
    int type;
    Value value;
    std::string header;
};

// Splits what the client wrote into frames, given that the text starts at a frame boundary. A rest
// shorter than three bytes, a length and a type, is left out.
std::vector<Sent> parse(const std::string& wire) {
    std::vector<Sent> out;
    for (std::size_t at = 0; at + 3 <= wire.size();) {
        // Going through unsigned char keeps bytes from 0x80 up positive. The bytes 0xff 0xff must
        // read as 65535 and not be sign-extended.
        std::size_t length = static_cast<unsigned char>(wire[at]) << 8 | static_cast<unsigned char>(wire[at + 1]);
        std::string body = wire.substr(at + 2, length);
        at += 2 + length;
        // Read as signed on every platform, so that a negative type compares equal to its constant
        // even where plain char is unsigned.
        Sent sent{static_cast<signed char>(body[0]), {}, {}};
        std::string_view payload = std::string_view(body).substr(1);
        if (sent.type == Config::LOG_IN) {
            // Inside a login the signature text has a two-byte length of its own, and the encoded
            // parameters start right behind it. With a text of 300 bytes they start at payload
            // byte 302.
            std::size_t headerLength =
                static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
            sent.header = payload.substr(2, headerLength);
            payload = payload.substr(2 + headerLength);
        }
        sent.value = readAmf(payload);
        out.push_back(std::move(sent));
    }
    return out;
}

/// A socket whose server is the test: it keeps what is sent and delivers what the test says, each as a turn.
class FakeSocket : public TcpSocket {
public:
    // Only notes the attempt. The connection stays closed until the test calls accept(), which
    // leaves room to check what happens in between. The time-out goes into target too, as in
    // "game.example:4000 in 30000".
    void connect(const std::string& host, std::uint16_t port, int timeoutMs) override {
        ++connects;
        target = host + ":" + std::to_string(port) + " in " + std::to_string(timeoutMs);
        open_ = false;
    }
    void send(std::string_view bytes) override {
        // Bytes written while the connection is closed are dropped and never show up in frames().
        if (open_) sent.append(bytes);
    }
    // Closing from the client's side raises no event, unlike serverCloses() and fail().
    void close() override { open_ = false; }
    bool connected() const override { return open_; }

    void accept() {
        // Opened before the event is raised, because the manager sends its login in answer to it
        // and send() drops bytes on a closed socket.
        open_ = true;
        turn([&] { arriveConnected(); });
    }
    void deliver(const std::string& bytes) {
        turn([&] { arriveData(bytes); });
    }
    void serverCloses() {
        // Closed before the event, so handlers already see connected() as false and cannot send
        // into the lost connection.
        open_ = false;
        turn([&] { arriveClosed(); });
    }
    void fail(const std::string& why) {
        open_ = false;
        turn([&] { arriveError(why); });
    }
    // Parses everything kept since sent was last cleared. Clear it to count only what follows.
    std::vector<Sent> frames() const { return parse(sent); }
    std::vector<int> types() const {
        std::vector<int> out;
        for (const Sent& s : frames()) out.push_back(s.type);
        return out;
    }

    int connects = 0;
    std::string target;
    std::string sent;

private:
    static void turn(const std::function<void()>& work) { Runtime::current().turn(work); }
    bool open_ = false;
};

// What the manager raised and which handlers it called, in order.
class Listener : public Object {
public:
    void listenTo(SocketManager& manager) {
        for (const char* type : {SocketEvent::CONNECTION, SocketEvent::CONNECTION_LOST, SocketEvent::LOGIN,
                                 SocketEvent::LOGIN_ERROR, SocketEvent::SESSION_MESSAGE_ERROR})
            manager.on(type, this, &Listener::event);
    }
    // Type and data in one text, so a whole course of events can be compared as a list. An event
    // without data reads "connection null".
    void event(SocketEvent& e) { events.push_back(e.type() + " " + Json::write(e.data())); }
    void success(const Value& data) {
        // Recorded before the throw below, so a call that fails is still seen. The text "throw" as
        // data is how a test asks for a failing handler.
        calls.push_back("ok " + Json::write(data));
        if (data == Value("throw")) throw std::runtime_error("boom");
    }
    // Gets the reply's code and not its data: a reply with code 500 is noted as "failed 500".
    void failure(const Value& code) { calls.push_back("failed " + Json::write(code)); }

    std::vector<std::string> events;
    std::vector<std::string> calls;
};

class SocketManagerTest : public RuntimeTest {
protected:
    SocketManagerTest() {
        Debug::setDebug(true);
        Config::internal().secretKey = secret;
        Config::internal().consumerKey = "example-client";
        Config::internal().token = "";
        manager.host = "game.example";
        manager.port = 4000;
        // The fake socket has to be in place before any login, since login() is what connects.
        manager.setSocket(wire);
        heard->listenTo(manager);
    }

    // Brings the manager through a whole login and then forgets the login frame and its events, so
    // a test counts only its own. The handler calls are left as they are.
    void loggedIn() {
        manager.login(Value{{"account", "p1"}});
        wire->accept();
        wire->deliver(accepted());
        wire->sent.clear();
        heard->events.clear();
    }
    // A message with handlers for one reply to this id. Before the login is accepted it waits,
    // afterwards it goes out at once.
    void send(std::int64_t id) {
        manager.send(Config::SESSION_MESSAGE, Value{{"id", id}}, {heard, &Listener::success},
                     {heard, &Listener::failure});
    }
    int logged(const std::string& text) const {
        // Compares the end of each line only, so whatever stands before the message does not
        // matter.
        return static_cast<int>(
            std::count_if(traced.begin(), traced.end(), [&](const std::string& line) { return line.ends_with(text); }));
    }

    // The lines pile up over a test, so compare this count before and after a step rather than
    // with a fixed number.
    int errorsLogged() const {
        return static_cast<int>(std::count_if(traced.begin(), traced.end(),
                                              [](const std::string& line) { return line.starts_with("ERROR"); }));
    }

    SocketManager& manager = SocketManager::instance();
    Ref<FakeSocket> wire = make<FakeSocket>();
    Ref<Listener> heard = make<Listener>();
};

// Covers one login from connecting to acceptance, then a second acceptance and a second call of
// login().
TEST_F(SocketManagerTest, LogsInWithASignedLoginAndIsLoggedInOnce) {
    manager.login(Value{{"account", "p1"}});
    EXPECT_EQ(wire->target, "game.example:4000 in 30000");
    EXPECT_TRUE(wire->sent.empty()) << "nothing goes before the connection";

    wire->accept();
    std::vector<Sent> sent = wire->frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, Config::LOG_IN);
    EXPECT_EQ(sent[0].value, Value({{"account", "p1"}}));
    // The signature text is the one a gateway request over the parameters' JSON would carry.
    Value header = Json::parse(sent[0].header).value;
    // The header's own nonce and timestamp are fed back in, because they are not known beforehand.
    // Building the header again must then give the very same text.
    RequestSignature::Fields fields{header["oauth_consumer_key"].text(), header["oauth_nonce"].text(),
                                    header["oauth_timestamp"].text(), header["oauth_token"].text()};
    EXPECT_EQ(sent[0].header, RequestSignature::header(fields, secret, R"({"account":"p1"})"));

    wire->deliver(accepted("tk-1", 1.8e12));
    wire->deliver(accepted("tk-2", 1.9e12));
    EXPECT_EQ(heard->events, (std::vector<std::string>{
                                 "connection null",
                                 R"(login {"timestamp":1800000000000,"token":"tk-1"})",
                             }))
        << "a repeated acceptance raises no second login";
    // The second acceptance raises no event, yet its token and its time are taken over.
    EXPECT_EQ(Config::internal().token, "tk-2");
    EXPECT_NEAR(Config::systemTime(), 1.9e12, 1000);

    manager.login(Value{{"account", "p1"}});
    step(4 * loginWait);
    // The count stays at the one login sent on connecting. Neither the second login() nor four
    // waiting periods adds a frame.
    EXPECT_EQ(wire->frames().size(), 1u) << "no login again once logged in, and no resend after acceptance";
    EXPECT_EQ(logged("Login success"), 2);
}

// Without arguments login() builds its parameters from the configuration when it is called.
TEST_F(SocketManagerTest, DefaultLoginParametersAreTheConfiguredAccount) {
    Config::setConfig("account", "p9");
    manager.login();
    wire->accept();
    EXPECT_EQ(wire->frames().at(0).value, Value({{"account", "p9"}}));
}

TEST_F(SocketManagerTest, WhatIsSentBeforeTheLoginGoesAfterItInOrder) {
    // Sent before login() was even called, 102 before the connection and 103 before the
    // acceptance. All three have to wait behind the login frame.
    send(101);
    manager.login(Value{{"account", "p1"}});
    send(102);
    wire->accept();
    send(103);
    EXPECT_EQ(wire->types(), std::vector<int>{Config::LOG_IN});

    // A listener of the login that sends comes after what was waiting.
    struct Eager : Object {
        // Sends from inside the login event. Ids 101 to 103 must already be out by then, or 104
        // would overtake them.
        void onLogin() { SocketManager::instance().send(Config::SESSION_MESSAGE, Value{{"id", 104}}); }
    };
    auto eager = make<Eager>();
    manager.on(SocketEvent::LOGIN, eager.get(), &Eager::onLogin);
    wire->deliver(accepted());
    send(105);

    std::vector<Sent> sent = wire->frames();
    ASSERT_EQ(sent.size(), 6u);
    // Frame 0 is the login. Frame i carries id 100 + i, so frame 4 is the one sent by the listener
    // and frame 5 the one sent after the delivery.
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].type, Config::SESSION_MESSAGE);
        EXPECT_EQ(sent[i].value["id"], Value(100 + static_cast<int>(i)));
    }
}

// Counts login frames around each time-out, to the millisecond.
TEST_F(SocketManagerTest, AnUnansweredLoginGoesFourTimesThenFailsItsTask) {
    Ref<SimpleTask> task = manager.createLoginTask(Value{{"account", "p1"}});
    // The task would give up by itself after its own time-out; this test is about the resends.
    task->setTimeout(0);
    struct Outcome : Object {
        void error() { ++errors; }
        int errors = 0;
    };
    auto outcome = make<Outcome>();
    task->on(TaskEvent::TASK_ERROR, outcome.get(), &Outcome::error);
    task->execute();
    wire->accept();

    // The logins go out at 0, 25, 50 and 75 seconds. In the last round the final millisecond
    // brings the failure at 100 seconds instead of a fifth login.
    for (int sends = 1; sends <= 4; ++sends) {
        EXPECT_EQ(wire->frames().size(), static_cast<std::size_t>(sends));
        step(loginWait - 1);
        EXPECT_EQ(wire->frames().size(), static_cast<std::size_t>(sends)) << "not before 25 s";
        step(1);
    }
    EXPECT_EQ(wire->types(), std::vector<int>(4, Config::LOG_IN));
    EXPECT_EQ(heard->events.back(), R"(login_error "Can't not login,time out")");
    // The task fails once, together with the manager's login_error event, and not once for each
    // resend.
    EXPECT_EQ(outcome->errors, 1);
    step(4 * loginWait);
    EXPECT_EQ(wire->frames().size(), 4u);
}

TEST_F(SocketManagerTest, ARefusedLoginIsReportedAndNotSentAgain) {
    manager.login(Value{{"account", "p1"}});
    wire->accept();
    // A refusal carries a plain text instead of an object, and that text becomes the data of the
    // login_error event.
    wire->deliver(frame(Config::LOG_IN_FAILURE, "banned"));
    // Long enough for all the resends an unanswered login would get. The refusal has to stop the
    // timer.
    step(4 * loginWait);
    EXPECT_EQ(wire->frames().size(), 1u);
    EXPECT_EQ(heard->events.back(), R"(login_error "banned")");
    EXPECT_EQ(logged("Login error: banned"), 1);
    send(101);
    EXPECT_EQ(wire->frames().size(), 1u) << "still not logged in: the message waits";
}

// An id given to send() is used up by its first reply, while one given to registerMessage() stays.
TEST_F(SocketManagerTest, OneShotIdsAnswerOnceAndRegisteredIdsAlways) {
    loggedIn();
    send(150);
    manager.registerMessage(7, {heard.get(), &Listener::success}, {heard.get(), &Listener::failure});
    // Six replies in one delivery. The second one for 150 finds its id gone, and 99 was never
    // known, so both are only logged. The three for 7 all reach their handlers, with the refusal
    // in the middle changing nothing for the next.
    wire->deliver(reply(150, 200, "a") + reply(150, 200, "b") + reply(7, 200, "c") + reply(7, 500) +
                  reply(7, 200, "d") + reply(99, 200));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{R"(ok "a")", R"(ok "c")", "failed 500", R"(ok "d")"}));
    // A code other than 200 raises this event in addition to calling the failure handler.
    EXPECT_EQ(heard->events, std::vector<std::string>{"session_message_error 500"});
    EXPECT_EQ(logged("Message 150 hasn't been registered."), 1);
    EXPECT_EQ(logged("Message 99 hasn't been registered."), 1);

    // A failing handler is logged and the reading goes on; a failed one-shot id is forgotten all the same.
    send(151);
    // The first reply makes its handler throw, and the two behind it must still be read. The 404
    // uses up id 151 just as a success would, so the last reply finds no handler.
    wire->deliver(reply(7, 200, "throw") + reply(151, 404) + reply(151, 200));
    EXPECT_EQ(logged("Process Message 7 error boom"), 1);
    EXPECT_EQ(heard->calls.back(), "failed 404");
    EXPECT_EQ(logged("Message 151 hasn't been registered."), 1);
}

// Two registered replies with an empty frame between them, cut at every byte and also fed byte by byte.
TEST_F(SocketManagerTest, FramesAreReadWhereverTheBytesAreCut) {
    loggedIn();
    manager.registerMessage(7, {heard.get(), &Listener::success}, {heard.get(), &Listener::failure});
    // The empty frame is a length of 0 with no type byte after it. It must be skipped without a
    // call and without shifting the frame behind it.
    const std::string chunk = reply(7, 200, "first") + length16(0) + reply(7, 200, "second");
    const std::vector<std::string> both{R"(ok "first")", R"(ok "second")"};

    // Runs up to and including the full size, so the first and last rounds deliver one empty piece
    // and the whole chunk in the other. A cut after byte 1 splits the first length field.
    for (std::size_t cut = 0; cut <= chunk.size(); ++cut) {
        heard->calls.clear();
        wire->deliver(chunk.substr(0, cut));
        wire->deliver(chunk.substr(cut));
        EXPECT_EQ(heard->calls, both) << "cut at byte " << cut;
    }
    heard->calls.clear();
    // Each byte arrives in a turn of its own, so the reader has to keep its partial frame from
    // turn to turn.
    for (char byte : chunk) wire->deliver(std::string(1, byte));
    EXPECT_EQ(heard->calls, both);
}

// Each bad frame has a correct length, so the reader can drop it and go on at the next boundary.
TEST_F(SocketManagerTest, AMalformedFrameIsLoggedAndDropped) {
    loggedIn();
    manager.registerMessage(7, {heard.get(), &Listener::success}, {heard.get(), &Listener::failure});
    struct Case {
        const char* name;
        std::string frame;
    } cases[] = {
        {"a type byte and no value", rawFrame(Config::NETWORK_MESSAGE, "")},
        {"bytes that are no value", rawFrame(Config::NETWORK_MESSAGE, "\x0a\xff\xff\xff\xff")},
        {"a value cut short", rawFrame(Config::NETWORK_MESSAGE, amf(Value{{"id", 7}}).substr(0, 5))},
        {"a message that is not an object", frame(Config::NETWORK_MESSAGE, 7)},
        {"a login reply that is not an object", frame(Config::LOG_IN_SUCCESS, "yes")},
    };
    for (const Case& c : cases) {
        heard->calls.clear();
        int errors = errorsLogged();
        // The good reply comes in the same delivery. Its call shows that just the bad frame was
        // lost and that reading did not stop there.
        wire->deliver(c.frame + reply(7, 200, "after"));
        EXPECT_EQ(heard->calls, std::vector<std::string>{R"(ok "after")"}) << c.name;
        // One error line for each bad frame, counted against the number before it because earlier
        // rounds have left theirs.
        EXPECT_EQ(errorsLogged(), errors + 1) << c.name;
    }
    // Frames of other types are read and let be.
    heard->calls.clear();
    // Here no error is expected to matter: the id 7 inside must not reach the handler, since the
    // type is not that of a message.
    wire->deliver(frame(99, Value{{"id", 7}}) + reply(7, 200, "after"));
    EXPECT_EQ(heard->calls, std::vector<std::string>{R"(ok "after")"});
}

TEST_F(SocketManagerTest, ABodyOf65536BytesOrMoreIsNotSent) {
    loggedIn();
    // A text of n bytes takes n + 4 in the value (marker and a three-byte length), so the body is n + 5.
    manager.send(Config::SESSION_MESSAGE, std::string(65530, 'x'));
    std::vector<Sent> sent = wire->frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value.text().size(), 65530u);
    EXPECT_EQ(wire->sent.substr(0, 2), "\xff\xff");

    wire->sent.clear();
    // One byte more makes 65536, which would wrap to 0 in the length field. Nothing of such a
    // message may be written, or the server would lose the frame boundaries.
    manager.send(Config::SESSION_MESSAGE, std::string(65531, 'x'));
    manager.send(Config::SESSION_MESSAGE, std::string(200000, 'x'));
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(logged("A message of 65536 bytes is too long to send."), 1);
    EXPECT_EQ(logged("A message of 200005 bytes is too long to send."), 1);
}

// Each round logs in, loses the connection in its own way, and then logs in again on a new one.
TEST_F(SocketManagerTest, LosingTheConnectionEndsTheLoginAndALaterLoginConnectsAnew) {
    enum class End { ServerCloses, Fails, WeClose };
    struct Case {
        const char* name;
        End end;
        // What the listener hears of the loss. The two losses from outside raise one event with
        // different texts, and closing it ourselves raises none.
        std::vector<std::string> events;
    } cases[] = {
        {"the server closes", End::ServerCloses, {R"(connection_lost {"msg":"Connection closed."})"}},
        {"the connection fails", End::Fails, {R"(connection_lost {"msg":"Can't connect to the server."})"}},
        {"we close", End::WeClose, {}},
    };
    for (const Case& c : cases) {
        loggedIn();
        // Half a frame is in when the connection goes; the next connection must not read on from it.
        wire->deliver(reply(7, 200).substr(0, 4));
        switch (c.end) {
            case End::ServerCloses: wire->serverCloses(); break;
            case End::Fails: wire->fail("connection reset"); break;
            case End::WeClose: manager.close(); break;
        }
        EXPECT_EQ(heard->events, c.events) << c.name;
        EXPECT_FALSE(manager.connected());

        // Sent between the two connections. It has to survive the new connect and go out after the
        // new login.
        send(101);
        EXPECT_TRUE(wire->sent.empty()) << c.name << ": not logged in any more, so the message waits";
        int connects = wire->connects;
        manager.login(Value{{"account", "p1"}});
        EXPECT_EQ(wire->connects, connects + 1) << c.name;
        wire->accept();
        wire->deliver(accepted());
        // The fake socket's record was cleared after the first login, so these two frames belong
        // to the new connection.
        EXPECT_EQ(wire->types(), (std::vector<int>{Config::LOG_IN, Config::SESSION_MESSAGE})) << c.name;
        wire->deliver(reply(101, 200, "late"));
        EXPECT_EQ(heard->calls.back(), R"(ok "late")") << c.name;
        step(4 * loginWait);
        EXPECT_EQ(wire->frames().size(), 2u) << c.name << ": no login timer left running";
        // The next round's loggedIn() calls login(), which connects only if the manager is no
        // longer logged in.
        manager.close();
    }
    // The socket's own reason goes to the log, while the event carries a general text. Only the
    // failing round logs it.
    EXPECT_EQ(logged("connection reset"), 1);
}

// The same client over a real connection on the loopback, through the system's socket.
class SocketLoopbackTest : public RuntimeTest {
protected:
    static constexpr int patienceMs = 5000;

    // No socket is set here, so the manager uses its own. The port is the one the peer was given,
    // known before this body runs because the peer is a member.
    SocketLoopbackTest() {
        Debug::setDebug(true);
        Config::internal().secretKey = secret;
        manager.host = "127.0.0.1";
        manager.port = peer.port();
        heard->listenTo(manager);
    }

    // Waits for the next whole frame the client sent, and takes it off what the peer has received.
    Sent nextFrame() {
        // First the two length bytes, then as many more as they announce. The checks are not the
        // fatal kind, because those need a function that returns nothing.
        EXPECT_TRUE(peer.receive(2, patienceMs));
        std::size_t length =
            static_cast<unsigned char>(peer.received[0]) << 8 | static_cast<unsigned char>(peer.received[1]);
        EXPECT_TRUE(peer.receive(2 + length, patienceMs));
        std::vector<Sent> sent = parse(peer.received.substr(0, 2 + length));
        // Bytes beyond this frame stay, since the client's frames may arrive joined, and the next
        // call starts with them.
        peer.received.erase(0, 2 + length);
        return sent.empty() ? Sent{0, {}, {}} : sent[0];
    }
    // Looks through everything heard so far, so an event that came before the call counts too.
    bool heardEvent(const std::string& event) {
        return EventPump::runUntil(
            [&] { return std::find(heard->events.begin(), heard->events.end(), event) != heard->events.end(); },
            patienceMs);
    }

    TestTcpPeer peer;
    SocketManager& manager = SocketManager::instance();
    Ref<Listener> heard = make<Listener>();
};

TEST_F(SocketLoopbackTest, FramesTravelBothWaysSplitAndJoinedAnywhere) {
    // Sent before there is a connection, so it waits for the login and its handlers must still be
    // there when the reply comes.
    manager.send(Config::SESSION_MESSAGE, Value{{"id", 101}, {"ask", "first"}}, {heard, &Listener::success},
                 {heard, &Listener::failure});
    manager.registerMessage(7, {heard.get(), &Listener::success}, {heard.get(), &Listener::failure});
    manager.login(Value{{"account", "p1"}});
    ASSERT_TRUE(peer.accept(patienceMs));
    ASSERT_TRUE(heardEvent("connection null"));
    Sent login = nextFrame();
    EXPECT_EQ(login.type, Config::LOG_IN);
    EXPECT_EQ(login.value, Value({{"account", "p1"}}));

    // The acceptance and three replies in one stream, written in pieces of 1 to 9 bytes: cuts fall inside length
    // fields, type bytes and values, and a piece may end one frame and begin the next.
    std::string stream = accepted() + reply(101, 200, "one") + reply(7, 200, "two") + reply(7, 500);
    // A fixed seed makes the cuts the same in every run, so a failure can be repeated.
    std::mt19937 cuts(7);
    for (std::size_t at = 0; at < stream.size();) {
        // The remainder of 9 is 0 to 8, so a piece has 1 to 9 bytes, and the last one is shortened
        // to what is left.
        std::size_t piece = std::min<std::size_t>(1 + cuts() % 9, stream.size() - at);
        peer.write(std::string_view(stream).substr(at, piece));
        at += piece;
        // Lets the client read between two writes. Without it the pieces could pile up and arrive
        // as one.
        EventPump::runFor(2);
    }
    // The acceptance calls no handler, so the three replies account for the three calls.
    ASSERT_TRUE(EventPump::runUntil([&] { return heard->calls.size() == 3; }, patienceMs));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{R"(ok "one")", R"(ok "two")", "failed 500"}));

    // What waited for the login comes first, then what is sent now, which may reach the peer joined.
    for (int id = 102; id <= 104; ++id) manager.send(Config::SESSION_MESSAGE, Value{{"id", id}});
    // Id 101 was answered above but its frame is still unread at the peer, so it comes first.
    for (int id = 101; id <= 104; ++id) {
        Sent sent = nextFrame();
        EXPECT_EQ(sent.type, Config::SESSION_MESSAGE);
        EXPECT_EQ(sent.value["id"], Value(id));
    }

    peer.closeConnection();
    ASSERT_TRUE(heardEvent(R"(connection_lost {"msg":"Connection closed."})"));
    EXPECT_FALSE(manager.connected());
}

TEST_F(SocketLoopbackTest, ARefusedConnectionIsLost) {
    // A port that was free a moment ago and now has nobody listening.
    std::uint16_t closedPort;
    {
        // The inner block ends the peer's life and frees its port before the client tries it.
        TestTcpPeer gone;
        closedPort = gone.port();
    }
    manager.port = closedPort;
    manager.login(Value{{"account", "p1"}});
    ASSERT_TRUE(heardEvent(R"(connection_lost {"msg":"Can't connect to the server."})"));
    // The event has the same text as any other failed connection. The actual reason, a refusal, is
    // found only in the log.
    EXPECT_TRUE(std::any_of(traced.begin(), traced.end(),
                            [](const std::string& line) { return line.ends_with("connection refused"); }));
}
}  // namespace
