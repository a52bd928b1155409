#include "JsonConnector.h"

#include <stdexcept>

#include "framework/utils/ObjectUtil.h"

void JsonConnector::onHttpStatus(int status) {
    if (status == forbiddenStatus) dispatch(CLOSE);
}

// A listener that fails after the task has ended is logged here; the outcome it was told of stands.
void JsonConnector::onCompleteHandler(const std::string& bytes) {
    try {
        deliver(bytes);
    } catch (const std::exception& e) {
        log(Value(e.what()));
        notifyError(*this);
    }
}

void JsonConnector::deliver(const std::string& bytes) {
    Value reply = ObjectUtil::JSONParse(inflate(bytes));
    if (!reply.isObject()) throw std::runtime_error("the reply is not an object");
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
