#pragma once

#include <string>
#include <vector>

#include "OperatorSdk.h"

/// Plays the operator on a machine without one: it signs in the account the app was started for (`--account`,
/// "player" by default), answers on a later turn as the real one would, switches account or lets the login expire
/// when told to, and keeps every payment it was asked for.
class StandInSdk : public OperatorSdk {
public:
    StandInSdk();

    Value call(const std::string& function, const Value::List& args) override;

    /// The player switched to another account in the SDK's floating window.
    void switchAccount(const std::string& account);
    /// The operator ended the login.
    void expire();

    const std::vector<Value::List>& payments() const { return payments_; }
    const std::vector<std::string>& calls() const { return calls_; }

    // Result codes.
    static constexpr int OK = 0;
    static constexpr int PAY_SUBMITTED = -32;

private:
    void answerLater(std::string code, int level);
    std::string token() const { return "stand-in:" + account_; }

    std::string account_;
    bool loggedIn_ = false;
    std::vector<Value::List> payments_;
    std::vector<std::string> calls_;
};
