#pragma once

#include "ConfigLink.h"

/// The tables' road to the gateway: DATA_VERSION and CFG_FILE through `ServerManager`, under the wait indicator.
class GatewayConfigLink : public ConfigLink {
public:
    void askVersions(Callback<const Value&> done, Failed failed) override;
    void fetchTable(const std::string& name, Callback<const std::string&, const Value&> done, Failed failed) override;
    void showWait() override;
    void removeWait() override;
    void showFailure() override;
};
