/*
 * Scripts faults into a gateway through its practice hooks and checks what a polling client sees,
 * then tests the fault generator by itself. The fixture logs in during set-up and keeps the token
 * that poll() sends. next() queues an action for the command poll() uses, and the following poll
 * uses it up, so a test scripts first and polls second. The generator test needs no gateway; the
 * last test rolls the generator locally to find a seed whose effect through the hook it can
 * foretell.
 */
#include <algorithm>
#include <chrono>
#include <map>

#include "Faults.h"
#include "GatewayFixture.h"

class PracticeTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
    }

    // Goes through send(), so a test sees the HTTP status and an optional body apart. The caller
    // picks the packet id, which lets a test repeat one as a resend.
    Received poll(long long packetId, int timeoutS = READ_TIMEOUT_S) const {
        return send({.command = "WORLD_INFO", .data = {{"mesId", -1}, {"packetId", packetId}}, .token = token_},
                    timeoutS);
    }

    // The script is taken by value, so adding the command leaves the caller's object alone.
    void next(nlohmann::json script) const {
        script["command"] = "WORLD_INFO";
        practice("next", script);
    }

    std::string token_;
};

TEST_F(PracticeTest, ARefusalGarbleOrForbiddingTakesOnlyTheNextAnswer) {
    next({{"action", "refuse"}, {"code", 1001}});
    auto refused = poll(1);
    EXPECT_EQ((*refused.json)["code"], 1001);
    EXPECT_EQ((*poll(2).json)["code"], 200);

    next({{"action", "garble"}});
    // The HTTP status stays 200 and only the body is spoilt, so status alone does not tell a
    // client that the answer is usable.
    auto garbled = poll(3);
    EXPECT_EQ(garbled.status, 200);
    EXPECT_FALSE(garbled.json) << "the bytes do not unpack";
    EXPECT_TRUE(poll(3).json) << "the resend is answered properly";

    next({{"action", "forbid"}});
    EXPECT_EQ(poll(4).status, 403);
    EXPECT_EQ(poll(4).status, 200);
}

TEST_F(PracticeTest, ADroppedAnswerNeverComesButTheResendIsAnswered) {
    next({{"action", "drop"}});
    // One second replaces the usual wait, because this answer never comes and the test would sit
    // out the whole timeout.
    auto dropped = poll(5, 1);
    EXPECT_EQ(dropped.status, 0) << "no answer within the client's wait";
    auto resent = poll(5);
    EXPECT_EQ((*resent.json)["data"]["packetId"], 5);
}

TEST_F(PracticeTest, ACutOffAnswerBreaksTheConnectionButTheResendIsAnswered) {
    next({{"action", "cut"}, {"ms", 100}});
    EXPECT_FALSE(poll(5).json) << "the connection broke";
    EXPECT_EQ((*poll(5).json)["data"]["packetId"], 5);
}

TEST_F(PracticeTest, ADelayedAnswerComesLate) {
    next({{"action", "delay"}, {"ms", 300}});
    // Started before the poll, on a clock that does not jump with the system time. Only the lower
    // bound is checked, as a busy machine may add to the 300 ms.
    auto started = std::chrono::steady_clock::now();
    auto late = poll(6);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ((*late.json)["code"], 200);
}

TEST_F(PracticeTest, TheHooksShowStateAndWhatWasSent) {
    practice("state", {{"account", "player"}, {"state", {{"roleData", {{"level", 3}}}}}});
    auto state = client().Get("/practice/state?account=player");
    ASSERT_TRUE(state);
    EXPECT_EQ(nlohmann::json::parse(state->body)["roleData"]["level"], 3);

    // The answer is ignored; the poll is there to leave a last WORLD_INFO with packet id 11.
    poll(11);
    auto last = client().Get("/practice/last?command=WORLD_INFO");
    ASSERT_TRUE(last && last->status == 200);
    EXPECT_EQ(nlohmann::json::parse(last->body)["packetId"], 11);

    auto wrong = client().Post("/practice/next", R"({"command":"WORLD_INFO","action":"explode"})", "application/json");
    EXPECT_EQ(wrong->status, 400);
    practice("reset", nlohmann::json::object());
    EXPECT_EQ(client().Get("/practice/last?command=WORLD_INFO")->status, 404);
}

