#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/tasks/Task.h"
#include "platform/core/Value.h"

/// One exchange with the gateway: a task that sends a command with its arguments and ends with the command's
/// result in `data()`. A connector is used for one send; the request managers make a new one for each.
class Connector : public Task {
public:
    /// Sent when the gateway answers a command with HTTP status 403.
    static constexpr const char* CLOSE = "close";
    static constexpr int defaultEventType = 2;

    const std::string& commandName() const { return commandName_; }
    const Value& commandArgs() const { return commandArgs_; }
    /// The reply's data on success, the reply's code on a refused command, else none.
    const Value& data() const { return data_; }

    /// 1 the login command, 2 a signed game command, 3 an unsigned request.
    int eventType() const { return eventType_; }
    void setEventType(int type) { eventType_ = type; }
    /// Off: the request goes without an Authorization header.
    bool needAuth() const { return needAuth_; }
    void setNeedAuth(bool on) { needAuth_ = on; }

    /// The Authorization value for a request whose body is `body`, signed now.
    static std::string generateHeader(std::string_view body);
    /// A running message number from 101; nothing in the game reads it.
    static std::int64_t messageId();

    /// Writes "send {0} to {1}" or "<operation> {0} from {1}"; the login command is never logged. The logger masks
    /// the secrets in the value, so a log never holds a token or a gift code.
    void log(const Value& value, std::string_view operation = "receive");

protected:
    Connector(std::string commandName, Value commandArgs);

    /// Builds the envelope: {eventType, command, data}.
    void doExecute() override;

    const Value& params() const { return params_; }
    void setData(Value data) { data_ = std::move(data); }
    /// Tells the listeners how the task ended. A listener that throws is logged and counted as a fault of the game,
    /// and the task fails in its place; the connectors call it only for replies they could read.
    void conclude(bool success);

private:
    std::string commandName_;
    Value commandArgs_;
    Value params_;
    Value data_;
    int eventType_ = defaultEventType;
    bool needAuth_ = true;
};
