/*
 * Runs the login, command calls and table loads against a test gateway, and checks both what goes
 * over the wire and what the player sees. Each test sets the gateway's answer, starts the work
 * inside `turn`, pumps events until a counter or log shows the result, then compares envelopes,
 * authorization fields, callbacks and toasts. Where a test loops over several replies, the
 * gateway's request count and the toast list grow from case to case, so each pass measures from
 * the counts it took at its start.
 */
#include "GatewayFixture.h"
#include "game/configs/ServiceName.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/compement/WaitDataPanel.h"

namespace {
using Received = TestGateway::Received;

class LoginWatch : public Object {
public:
    void succeeded() { ++logins; }
    void failed() { ++failures; }
    int logins = 0;
    int failures = 0;
};

class Tables : public Object {
public:
    // Successes and failures go to one log, the latter marked with a word, so a single comparison
    // shows outcome and order together.
    void loaded(const std::string& name, const Value& table) { log.push_back(name + " " + Json::write(table)); }
    void failed(const std::string& name, const Value& table) { log.push_back(name + " failed " + Json::write(table)); }
    std::vector<std::string> log;
};
}  // namespace

class ServerManagerTest : public GatewayFixture {};

TEST_F(ServerManagerTest, LoginTakesTheServerTimeThenSignsInUnderAnEmptyToken) {
    // A token left from an earlier account is put in place first, so the empty token in the login
    // request shows that it was dropped and not merely never set.
    Config::internal().token = "the-last-account";
    gateway.answer([](const Received& r) {
        if (r.envelope["command"] == Value("TIME_STAMP")) return TestGateway::ok({{"time", 4102444800000.0}});
        if (r.envelope["command"] == Value("")) return TestGateway::ok({{"token", "fresh"}});
        return TestGateway::ok(Value::object());
    });
    auto watch = make<LoginWatch>();
    ServerManager::inst().on(ServerManager::LOGIN_SUCCESS, watch.get(), &LoginWatch::succeeded);
    turn([] { ServerManager::inst().login(Value{{"account", "player"}}); });
    // The login has to finish before the next call goes out, because that call must already carry
    // the token from the login reply.
    pumpUntil([&] { return watch->logins == 1; });
    turn([&] { ServerManager::inst().callServer(ServiceName::ENTER_GAME, {{"AppID", ""}}, success()); });
    pumpUntil([&] { return calls->log.size() == 1; });

    auto got = gateway.received();
    ASSERT_EQ(got.size(), 3u);
    // The time request is unsigned and takes packetId 1; the login command follows with 2, so both
    // draw on the same count.
    EXPECT_EQ(got[0].envelope, (Value{{"eventType", 3}, {"command", "TIME_STAMP"}, {"data", {{"packetId", 1}}}}));
    EXPECT_FALSE(got[0].signedRequest);
    EXPECT_EQ(got[1].envelope,
              (Value{{"eventType", 1}, {"command", ""}, {"data", {{"account", "player"}, {"packetId", 2}}}}));
    EXPECT_EQ(Json::parse(got[1].authorization).value["oauth_token"], Value(""));
    EXPECT_EQ(Json::parse(got[2].authorization).value["oauth_token"], Value("fresh"));
    // The server gives milliseconds and the signature carries seconds: 4102444800000 / 1000 =
    // 4102444800.
    EXPECT_EQ(Json::parse(got[2].authorization).value["oauth_timestamp"], Value("4102444800"));
    EXPECT_EQ(UpdateData::inst().time(), 4102444800000.0) << "the server time is known before the first poll";
}

// Without the server's time nothing could be signed: the login stops there, as after a reply that never came.
TEST_F(ServerManagerTest, ATimeStampWithoutATimeFailsTheLogin) {
    // Three ways to have no usable time: text that is not a number, no field at all, and a null.
    for (const Value& time : {Value("soon"), Value(), Value(nullptr)}) {
        SCOPED_TRACE(Json::write(time));
        std::size_t sent = gateway.count();
        std::size_t shown = toasts().size();
        gateway.answer([&](const Received&) {
            Value data = Value::object();
            // An absent value is left out of the reply, while a null is sent as a field, so the
            // two reach the game as different data.
            if (!time.isAbsent()) data.set("time", time);
            return TestGateway::ok(data);
        });
        auto watch = make<LoginWatch>();
        ServerManager::inst().on(ServerManager::LOGIN_FAILED, watch.get(), &LoginWatch::failed);
        turn([] { ServerManager::inst().login(Value{{"account", "player"}}); });
        pumpUntil([&] { return watch->failures == 1; });
        // Pumping goes on for a while after the failure, so that a login command sent late would
        // still be counted below.
        EventPump::runFor(50);
        EXPECT_EQ(gateway.count(), sent + 1) << "no login command goes out";
        auto now = toasts();
        EXPECT_EQ(std::vector<std::string>(now.begin() + std::ptrdiff_t(shown), now.end()),
                  std::vector<std::string>{"连接服务器异常"});
    }
}