TEST(Faults, AboutOneAnswerInTenGoesWrongInEveryWayAndTheSameSeedThrowsTheSame) {
    // Builds a fresh generator per call, so two runs share nothing but the seed and the rate.
    auto throwFor = [](unsigned seed, int every) {
        Faults faults;
        faults.setCodes({1001, 1005});
        faults.start(seed, every);
        std::vector<std::optional<Scripted>> thrown;
        for (int i = 0; i < 2000; ++i) thrown.push_back(faults.roll());
        return thrown;
    };
    auto thrown = throwFor(5, Faults::EVERY);
    std::map<Scripted::Kind, int> kinds;
    for (const auto& fault : thrown) {
        if (!fault) continue;
        ++kinds[fault->kind];
        if (fault->kind == Scripted::Kind::Delay || fault->kind == Scripted::Kind::Cut) {
            EXPECT_GE(fault->ms, Faults::SHORTEST_DELAY_MS);
            EXPECT_LE(fault->ms, Faults::LONGEST_DELAY_MS);
        }
        if (fault->kind == Scripted::Kind::Refuse) {
            EXPECT_TRUE(fault->code == 1001 || fault->code == 1005);
        }
    }
    int total = 0;
    for (auto [kind, n] : kinds) total += n;
    // One in ten of 2000 rolls is about 200 faults; the bounds leave 60 on either side.
    EXPECT_GT(total, 140);
    EXPECT_LT(total, 260);
    EXPECT_EQ(kinds.size(), 4u) << "delays, cut-off answers, refusals and garbles";

    auto again = throwFor(5, Faults::EVERY);
    auto same = [](const std::optional<Scripted>& a, const std::optional<Scripted>& b) {
        // Presence is compared first: two empty rolls are equal without being dereferenced, and
        // past that test both hold a value.
        return a.has_value() == b.has_value() && (!a || (a->kind == b->kind && a->ms == b->ms && a->code == b->code));
    };
    EXPECT_TRUE(std::equal(thrown.begin(), thrown.end(), again.begin(), same));
    // A rate of 0 turns throwing off altogether.
    auto none = throwFor(5, 0);
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const auto& fault) { return fault.has_value(); }));
}

TEST_F(PracticeTest, TheFaultsHookThrowsFaultsInAfterTheScriptedAnswersAndStops) {
    // A seed whose first throw, one in one, is a refusal.
    unsigned seed = 1;
    // At one in one the first roll holds a fault, so it is dereferenced directly. A refusal is
    // wanted because it still arrives as JSON with a code, which the second poll below reads; a
    // garble would leave no body to read.
    for (;; ++seed) {
        Faults faults;
        faults.start(seed, 1);
        if (faults.roll()->kind == Scripted::Kind::Refuse) break;
    }
    next({{"action", "reply"}, {"data", {{"scripted", true}}}});
    practice("faults", {{"seed", seed}, {"every", 1}});
    EXPECT_EQ((*poll(1).json)["data"]["scripted"], true) << "what the journey scripted comes first";
    EXPECT_NE((*poll(2).json)["code"], 200);

    practice("faults", {{"seed", seed}, {"every", 0}});
    for (long long packetId = 3; packetId < 8; ++packetId) EXPECT_EQ((*poll(packetId).json)["code"], 200);

    // A seed is also sent without a rate, then throwing is stopped again. The bodies below lack
    // the seed or give a negative or non-numeric value.
    practice("faults", {{"seed", 3}});
    practice("faults", {{"seed", 3}, {"every", 0}});
    for (const char* wrong :
         {R"({"every": 1})", R"({"seed": -1})", R"({"seed": 3, "every": "often"})", R"({"seed": 3, "every": -2})"})
        EXPECT_EQ(client().Post("/practice/faults", wrong, "application/json")->status, 400) << wrong;
}
