#pragma once

#include <string>

#include "game/manager/ConfigStore.h"

/// A table cache that keeps nothing, so that a test's tables are always the ones it serves and never those a
/// run before left on the disk under the same versions.
class NoConfigCache : public ConfigStore {
public:
    Value readVersions() override { return {}; }
    Ref<ConfigTable> readTable(const std::string&) override { return {}; }
    void write(const Value&, const Tables&) override {}
};
