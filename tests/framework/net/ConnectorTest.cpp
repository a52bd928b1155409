/*
 * Drives the connectors against a gateway run by the test itself and checks both directions: what
 * a request carries and how a reply is turned into events. The signature test stands apart and
 * compares fixed texts. The other tests go through the fixture, which points the configuration at
 * the test gateway, runs a connector in one turn and pumps events until its Outcome has heard an
 * end. A test therefore sets the gateway's answer first, sends, and then looks at the outcome, at
 * the requests the gateway kept or at the traced log lines.
 */
#include <regex>

#include "RuntimeTest.h"
#include "TestGateway.h"
#include "framework/core/Config.h"
#include "framework/net/connector/FileConnector.h"
#include "framework/net/connector/JsonConnector.h"
#include "framework/net/connector/RequestSignature.h"
#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"
#include "platform/codec/Json.h"
#include "platform/net/EventPump.h"

namespace {
// The longest wait for an answer. The wait sits inside an expectation, so a connector that never
// ends fails the test instead of hanging it.
constexpr int patienceMs = 5000;
// Put into the configuration by the fixture and used again by the tests to recompute signatures,
// so both sides must take it from here.
constexpr const char* secret = "example-only";

// What a connector reported, in order.
class Outcome : public Object {
public:
    // Must run before execute(), or an event could be missed. The order of events in the list is
    // the order in which these three handlers are called.
    void listenTo(Connector& c) {
        c.on(TaskEvent::TASK_COMPLETE, this, &Outcome::complete);
        c.on(TaskEvent::TASK_ERROR, this, &Outcome::error);
        c.on(Connector::CLOSE, this, &Outcome::close);
    }
    void complete(TaskEvent& e) { record("complete", e); }
    void error(TaskEvent& e) { record("error", e); }
    void close() { events.push_back("close"); }
    // A close does not count as the end, because a forbidden request reports close first and error
    // after it. With ["close"] this is still false, with ["close", "error"] it is true.
    bool ended() const { return !events.empty() && events.back() != "close"; }

    std::vector<std::string> events;
    Value data;

private:
    // The cast holds because listenTo() registers these handlers on a Connector and on nothing
    // else. The data is read while the event is being handled, and a later event would overwrite
    // it.
    void record(const char* what, TaskEvent& e) {
        events.push_back(what);
        data = static_cast<Connector&>(e.task()).data();
    }
};
}  // namespace

