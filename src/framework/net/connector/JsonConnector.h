#pragma once

#include "RESTConnector.h"

/// Carries a command: the reply is a compressed JSON object {code, data}. Code 200 completes the task with the
/// data; any other code fails it with the code.
class JsonConnector : public RESTConnector {
public:
    static constexpr int successCode = 200;
    static constexpr int forbiddenStatus = 403;

    explicit JsonConnector(std::string commandName, Value commandArgs = {})
        : RESTConnector(std::move(commandName), std::move(commandArgs)) {}

protected:
    void onHttpStatus(int status) override;
    void onCompleteHandler(const std::string& bytes) override;

private:
    /// The reply as a JSON object; throws for bytes that are not one.
    Value decode(const std::string& bytes);
};
