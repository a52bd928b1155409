#include <chrono>

#include "GatewayFixture.h"

class PracticeTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
    }

    Received poll(long long packetId, int timeoutS = READ_TIMEOUT_S) const {
        return send({.command = "WORLD_INFO", .data = {{"mesId", -1}, {"packetId", packetId}}, .token = token_},
                    timeoutS);
    }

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
    auto dropped = poll(5, 1);
    EXPECT_EQ(dropped.status, 0) << "no answer within the client's wait";
    auto resent = poll(5);
    EXPECT_EQ((*resent.json)["data"]["packetId"], 5);
}

TEST_F(PracticeTest, ADelayedAnswerComesLate) {
    next({{"action", "delay"}, {"ms", 300}});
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

    poll(11);
    auto last = client().Get("/practice/last?command=WORLD_INFO");
    ASSERT_TRUE(last && last->status == 200);
    EXPECT_EQ(nlohmann::json::parse(last->body)["packetId"], 11);

    auto wrong = client().Post("/practice/next", R"({"command":"WORLD_INFO","action":"explode"})", "application/json");
    EXPECT_EQ(wrong->status, 400);
    practice("reset", nlohmann::json::object());
    EXPECT_EQ(client().Get("/practice/last?command=WORLD_INFO")->status, 404);
}