TEST_F(ServerManagerTest, FailuresToastAfterTheErrorCallbackAndA403EndsSilently) {
    struct Case {
        const char* name;
        TestGateway::Reply reply;
        // The error callback gets null when there is no usable reply and the code when the server
        // refuses. A 403 reaches neither callback and shows no toast.
        std::vector<std::string> calls;
        std::vector<std::string> toasts;
    } cases[] = {
        {"no usable reply", TestGateway::status(500), {"error null"}, {"连接服务器异常"}},
        {"a refusal", TestGateway::refused(1001), {"error 1001"}, {"1001"}},
        {"forbidden", TestGateway::status(403), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls->log.clear();
        std::size_t shown = toasts().size();
        std::size_t sent = gateway.count();
        gateway.answer([&](const Received&) { return c.reply; });
        turn([&] { ServerManager::inst().callServer(ServiceName::WORLD_INFO, {{"mesId", -1}}, success(), error()); });
        // The wait is on the gateway's own count because a 403 calls nothing back; waiting for a
        // log entry would never be met in that case.
        pumpUntil([&] { return gateway.answered() == int(sent + 1); });
        // The gateway having answered does not mean the game has handled the reply yet; this gives
        // it time to.
        EventPump::runFor(50);
        EXPECT_EQ(calls->log, c.calls);
        auto now = toasts();
        EXPECT_EQ(std::vector<std::string>(now.begin() + std::ptrdiff_t(shown), now.end()), c.toasts);
    }
}

TEST_F(ServerManagerTest, ATableGoesWithoutAPacketIdAndFailsWithoutAToast) {
    gateway.answer([](const Received& r) {
        // The first request gets a table, the second a server error, told apart by the request's
        // number.
        return r.number == 1 ? TestGateway::json(Value::list({{{"id", 1}}})) : TestGateway::status(500);
    });
    auto tables = make<Tables>();
    turn([&] {
        ServerManager::inst().requestData("cfg_item", {}, {tables, &Tables::loaded}, {tables, &Tables::failed});
    });
    // The second request is held back until the first is done, which fixes both the request
    // numbers and the order of the log.
    pumpUntil([&] { return tables->log.size() == 1; });
    turn([&] {
        ServerManager::inst().requestData("cfg_error", {}, {tables, &Tables::loaded}, {tables, &Tables::failed});
    });
    pumpUntil([&] { return tables->log.size() == 2; });

    EXPECT_EQ(tables->log, (std::vector<std::string>{R"(cfg_item [{"id":1}])", "cfg_error failed null"}));
    // The data holds just the file name; commands sent by callServer or login carry a packetId
    // here as well.
    EXPECT_EQ(gateway.received()[0].envelope,
              (Value{{"eventType", 3}, {"command", "CFG_FILE"}, {"data", {{"cfgFileName", "cfg_item"}}}}));
    EXPECT_EQ(UIManager::inst().toastCount(), 0);
}

namespace {
class LoadWatch : public Object {
public:
    void completed() { ++completions; }
    int completions = 0;
};
}  // namespace

// The gateway turning the version list away ends the load all the same: the indicator goes and the player is told.
TEST_F(ServerManagerTest, AVersionListTurnedAwayEndsTheTableLoadWithOneMessage) {
    struct Case {
        const char* what;
        // Three different failures: an HTTP status, a well-formed reply with an error code, and a
        // body that cannot be unpacked.
        TestGateway::Reply reply;
    } cases[] = {
        {"turned away", TestGateway::status(403)},
        {"refused", TestGateway::refused(1000)},
        {"broken", TestGateway::bytes("not a zlib stream")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gateway.answer([&](const Received&) { return c.reply; });
        auto watch = make<LoadWatch>();
        ConfigManager::inst().on(ConfigManager::COMPLETE, watch.get(), &LoadWatch::completed);
        std::size_t before = toasts().size();
        turn([] { ConfigManager::inst().getConfig(); });
        // The wait ends at the first toast. The extra time after it lets a second one appear, so a
        // size of 1 means the failure was told once and not again by another handler.
        pumpUntil([&] { return toasts().size() > before; });
        EventPump::runFor(50);
        auto now = toasts();
        std::vector<std::string> shown(now.begin() + std::ptrdiff_t(before), now.end());
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_FALSE(WaitDataPanel::instance().shown());
        // A failed load must not look finished: COMPLETE stays unsent even though the wait
        // indicator has gone.
        EXPECT_EQ(watch->completions, 0);
    }
}
