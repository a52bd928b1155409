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

    std::vector<Call> calls;
    std::vector<Box> boxes;
    std::vector<int> levelUps;
    int guildListsClosed = 0;
};

/// The configuration gateway, answering one load with the tables a test gives.
class TableLink : public ConfigLink {
public:
    void askVersions(Callback<const Value&> done, Failed) override { versions = std::move(done); }
    void fetchTable(const std::string& name, Callback<const std::string&, const Value&> done, Failed) override {
        fetches.emplace_back(name, std::move(done));
    }
    void showWait() override {}
    void removeWait() override {}
    void showFailure() override {}

    Callback<const Value&> versions;
    std::vector<std::pair<std::string, Callback<const std::string&, const Value&>>> fetches;
};

/// Counts the announcements of one record, keeping their data.
class Announcements : public Object {
public:
    void onChange(UpdateChangeEvent& e) { seen.push_back(e.data); }
    std::vector<Value> seen;
};

/// The document with toasts, the player's records, links the test answers, and small tables on request.
class PlayerFixture : public DocumentFixture {
protected:
    PlayerFixture() { RoleLinks::install(links); }

    /// Loads exactly these tables, as the gateway would serve them: {{"cfg_job", rows}, …}.
    void tables(const std::vector<std::pair<std::string, Value>>& rows) {
        auto link = make<TableLink>();
        ConfigManager::inst().useLink(link);
        ConfigManager::inst().getConfig();
        Value md5s = Value::object();
        for (const auto& [name, list] : rows) md5s.set(name, name);
        link->versions(Value::object({{"fileMd5List", md5s}}));
        for (auto& [name, done] : link->fetches)
            for (const auto& [wanted, list] : rows)
                if (wanted == name) done(name, list);
    }

    /// The texts of the toasts on screen, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> found;
        for (const auto& child : app->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "info")
                found.push_back(clip->part<TextField>("text")->text());
        return found;
    }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
};
