#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class ConfigManager;

/// One table load of `ConfigManager`, from DATA_VERSION to the last table. It answers the gateway's replies and
/// drops them once a newer load has started or this one has ended, so a late reply never reaches the next load;
/// only a table that arrives after its load failed is still kept, so that the next load need not fetch it again.
class ConfigLoad : public Object {
public:
    ConfigLoad(ConfigManager& manager, int generation);

    void start();

    void onVersions(const Value& reply);
    void onVersionsFailed(bool told);
    void onTable(const std::string& name, const Value& rows);
    void onTableFailed(bool told);

private:
    /// The manager while this is its load and the load goes on; null otherwise.
    ConfigManager* live() const;
    /// The manager while no newer load has started, whether or not this one has ended.
    ConfigManager* latest() const;
    void fetch(const std::vector<std::string>& names);
    void complete();
    /// Ends the load without "complete": the indicator goes and the player is told once.
    void fail(bool told);

    Weak<ConfigManager> manager_;
    int generation_;
    int remoteCount_ = 0;
    bool ended_ = false;
};
