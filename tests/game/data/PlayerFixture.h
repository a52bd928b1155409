#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../DocumentFixture.h"
#include "game/data/Role/RoleLinks.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/ConfigManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

/// Links that keep every command and box for the test to answer.
class FakeRoleLinks : public RoleLinks {
public:
    struct Call {
        std::string command;
        Value args;
        Callback<const Value&> done;
    };
    struct Box {
        std::string text;
        Callback<> ok;
    };

    void callServer(const std::string& command, const Value& args, Callback<const Value&> done) override {
        calls.push_back({command, args, std::move(done)});
    }
    void alert(const std::string& text, Callback<> ok) override { boxes.push_back({text, std::move(ok)}); }
    void levelUp(int level) override { levelUps.push_back(level); }
    void closeGuildList() override { ++guildListsClosed; }
    void levelUpWindow(int oldLevel, int newLevel) override { windows.push_back({oldLevel, newLevel}); }

    std::vector<Call> calls;
    std::vector<Box> boxes;
    std::vector<int> levelUps;
    std::vector<std::pair<int, int>> windows;
    int guildListsClosed = 0;
};

/// Counts the announcements of one record, keeping their data.
class Announcements : public Object {
public:
    void onChange(UpdateChangeEvent& e) { seen.push_back(e.data); }
    std::vector<Value> seen;
};

/// `n` copies of one entry, as an oversized reply lists them.
inline Value repeated(std::size_t n, const Value& entry) {
    Value list = Value::list();
    for (std::size_t i = 0; i < n; ++i) list.push(entry);
    return list;
}
/// The reply with the value under the path of keys put in place of what it held.
inline Value damaged(Value reply, const std::vector<const char*>& path, Value value) {
    Value* at = &reply;
    for (const char* key : path) at = &(*at)[key];
    *at = std::move(value);
    return reply;
}

/// The document with toasts, the player's records, links the test answers, and small tables on request.
class PlayerFixture : public DocumentFixture {
protected:
    PlayerFixture() { RoleLinks::install(links); }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
};
