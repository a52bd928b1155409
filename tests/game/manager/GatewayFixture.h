#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "../DocumentFixture.h"
#include "TestGateway.h"
#include "framework/core/Config.h"
#include "framework/utils/Debug.h"
#include "platform/clip/Clip.h"
#include "platform/core/Callback.h"
#include "platform/net/EventPump.h"
#include "platform/text/TextField.h"

/// The request managers against a loopback gateway, on a document object for toasts and the wait indicator to
/// lie on, with the game's logging switch on.
class GatewayFixture : public DocumentFixture {
protected:
    static constexpr int patienceMs = 5000;

    GatewayFixture() {
        Config::setConfig("gateway", gateway.url());
        Config::internal().secretKey = "example-only";
        Config::internal().consumerKey = "example-client";
        Debug::setDebug(true);
    }

    /// Lets real requests and replies go until `done`; fails the test when they take too long.
    void pumpUntil(const std::function<bool()>& done) { EXPECT_TRUE(EventPump::runUntil(done, patienceMs)); }

    /// The count of live objects once it has stood still for a second of frames and half a second of real time:
    /// a picture on its way, decoded on another thread, keeps its view alive until it has come.
    std::int64_t settledLiveCount() {
        constexpr int stillFrames = 30;
        constexpr auto stillTime = std::chrono::milliseconds(500);
        std::int64_t last = -1;
        int still = 0;
        auto since = std::chrono::steady_clock::now();
        pumpUntil([&] {
            step(DocumentFixture::FRAME);
            turn([] {});
            if (Object::liveCount() != last) {
                last = Object::liveCount();
                still = 0;
                since = std::chrono::steady_clock::now();
            }
            return ++still >= stillFrames && std::chrono::steady_clock::now() - since >= stillTime;
        });
        return last;
    }

    // What reached a callback, as "name value".
    class Calls : public Object {
    public:
        void success(const Value& v) { log.push_back("success " + Json::write(v)); }
        void error(const Value& v) { log.push_back("error " + Json::write(v)); }
        std::vector<std::string> log;
    };
    Ref<Calls> calls = make<Calls>();
    Callback<const Value&> success() { return {calls, &Calls::success}; }
    Callback<const Value&> error() { return {calls, &Calls::error}; }

    TestGateway gateway;
};
