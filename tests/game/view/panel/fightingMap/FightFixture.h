#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../../../manager/GatewayFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/view/Main.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "game/view/panel/fightingMap/FtUnit.h"
#include "platform/time/Delay.h"

/// A battle unit that shows nothing and is ready a moment after it is asked for an animation.
class ReadyAtOnce : public FtUnit {
public:
    void setSourcedata(const std::string&) override {}
    void load(std::int32_t, const std::string&) override { Delay::call(0, this, &ReadyAtOnce::ready); }
    void gotoPlay(std::int32_t action) override { action_ = action; }
    std::int32_t currentAction() const override { return action_; }
    void draw() override {}
    void stop() override {}
    bool canSend() const override { return true; }
    void dispose() override {}
    void setInformationHp(std::int32_t hp) override { currHp = hp; }
    void setLevel(std::int32_t) override {}
    void addBuffIcon(const std::vector<std::int32_t>&) override {}
    void concealHp() override {}
    void hideHead() override {}

private:
    void ready() { dispatch(LOADED); }
    std::int32_t action_ = 0;
};

/// Battles on the world map against a gateway that answers each command as the test says, with units that are
/// ready at once. The player is role 77, the hero of job 1001.
class FightFixture : public GatewayFixture {
protected:
    static constexpr std::int32_t ROLE = 77;

    FightFixture() {
        FtUnit::maker() = [](bool) -> Ref<FtUnit> { return make<ReadyAtOnce>(); };
        RoleData::inst().roleId = ROLE;
        RoleData::inst().sex = 1;
        HeroDataNew::inst().job = 1001;
        gateway.answer([this](const TestGateway::Received& r) { return answerOf(r); });
        app->addChild(main);
    }
    void TearDown() override {
        turn([] { FightingManager::inst().closeFighting(); });
        GatewayFixture::TearDown();
    }

    /// The player's figure on side 1 against one monster on side 2.
    static Value actors(int power = 0) {
        return Value::list({Value::object({{"n", "我"},
                                           {"hp", 100},
                                           {"side", 1},
                                           {"pos", 1},
                                           {"rId", ROLE},
                                           {"uId", 1},
                                           {"ut", 1},
                                           {"j", 1001},
                                           {"sex", 1},
                                           {"level", 10},
                                           {"spd", 1},
                                           {"power", power}}),
                            Value::object({{"n", "山魈"},
                                           {"hp", 80},
                                           {"side", 2},
                                           {"pos", 1},
                                           {"rId", 5001},
                                           {"uId", 2},
                                           {"ut", 2},
                                           {"j", 0},
                                           {"sex", 0},
                                           {"level", 9},
                                           {"spd", 1.5},
                                           {"power", 0}})});
    }
    /// A computed battle without rounds, won by `winner`.
    static Value computed(int type, int winner = 1) {
        return Value::object({{"battleType", 1},
                              {"type", type},
                              {"reply", Value::object({{"brl", Value::list()},
                                                       {"brd", Value::object({{"ws", winner}})},
                                                       {"bpd", Value::object({{"bhl", actors()}})}})}});
    }
    /// A stepped battle of id 9.
    static Value stepped(int type, int power = 0) {
        return Value::object(
            {{"battleType", 2}, {"type", type}, {"bpd", Value::object({{"bId", 9}, {"bhl", actors(power)}})}});
    }

    void fight(const Value& reply, std::int32_t mission = 0) {
        turn([&] { FightingManager::inst().setFighting(reply, mission); });
        step(FRAME);
    }
    Ref<FightingPanel> panel() const { return FightingManager::inst().panel(); }

    /// What the gateway answers to a command; silent when nothing is set.
    void answer(const std::string& command, TestGateway::Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[command] = std::move(reply);
    }
    /// The commands that reached the gateway, but the world poll's, in order.
    std::vector<std::string> sent() {
        std::vector<std::string> names;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].toText() != "WORLD_INFO") names.push_back(r.envelope["command"].toText());
        return names;
    }
    Value argsOf(const std::string& command) {
        Value found;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].toText() == command) found = r.envelope["data"];
        return found;
    }
    /// Lets the requests and replies of `ms` of game time go, a small step at a time.
    void play(int ms) {
        for (int t = 0; t < ms; t += 50) {
            step(50);
            EventPump::runFor(2);
        }
    }
    void playUntil(const std::function<bool()>& done, int ms = 10000) {
        for (int t = 0; t < ms && !done(); t += 50) {
            step(50);
            EventPump::runFor(2);
        }
        EXPECT_TRUE(done());
    }

    Ref<Main> main = make<Main>();

private:
    TestGateway::Reply answerOf(const TestGateway::Received& r) {
        std::lock_guard lock(mutex_);
        std::string command = r.envelope["command"].toText();
        if (command == "WORLD_INFO") return TestGateway::ok(Value::object());
        auto found = replies_.find(command);
        if (found == replies_.end()) return TestGateway::silent();
        TestGateway::Reply reply = found->second;
        // Each reply echoes its request's packet id, as the server does.
        if (reply.json.isObject() && reply.json["data"].isObject())
            reply.json["data"].set("packetId", r.envelope["data"]["packetId"]);
        return reply;
    }

    std::mutex mutex_;
    std::map<std::string, TestGateway::Reply> replies_;
};
