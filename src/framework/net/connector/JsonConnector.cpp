#include "JsonConnector.h"

#include <stdexcept>

#include "framework/utils/ObjectUtil.h"

void JsonConnector::onHttpStatus(int status) {
    if (status == forbiddenStatus) dispatch(CLOSE);
}

// A reply that cannot be read fails the task; a code other than 200 fails it with the code.
void JsonConnector::onCompleteHandler(const std::string& bytes) {
    Value reply;
    try {
        reply = decode(bytes);
    } catch (const std::exception& e) {
        log(Value(e.what()));
        notifyError(*this);
        return;
    }
    // The gateway writes the code as a number or as text.
    const bool success = reply["code"].toNumber() == successCode;
    setData(success ? reply["data"] : reply["code"]);
    log(data());
    conclude(success);
}

Value JsonConnector::decode(const std::string& bytes) {
    Value reply = ObjectUtil::JSONParse(inflate(bytes));
    if (!reply.isObject()) throw std::runtime_error("the reply is not an object");
    return reply;
}
