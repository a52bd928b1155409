/*
 * Holds what the connectors share: the command envelope, the Authorization value, message numbers,
 * the way a task is ended, and logging. `doExecute` builds the envelope that a subclass then
 * sends, and a subclass that has read its reply stores the data and calls `conclude`.
 */
#include "Connector.h"

#include <limits>

#include "RequestSignature.h"
#include "framework/core/Config.h"
#include "framework/utils/Debug.h"
#include "platform/core/Runtime.h"

namespace {
constexpr std::int64_t firstMessageId = 101;

class MessageCounter : public Object {
public:
    std::int64_t next = firstMessageId;
};
}  // namespace

Connector::Connector(std::string commandName, Value commandArgs)
    : commandName_(std::move(commandName)), commandArgs_(std::move(commandArgs)) {}

void Connector::doExecute() {
    Task::doExecute();
    // Built at each run, so an event type set before the task starts is the one that is sent.
    params_ = Value{{"eventType", eventType_}, {"command", commandName_}, {"data", commandArgs_}};
}

std::string Connector::generateHeader(std::string_view body) {
    return RequestSignature::header(RequestSignature::current(), Config::internal().secretKey, body);
}

std::int64_t Connector::messageId() {
    auto& counter = Runtime::current().single<MessageCounter>();
    std::int64_t id = counter.next;
    // Starts again at 101 after the largest value, because adding one to it would overflow a
    // signed integer.
    counter.next = id == std::numeric_limits<std::int64_t>::max() ? firstMessageId : id + 1;
    return id;
}

void Connector::conclude(bool success) {
    try {
        if (success)
            notifyComplete(*this);
        else
            notifyError(*this);
    } catch (const std::exception& e) {
        // Reached when a listener threw during the notification above; a completed exchange then
        // ends as an error.
        log(Value(e.what()));
        Runtime::current().fault(commandName() + ": " + e.what());
        notifyError(*this);
    }
}

void Connector::log(const Value& value, std::string_view operation) {
    if (commandName_.empty()) return;
    std::string message(operation);
    message += operation == "send" ? " {0} to {1}" : " {0} from {1}";
    Debug::info(message, this, value, commandName_);
}
