#include "CheckServerManager.h"

#include <stdexcept>

#include "CommandFailure.h"
#include "EnergyManager.h"
#include "ReplyReader.h"
#include "framework/core/Config.h"
#include "framework/tasks/TaskEvent.h"
#include "game/view/compement/WaitDataPanel.h"
#include "platform/core/Runtime.h"

namespace {
constexpr int unsignedType = 3;

std::int64_t now() { return static_cast<std::int64_t>(Config::systemTime()); }
}  // namespace

CheckServerManager& CheckServerManager::inst() { return Runtime::current().single<CheckServerManager>(); }

CheckServerManager::CheckServerManager() {
    if (Runtime::current().hasSingle<CheckServerManager>()) throw std::logic_error("CheckServerManager has instance");
    EnergyManager::instance().addLoop(this, &CheckServerManager::logic);
}

void CheckServerManager::callServer(const std::string& command, Value args, Reply success, Reply error, int type,
                                    bool showWait) {
    if (!success && !error) {
        trace(command + "包无需返回校验");
        return;
    }
    open({.command = command,
          .args = std::move(args),
          .success = std::move(success),
          .error = std::move(error),
          .type = type},
         showWait);
}

void CheckServerManager::callServerOrFail(const std::string& command, Value args, Reply success, Reply failed) {
    open({.command = command, .args = std::move(args), .success = std::move(success), .failed = std::move(failed)},
         true);
}

void CheckServerManager::open(Entry entry, bool showWait) {
    if (entry.args.isNone()) entry.args = Value::object();
    entry.args.set("packetId", ++pktId_);
    entry.sendTime = now();
    send(std::move(entry));
    if (showWait) WaitDataPanel::instance().showAlert();
}

void CheckServerManager::send(Entry entry) {
    auto connector = make<JsonConnector>(entry.command, entry.args);
    connector->on(Connector::CLOSE, this, &CheckServerManager::onClose);
    connector->setEventType(entry.type);
    if (entry.type == unsignedType) connector->setNeedAuth(false);
    // Heard even without a success callback: an answered request must not be sent again.
    connector->on(TaskEvent::TASK_COMPLETE, this, &CheckServerManager::onComplete);
    connector->on(TaskEvent::TASK_ERROR, this, &CheckServerManager::onError);
    entry.connector = connector;
    waitPacket_[connector.get()] = std::move(entry);
    flights_.push_back(connector);
    connector->execute();
}

void CheckServerManager::onComplete(TaskEvent& e) {
    auto& connector = static_cast<Connector&>(e.task());
    connector.offAll(this);
    removePacket(connector, connector.data(), true);
}

void CheckServerManager::onError(TaskEvent& e) {
    auto& connector = static_cast<Connector&>(e.task());
    connector.offAll(this);
    removePacket(connector, connector.data(), false);
    if (connector.data().isNone())
        trace("连接不到服务器");
    else
        CommandFailure::toastCode(connector.data());
}

// The gateway turned this send away; the request stays open and goes again at its time.
void CheckServerManager::onClose(Event& e) { static_cast<Connector&>(*e.target()).offAll(this); }

void CheckServerManager::removePacket(const Connector& connector, const Value& value, bool success) {
    WaitDataPanel::instance().removeAlert();
    auto found = waitPacket_.find(&connector);
    if (found == waitPacket_.end()) return;
    const Entry& entry = found->second;
    bool record = value.isObject() || value.isList();
    bool deliverable = record && accepts(entry, value);
    if (!deliverable && (!success || !record)) {
        // A refusal carries its code; whatever else came is of no use to the caller.
        Reply failed = entry.failed;
        waitPacket_.erase(found);
        failed(success ? Value() : value);
        return;
    }
    // Copied: the callback may send, or drop everything.
    Reply answer = deliverable ? (success ? entry.success : entry.error) : Reply{};
    // The entry goes only once the callback has returned, so a callback that fails leaves it to be sent again. A
    // reply the callback refuses came to nothing: a request with a failure hook leaves the telling to it.
    Reply failed = entry.failed;
    bool taken = ReplyReader::deliver(answer, value, !failed);
    waitPacket_.erase(&connector);
    if (!taken) failed(Value());
}

// A reply counts under the packet id of the request it answers, and only when that id is newer than the last one
// delivered for the command. A reply naming another id answers no request of this one: it is refused and its id is
// not remembered, so that a stray id cannot hold back the command's later replies. A reply without one passes.
bool CheckServerManager::accepts(const Entry& entry, const Value& value) {
    const Value& echoed = value["packetId"];
    if (echoed.isNone()) {
        doedPacket_[entry.command] = 0;
        return true;
    }
    std::int32_t id = entry.args["packetId"].toInt();
    if (echoed.toNumber() != id) return false;
    auto last = doedPacket_.find(entry.command);
    if (last != doedPacket_.end() && last->second >= id) return false;
    doedPacket_[entry.command] = id;
    return true;
}

void CheckServerManager::logic() {
    std::int64_t time = now();
    std::vector<const Connector*> due;
    for (const auto& [connector, entry] : waitPacket_)
        if (time - entry.sendTime >= RESEND_MS) due.push_back(connector);
    for (const Connector* connector : due) {
        auto found = waitPacket_.find(connector);
        if (found == waitPacket_.end()) continue;
        Entry entry = std::move(found->second);
        waitPacket_.erase(found);
        if (entry.sends >= MAX_SENDS) {
            WaitDataPanel::instance().removeAlert();
            entry.failed(Value());
            continue;
        }
        // The earlier send is stopped: its answer would find no entry and deliver nothing, and while it waited it
        // would hold one of the few connections to the gateway that every other command needs as well.
        entry.connector->offAll(this);
        entry.connector->abort();
        entry.sendTime = time;
        ++entry.sends;
        send(std::move(entry));
    }
    std::erase_if(flights_, [](const Weak<JsonConnector>& c) { return !c.alive(); });
}

void CheckServerManager::dropAll() {
    for (const auto& flight : flights_)
        if (Ref<JsonConnector> connector = flight.lock()) {
            connector->offAll(this);
            connector->abort();
        }
    flights_.clear();
    waitPacket_.clear();
    WaitDataPanel::instance().removeAlert();
}
