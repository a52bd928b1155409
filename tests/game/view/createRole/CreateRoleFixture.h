#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "Fingers.h"
#include "RuntimeTest.h"
#include "TestGateway.h"
#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "game/core/Shell.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Settings.h"
#include "platform/display/FrameTicks.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/net/EventPump.h"
#include "platform/text/TextField.h"

/// The document class as the creation screens see it: it keeps what they asked of it.
class CreationDocument : public Sprite, public Shell {
public:
    void backToWelcome() override {}
    bool onEnterGame(const Value& data) override {
        entered.push_back(data);
        return true;
    }
    void openMain() override {}
    void showCreatRole(int type) override { roles.push_back(type); }
    void showCreatRoleNew(const Value& data) override { lists.push_back(data); }
    void setAccont(const std::string& account) override { account_ = account; }
    const std::string& accont() const override { return account_; }
    void forgetState(const std::type_info& screen) override { forgotten.push_back(&screen); }
    void showConfirmPanel() override {}

    std::vector<Value> entered;
    std::vector<int> roles;
    std::vector<Value> lists;
    std::vector<const std::type_info*> forgotten;

private:
    std::string account_ = "player";
};

/// A design-sized stage with the creation screens' document on it, the baked art, a finger, and a loopback
/// gateway that answers each command as the test says (an empty object by default).
class CreationTest : public RuntimeTest, public Fingers<CreationTest> {
    friend class Fingers<CreationTest>;

protected:
    using Received = TestGateway::Received;
    static constexpr int FRAME_MS = 33;

    CreationTest() {
        Library::current().setRoot(TAVRIN_ASSETS);
        stage->resize(640, 960);
        stage->addChild(document);
        Kelvo::init(*document, {}, {}, false, false);
        Config::setConfig("gateway", gateway.url());
        Config::internal().secretKey = "example-only";
        Config::internal().consumerKey = "example-client";
        // A refusal without its table row is shown by its code.
        Debug::setDebug(true);
    }

    /// Frames as the window runs them: the clock moves, then the tick.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            step(FRAME_MS);
            FrameTicks::send();
        }
    }
    /// Lets real requests and replies go until `done`.
    void pumpUntil(const std::function<bool()>& done) { EXPECT_TRUE(EventPump::runUntil(done, 5000)); }

    /// The data of the commands of that name the gateway got, in order.
    std::vector<Value> sent(const std::string& command) {
        std::vector<Value> found;
        for (const Received& r : gateway.received())
            if (r.envelope["command"] == Value(command)) found.push_back(r.envelope["data"]);
        return found;
    }

    /// The toasts' texts, without their padding.
    std::vector<std::string> toasts() const {
        std::vector<std::string> found;
        for (const auto& child : document->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "info") {
                std::string text = clip->part<TextField>("text")->text();
                std::size_t first = text.find_first_not_of(' ');
                found.push_back(
                    first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1));
            }
        return found;
    }

    /// A picture of the stage for a person to look at, written only when TAVRIN_SHOTS names a folder.
    void shot(const std::string& name) {
        auto folder = Settings::get("TAVRIN_SHOTS");
        if (!folder) return;
        auto surface = make<OffscreenSurface>(1, 0xff000000);
        surface->present(*stage);
        EXPECT_TRUE(surface->save(*folder + "/" + name + ".png"));
    }

    Ref<Stage> stage = make<Stage>();
    Ref<CreationDocument> document = make<CreationDocument>();
    TestGateway gateway;
};
