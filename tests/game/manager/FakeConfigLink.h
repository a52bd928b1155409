/*
 * Stands in for the gateway by storing the callbacks of each request, so that a test decides when,
 * in what order and how it is answered.
 */
#pragma once

#include <string>
#include <vector>

#include "game/manager/ConfigLink.h"

/// The gateway as the load sees it: requests are held until the test answers them.
class FakeLink final : public ConfigLink {
public:
    void askVersions(Callback<const Value&> done, Failed failed) override {
        versions.push_back({std::move(done), std::move(failed)});
    }
    void fetchTable(const std::string& name, Callback<const std::string&, const Value&> done, Failed failed) override {
        tables.push_back({name, std::move(done), std::move(failed)});
    }
    void showWait() override { ++waits; }
    void removeWait() override { ++removed; }
    void showFailure() override { ++failures; }

    struct Versions {
        Callback<const Value&> done;
        // Called with true when the user has already been told of the failure.
        Failed failed;
    };
    struct Table {
        std::string name;
        Callback<const std::string&, const Value&> done;
        Failed failed;
    };
    // Answered requests stay in the list, so positions hold across loads and late replies can be
    // played.
    std::vector<Versions> versions;
    std::vector<Table> tables;
    int waits = 0, removed = 0, failures = 0;
};
