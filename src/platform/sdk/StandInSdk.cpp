/*
 * Functions are called by name through one method, which records the name, updates the login or
 * payment state and returns a value or queues an answer. The answers, along with the account
 * switch and the expiry, go out as status events through the runtime's clock. The login flag
 * decides what the account and token queries return.
 */
#include "StandInSdk.h"

#include "../app/LaunchOptions.h"
#include "../core/Runtime.h"
#include "../time/Clock.h"

namespace {
constexpr const char* DEFAULT_ACCOUNT = "player";

// Holds the runtime's SDK; the stand-in until another is put in.
class SdkSlot : public Object {
public:
    Ref<OperatorSdk> sdk = make<StandInSdk>();
};
}  // namespace

OperatorSdk& OperatorSdk::current() { return *Runtime::current().single<SdkSlot>().sdk; }

StandInSdk::StandInSdk() {
    const std::string& given = LaunchOptions::current().parameters()["account"].text();
    account_ = given.empty() ? DEFAULT_ACCOUNT : given;
}

Value StandInSdk::call(const std::string& function, const Value::List& args) {
    calls_.push_back(function);
    if (function == "sdk_function_init") {
        answerLater("SDK_FUNCTION_INIT_RESULT", OK);
    } else if (function == "sdk_function_login") {
        loggedIn_ = true;
        answerLater("SDK_FUNCTION_LOGIN_RESULT", OK);
    } else if (function == "sdk_function_getloginuid") {
        // Signed out, the caller gets empty text, although `account_` still holds the name for the
        // next login.
        return loggedIn_ ? Value(account_) : Value("");
    } else if (function == "sdk_function_getloginaccesstoken") {
        return loggedIn_ ? Value(token()) : Value("");
    } else if (function == "sdk_function_islogin") {
        return loggedIn_;
    } else if (function == "sdk_function_loginout") {
        loggedIn_ = false;
    } else if (function == "sdk_function_pay") {
        payments_.push_back(args);
        answerLater("SDK_FUNCTION_PAY_RESULT", PAY_SUBMITTED);
    } else if (function == "sdk_function_showadpage") {
        answerLater("SDK_FUNCTION_ADPAGE_RESULT", OK);
    }
    // A name that matches no branch also ends here: it is kept in `calls_` but gets no event.
    return {};
}

void StandInSdk::switchAccount(const std::string& account) {
    account_ = account;
    // The state changes before the event is queued, so a listener that asks for the account
    // already gets the new one.
    loggedIn_ = true;
    answerLater("SDK_FUNCTION_CHANGEACCOUNT_RESULT", OK);
}

void StandInSdk::expire() {
    loggedIn_ = false;
    answerLater("SDK_FUNCTION_SESSIONINVALID_RESULT", OK);
}

// The operator answers on a turn of its own, never inside the call.
void StandInSdk::answerLater(std::string code, int level) {
    // The strong reference keeps the SDK alive until the queued answer has been dispatched.
    Ref<StandInSdk> self(this);
    Runtime::current().clock().after(
        0, [self, code = std::move(code), level] { self->dispatch(SdkStatusEvent(code, std::to_string(level))); });
}
