#include "ServerManager.h"

#include <cmath>
#include <utility>

#include "CommandFailure.h"
#include "ReplyReader.h"
#include "framework/core/Config.h"
#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"
#include "game/data/Role/UpdateData.h"
#include "platform/core/Runtime.h"

namespace {

// Each entry is heard by the manager alone; the connector stops talking to the gateway.
template <class Entries>
void stopAll(Entries& entries, const Object* manager) {
    for (auto& [connector, entry] : std::exchange(entries, {})) {
        entry.connector->offAll(manager);
        entry.connector->abort();
    }
}

}  // namespace

ServerManager& ServerManager::inst() { return Runtime::current().single<ServerManager>(); }

Ref<JsonConnector> ServerManager::callServer(const std::string& command, Value args, Reply success, Reply error,
                                             int type) {
    if (args.isNone()) args = Value::object();
    args.set("packetId", ++pktId_);
    auto connector = make<JsonConnector>(command, args);
    connector->on(Connector::CLOSE, this, &ServerManager::onClose);
    connector->setEventType(type);
    if (type == UNSIGNED_TYPE) connector->setNeedAuth(false);
    // Heard even without a success callback, so that the request's entry ends with it.
    connector->on(TaskEvent::TASK_COMPLETE, this, &ServerManager::onComplete);
    connector->on(TaskEvent::TASK_ERROR, this, &ServerManager::onError);
    pending_[connector.get()] = {connector, std::move(success), std::move(error)};
    connector->execute();
    return connector;
}

ServerManager::Pending ServerManager::take(const Connector& connector) {
    auto found = pending_.find(&connector);
    if (found == pending_.end()) return {};
    Pending entry = std::move(found->second);
    pending_.erase(found);
    return entry;
}

void ServerManager::onComplete(TaskEvent& e) {
    auto& connector = static_cast<Connector&>(e.task());
    connector.offAll(this);
    Pending entry = take(connector);
    ReplyReader::deliver(entry.success, connector.data());
}

// The error callback, when there is one, runs before the toast.
void ServerManager::onError(TaskEvent& e) {
    auto& connector = static_cast<Connector&>(e.task());
    connector.offAll(this);
    Pending entry = take(connector);
    entry.error(connector.data());
    if (connector.data().isNone())
        CommandFailure::toast(CONNECT_FAILED);
    else
        CommandFailure::toastCode(connector.data());
}

// The gateway turned the request away: it ends with no callback and no toast.
void ServerManager::onClose(Event& e) {
    auto& connector = static_cast<Connector&>(*e.target());
    connector.offAll(this);
    take(connector);
    if (&connector == loginStep_) onLoginFailed({});
}

void ServerManager::requestData(const std::string& table, FileConnector::RecordMaker dataType, TableReply success,
                                TableReply error) {
    auto connector = make<FileConnector>("CFG_FILE", Value{{"cfgFileName", table}}, std::move(dataType));
    connector->setEventType(UNSIGNED_TYPE);
    connector->setNeedAuth(false);
    connector->on(TaskEvent::TASK_COMPLETE, this, &ServerManager::onTable);
    connector->on(TaskEvent::TASK_ERROR, this, &ServerManager::onTableError);
    tables_[connector.get()] = {connector, std::move(success), std::move(error)};
    connector->execute();
}

ServerManager::PendingTable ServerManager::takeTable(const Connector& connector) {
    auto found = tables_.find(&connector);
    if (found == tables_.end()) return {};
    PendingTable entry = std::move(found->second);
    tables_.erase(found);
    return entry;
}

void ServerManager::onTable(TaskEvent& e) {
    auto& connector = static_cast<FileConnector&>(e.task());
    connector.offAll(this);
    takeTable(connector).success(connector.fileName(), connector.data());
}

void ServerManager::onTableError(TaskEvent& e) {
    auto& connector = static_cast<FileConnector&>(e.task());
    connector.offAll(this);
    takeTable(connector).error(connector.fileName(), connector.data());
}

// Starts with no token, so that nothing of this login goes out under the account signed in before.
void ServerManager::login(Value args) {
    Debug::info("Login:{0}", this, args);
    Config::internal().token.clear();
    loginData_ = args.isNone() ? Value{{"account", Config::getConfig("account")}} : std::move(args);
    loginStep_ = callServer("TIME_STAMP", {}, {this, &ServerManager::onTimeStamp},
                            {this, &ServerManager::onLoginFailed}, UNSIGNED_TYPE)
                     .get();
}

// Every signature carries the server's time, and the world poll's clock starts from it: a time stamp without a
// time is refused, and the login ends with it.
void ServerManager::onTimeStamp(const Value& reply) {
    const Value& time = reply["time"];
    if (!time.isNumber() || !std::isfinite(time.toNumber())) {
        onLoginFailed({});
        ReplyReader::refuse("the server's time", "is no finite number");
    }
    Config::setSystemTime(time.toNumber());
    UpdateData::inst().setTime(time.toNumber());
    loginStep_ =
        callServer("", loginData_, {this, &ServerManager::onLogin}, {this, &ServerManager::onLoginFailed}, LOGIN_TYPE)
            .get();
}

void ServerManager::onLogin(const Value& reply) {
    loginStep_ = nullptr;
    Debug::info("Login Success.");
    Config::internal().token = reply["token"].toText();
    dispatch(LOGIN_SUCCESS);
}

// The toast of the failure, when there is one, follows.
void ServerManager::onLoginFailed(const Value&) {
    loginStep_ = nullptr;
    dispatch(LOGIN_FAILED);
}

bool ServerManager::isValid() const { return Config::systemTime() < expiredTime_; }

void ServerManager::dropAll() {
    stopAll(pending_, this);
    stopAll(tables_, this);
    loginStep_ = nullptr;
    loginData_ = Value();
}
