#include "GatewayConfigLink.h"

#include "CommandFailure.h"
#include "ServerManager.h"
#include "game/view/compement/WaitDataPanel.h"

namespace {
// One version request: its answer, its refusal, and the gateway turning it away, which `ServerManager` ends
// without a word. The load must end all the same, and tell the player, as nobody else did.
class VersionsAsk : public Object {
public:
    VersionsAsk(Callback<const Value&> done, ConfigLink::Failed failed)
        : done_(std::move(done)), failed_(std::move(failed)) {}

    void send() {
        Ref<JsonConnector> connector =
            ServerManager::inst().callServer("DATA_VERSION", {}, {this, &VersionsAsk::answered},
                                             {this, &VersionsAsk::refused}, ServerManager::UNSIGNED_TYPE);
        // Ahead of the manager, which lets go of this request when it hears the gateway turn it away.
        connector->on(Connector::CLOSE, this, &VersionsAsk::turnedAway, 1);
        connector_ = connector;
    }

private:
    void answered(const Value& data) { finish().first(data); }
    // `ServerManager` has shown its toast for a refusal or a missing answer.
    void refused(const Value&) { finish().second(true); }
    void turnedAway() { finish().second(false); }

    std::pair<Callback<const Value&>, ConfigLink::Failed> finish() {
        if (connector_) connector_->offAll(this);
        connector_.reset();
        return {std::exchange(done_, {}), std::exchange(failed_, {})};
    }

    Callback<const Value&> done_;
    ConfigLink::Failed failed_;
    Ref<JsonConnector> connector_;
};

// A table that does not come is told by the load itself, once.
class TableAsk : public Object {
public:
    explicit TableAsk(ConfigLink::Failed failed) : failed_(std::move(failed)) {}
    void failed(const std::string&, const Value&) { std::exchange(failed_, {})(false); }

private:
    ConfigLink::Failed failed_;
};
}  // namespace

void GatewayConfigLink::askVersions(Callback<const Value&> done, Failed failed) {
    make<VersionsAsk>(std::move(done), std::move(failed))->send();
}

void GatewayConfigLink::fetchTable(const std::string& name, Callback<const std::string&, const Value&> done,
                                   Failed failed) {
    auto ask = make<TableAsk>(std::move(failed));
    ServerManager::inst().requestData(name, {}, std::move(done), {ask.get(), &TableAsk::failed});
}

void GatewayConfigLink::showWait() { WaitDataPanel::instance().show(); }

void GatewayConfigLink::removeWait() { WaitDataPanel::instance().removeAlert(); }

void GatewayConfigLink::showFailure() { CommandFailure::toast(ServerManager::CONNECT_FAILED); }
