#include "JsonConnector.h"

#include <stdexcept>

#include "framework/utils/ObjectUtil.h"
#include "platform/core/Runtime.h"

void JsonConnector::onHttpStatus(int status) {
    if (status == forbiddenStatus) dispatch(CLOSE);
}

// A reply that cannot be read fails the task. A listener that fails after the task has ended is logged here and
// counted as a fault of the game; the outcome it was told of stands.
void JsonConnector::onCompleteHandler(const std::string& bytes) {
    Value reply;
    try {
        reply = decode(bytes);
    } catch (const std::exception& e) {
        log(Value(e.what()));
        notifyError(*this);
        return;
    }
    try {
        deliver(reply);
    } catch (const std::exception& e) {
        log(Value(e.what()));
        Runtime::current().fault(commandName() + ": " + e.what());
        notifyError(*this);
    }
}

Value JsonConnector::decode(const std::string& bytes) {
    Value reply = ObjectUtil::JSONParse(inflate(bytes));
    if (!reply.isObject()) throw std::runtime_error("the reply is not an object");
    return reply;
}

void JsonConnector::deliver(const Value& reply) {
    // The gateway writes the code as a number or as text.
    const Value& code = reply["code"];
    if (code.toNumber() == successCode) {
        setData(reply["data"]);
        notifyComplete(*this);
    } else {
        setData(code);
        notifyError(*this);
    }
    log(data());
}
