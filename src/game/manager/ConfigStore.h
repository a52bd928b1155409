#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ConfigTable.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// Where the tables of the last start-up are kept between runs: the version map (table name → MD5 text, in the
/// order first listed) and every table of it.
class ConfigStore : public Object {
public:
    using Tables = std::vector<std::pair<std::string, Ref<ConfigTable>>>;

    /// The version map, or absent when there is none that can be read.
    virtual Value readVersions() = 0;
    /// The kept table of that name, or empty when it cannot be read.
    virtual Ref<ConfigTable> readTable(const std::string& name) = 0;
    /// Replaces what is kept; `tables` follow the version map, with an empty table where none is held.
    virtual void write(const Value& versions, const Tables& tables) = 0;
    /// Whether a write is still under way.
    virtual bool saving() const { return false; }
};

/// Keeps nothing: every table is downloaded at every start-up.
class NoConfigStore final : public ConfigStore {
public:
    Value readVersions() override { return {}; }
    Ref<ConfigTable> readTable(const std::string&) override { return {}; }
    void write(const Value&, const Tables&) override {}
};