// The text and the signature are compared separately, so a failure tells whether the encoding or
// the signing went wrong.
TEST(RequestSignatureTest, SignsTheKnownVectors) {
    struct Case {
        const char* name;
        // In the order consumer key, nonce, timestamp, token, as the expected texts show. Blanks
        // are encoded differently in the two halves: %20 in the pairs, a plus sign in the body.
        // With an empty body the text ends after the pairs, without a joining ampersand.
        RequestSignature::Fields fields;
        std::string body;
        std::string signingText;
        std::string signature;
    } cases[] = {
        {"login: empty token and command",
         {"example-client", "0.41286", "1798243200", ""},
         R"({"eventType":1,"command":"","data":{"account":"player","packetId":3}})",
         "oauth_consumer_key%3Dexample-client%26oauth_nonce%3D0.41286%26oauth_timestamp%3D1798243200%26oauth_token%3D&"
         "%7B%22eventType%22%3A1%2C%22command%22%3A%22%22%2C%22data%22%3A%7B%22account%22%3A%22player%22%2C%22packetId"
         "%22%3A3%7D%7D",
         "LMVxB2l4+l2QD06p59ROrAIOHXk="},
        {"Chinese, blanks and reserved characters in the body",
         {"example-client", "0.072310", "1798243200", "t-1"},
         R"({"eventType":2,"command":"CHAT","data":{"content":"你好 a+b & 100% (ok)!*~'\"","packetId":1}})",
         "oauth_consumer_key%3Dexample-client%26oauth_nonce%3D0.072310%26oauth_timestamp%3D1798243200%26oauth_token%3Dt"
         "-1&%7B%22eventType%22%3A2%2C%22command%22%3A%22CHAT%22%2C%22data%22%3A%7B%22content%22%3A%22%E4%BD%A0%E5%A5%"
         "BD"
         "+a%2Bb+%26+100%25+(ok)!*~'%5C%22%22%2C%22packetId%22%3A1%7D%7D",
         "3SIKjhZXKBX+CBm9skbcHLnXZHE="},
        {"a blank in the pairs stays %20; no body",
         {"example-client", "0.90000", "1798243200", "a b=c"},
         "",
         "oauth_consumer_key%3Dexample-client%26oauth_nonce%3D0.90000%26oauth_timestamp%3D1798243200%26oauth_token%3Da"
         "%20b%3Dc",
         "MUfh6NhIj7wCtxAn4XTPXguSSrc="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = RequestSignature::signingText(c.fields, c.body);
        EXPECT_EQ(text, c.signingText);
        EXPECT_EQ(RequestSignature::sign(secret, text), c.signature);
    }
}

class ConnectorTest : public RuntimeTest {
protected:
    // The gateway member is built before this body runs, so its address is known here. The token
    // t-1 is the one the signed header is expected to carry.
    ConnectorTest() {
        Config::setConfig("gateway", gateway.url());
        Config::internal().secretKey = secret;
        Config::internal().consumerKey = "example-client";
        Config::internal().token = "t-1";
    }

    // Listens and executes within one turn, then requires that no event has come yet: a connector
    // must answer later, not from inside execute(). The outcome is returned even after a time-out,
    // and its event list then shows what was missing.
    Ref<Outcome> send(const Ref<Connector>& connector) {
        auto outcome = make<Outcome>();
        turn([&] {
            outcome->listenTo(*connector);
            connector->execute();
        });
        EXPECT_TRUE(outcome->events.empty()) << "answered inside execute()";
        EXPECT_TRUE(EventPump::runUntil([&] { return outcome->ended(); }, patienceMs));
        return outcome;
    }
    Ref<Outcome> send(const std::string& command, Value args = Value::object(), int eventType = 2) {
        auto connector = make<JsonConnector>(command, args);
        connector->setEventType(eventType);
        // Event type 3 goes unsigned, other types signed. So send("TIME_STAMP", ..., 3) leaves
        // without an Authorization header, while the default type 2 has one.
        connector->setNeedAuth(eventType != 3);
        return send(connector);
    }

    TestGateway gateway;
};

// Sends one signed and one unsigned request, then checks them as the gateway received them.
TEST_F(ConnectorTest, TheEnvelopeGoesCompressedAndSignedOverTheBytesSent) {
    // A clock past 2038: the timestamp does not wrap.
    Config::setSystemTime(4102444800123.0);
    send("CHAT", Value{{"content", "你好 a+b"}, {"packetId", 1}});
    send("TIME_STAMP", Value{{"packetId", 2}}, 3);

    auto got = gateway.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].envelope,
              (Value{{"eventType", 2}, {"command", "CHAT"}, {"data", {{"content", "你好 a+b"}, {"packetId", 1}}}}));
    Value header = Json::parse(got[0].authorization).value;
    EXPECT_EQ(header["oauth_consumer_key"], Value("example-client"));
    EXPECT_EQ(header["oauth_token"], Value("t-1"));
    // The clock was set in milliseconds and the header counts whole seconds: 4102444800123 becomes
    // 4102444800, which is more than a signed 32-bit number can hold.
    EXPECT_EQ(header["oauth_timestamp"], Value("4102444800"));
    // Five significant digits after any leading zeros, such as 0.41286 or 0.072310, or else
    // exactly 0.0000.
    EXPECT_TRUE(std::regex_match(header["oauth_nonce"].text(), std::regex(R"(0\.0*[1-9]\d{4}|0\.0000)")))
        << header["oauth_nonce"].text();
    // The nonce differs from request to request, so it is taken from the header. Signing again
    // over the received body then shows that the signature belongs to the bytes that arrived.
    RequestSignature::Fields fields{"example-client", header["oauth_nonce"].text(), "4102444800", "t-1"};
    EXPECT_EQ(header["oauth_signature"].text(),
              RequestSignature::sign(secret, RequestSignature::signingText(fields, got[0].body)));

    EXPECT_FALSE(got[1].signedRequest) << "an unsigned request carries an Authorization header";
    EXPECT_EQ(got[1].envelope["eventType"], Value(3));
}

