#pragma once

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

    /// The texts of the toasts on the document object, oldest first, without the blanks the toast pads them with.
    std::vector<std::string> toasts() const {
        std::vector<std::string> found;
        for (int i = 0; i < app->numChildren(); ++i)
            if (auto clip = app->childAt(i).as<Clip>(); clip && clip->symbol() == "info")
                found.push_back(trimmed(clip->part<TextField>("text")->text()));
        return found;
    }

    static std::string trimmed(const std::string& text) {
        std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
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
