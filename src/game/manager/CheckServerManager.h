#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/net/connector/JsonConnector.h"
#include "platform/core/Callback.h"

class Event;
class TaskEvent;

/// Sends every command of the running game. While a request is open the wait indicator blocks input; a request
/// that gets no answer, or an HTTP 403, is sent again with the same packet id 5 s after its latest send, six sends
/// in all; and a reply reaches its callback only when it carries the packet id of the request it answers and that id
/// is newer than the last one delivered for its command. Refusals show their red toast; a request that gets no usable
/// reply ends silently.
class CheckServerManager : public Object {
public:
    using Reply = Callback<const Value&>;

    static CheckServerManager& inst();

    /// Made by `inst` only: a second one fails. Registers the resend check with the one-second loop.
    CheckServerManager();

    /// Sends one command, unless it has neither callback. Only a reply object or list reaches the success callback;
    /// the error callback is kept but, as refusals carry a code and failures nothing, never runs.
    void callServer(const std::string& command, Value args = {}, Reply success = {}, Reply error = {}, int type = 2,
                    bool showWait = true);
    /// Sends as `callServer` does, and tells `failed` when the request ends without reaching `success`: refused
    /// (with the code, whose toast has been shown), or with no usable answer (absent, and nothing has been shown):
    /// unreadable, no record, refused by the success callback's reader, or none after its last send. A repeat of an
    /// answer already delivered is no failure.
    void callServerOrFail(const std::string& command, Value args, Reply success, Reply failed);
    /// The resend check, once a second.
    void logic();
    /// Ends the entry of a connector: the indicator goes, and a callback runs when the value may be delivered.
    void removePacket(const Connector& connector, const Value& value, bool success);
    /// Forgets every open request, and stops hearing those in flight (back at the login screen, before another
    /// account signs in).
    void dropAll();

    /// Requests waiting for their answer.
    std::size_t waiting() const { return waitPacket_.size(); }

    static constexpr std::int64_t RESEND_MS = 5000;
    static constexpr int MAX_SENDS = 6;

private:
    struct Entry {
        std::string command;
        Value args;
        Reply success;
        Reply error;
        Reply failed;
        int type = 2;
        std::int64_t sendTime = 0;
        int sends = 1;
        Ref<JsonConnector> connector;
    };

    void open(Entry entry, bool showWait);
    void send(Entry entry);
    bool accepts(const Entry& entry, const Value& value);
    void onComplete(TaskEvent& e);
    void onError(TaskEvent& e);
    void onClose(Event& e);

    int pktId_ = 0;
    std::map<const Connector*, Entry> waitPacket_;
    std::map<std::string, std::int32_t> doedPacket_;
    // Every connector sent and maybe still in flight, also those whose request was sent again since.
    std::vector<Weak<JsonConnector>> flights_;
};