// A code of 200 completes as a number or as text. A refusal hands its code over as the data, here
// 1001, while replies that cannot be read and HTTP errors leave the data empty.
TEST_F(ConnectorTest, RepliesCompleteOnCode200AndFailOtherwise) {
    struct Case {
        const char* name;
        TestGateway::Reply reply;
        std::vector<std::string> events;
        Value data;
    } cases[] = {
        {"code 200", TestGateway::ok({{"x", 1}}), {"complete"}, {{"x", 1}}},
        {"code \"200\" as text", TestGateway::json({{"code", "200"}, {"data", {{"y", 2}}}}), {"complete"}, {{"y", 2}}},
        {"a refusal", TestGateway::refused(1001), {"error"}, 1001},
        {"not compressed", TestGateway::bytes(R"({"code":200})"), {"error"}, {}},
        {"not an object", TestGateway::json(Value::list({200})), {"error"}, {}},
        {"an HTTP error", TestGateway::status(500), {"error"}, {}},
        {"forbidden", TestGateway::status(403), {"close", "error"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced in each round before the request goes out. The reply is held by reference,
        // which works because the cases outlive the loop.
        gateway.answer([&](const TestGateway::Received&) { return c.reply; });
        auto outcome = send("ITEM_USE");
        EXPECT_EQ(outcome->events, c.events);
        EXPECT_EQ(outcome->data, c.data);
    }
}

// Every secret a command carries, or its reply, whatever its depth: the platform's access token, the gateway's
// token and a gift code.
TEST_F(ConnectorTest, TheLogMasksEverySecretAndNeverShowsTheLogin) {
    // The log lines checked below are collected in traced, and they need debug output switched on.
    Debug::setDebug(true);
    gateway.answer([](const TestGateway::Received&) {
        // One token at the top and one inside a list of objects, so masking only the outer level
        // would not pass.
        return TestGateway::ok({{"token", "secret-gateway"}, {"heroes", Value::list({{{"token", "secret-deep"}}})}});
    });
    send("ENTER_GAME", Value{{"AppID", ""}, {"AccessToken", "secret-sdk"}});
    send("ACVATION_CODE", Value{{"code", "secret-gift"}, {"packetId", 7}});
    // An empty command with event type 1 is the login, which must leave no line at all.
    send("", Value{{"account", "player"}}, 1);

    std::string log;
    for (const auto& line : traced) log += line + "\n";
    // Each confidential value above starts with the word secret, so a single search covers them at
    // any depth.
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(send {"AppID":"","AccessToken":"***"} to ENTER_GAME)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(send {"code":"***","packetId":7} to ACVATION_CODE)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(receive {"token":"***","heroes":[{"token":"***"}]} from ENTER_GAME)"), std::string::npos)
        << log;
    // A send line and a receive line for each of the two named commands make four, and the login
    // adds none.
    EXPECT_EQ(traced.size(), 4u) << "the login was logged:\n" << log;
}

// A table reply is a bare list without code and data around it, which a JsonConnector would report
// as an error. The maker runs on each row: {"id":1} becomes {"record":1}, and the order is kept.
TEST_F(ConnectorTest, ATableBecomesRecordsThroughItsMaker) {
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::json(Value::list({{{"id", 1}}, {{"id", 2}}}));
    });
    auto connector = make<FileConnector>("CFG_FILE", Value{{"cfgFileName", "cfg_item"}}, [](const Value& row) {
        return Value{{"record", row["id"]}};
    });
    connector->setEventType(3);
    connector->setNeedAuth(false);
    auto outcome = send(connector);

    EXPECT_EQ(connector->fileName(), "cfg_item");
    EXPECT_EQ(outcome->events, std::vector<std::string>{"complete"});
    EXPECT_EQ(outcome->data, Value::list({{{"record", 1}}, {{"record", 2}}}));
    // The arguments travel unchanged as the envelope's data, although the connector also takes its
    // file name from them.
    EXPECT_EQ(gateway.received().at(0).envelope["data"], (Value{{"cfgFileName", "cfg_item"}}));
}

// A reply that cannot be read is the gateway's failure; a listener that throws on a good one is the game's, and
// the driver and the tests must hear of it even though the connector carries on.
TEST_F(ConnectorTest, AListenerThatFailsOnAGoodReplyCountsAsAFaultOfTheGame) {
    class Clumsy : public Outcome {
    public:
        // Registers for completion only, so this listener adds nothing to what the Outcome
        // records.
        void listen(Connector& c) { c.on(TaskEvent::TASK_COMPLETE, this, &Clumsy::fail); }
        void fail(TaskEvent&) { throw std::runtime_error("a field the reply never had"); }
    };
    gateway.answer([](const TestGateway::Received&) { return TestGateway::ok({{"x", 1}}); });
    auto connector = make<JsonConnector>("ITEM_USE", Value::object());
    auto heard = make<Outcome>();
    auto clumsy = make<Clumsy>();
    // Both listeners hang on the same connector. The well-behaved one shows that the request still
    // ends in a single complete, with no error added after the other one throws.
    turn([&] {
        heard->listenTo(*connector);
        clumsy->listen(*connector);
        connector->execute();
    });
    ASSERT_TRUE(EventPump::runUntil([&] { return heard->ended(); }, patienceMs));
    EXPECT_EQ(heard->events, std::vector<std::string>{"complete"}) << "the outcome stands";
    EXPECT_EQ(Runtime::current().errorsReached(), 1);
    EXPECT_NE(Runtime::current().lastError().find("ITEM_USE: a field the reply never had"), std::string::npos);
    // The error is wanted here, so it is declared as expected after it has been checked.
    expectedErrors = 1;
}
