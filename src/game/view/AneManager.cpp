/*
 * Runs the operator login as a chain of calls and events: `initSDK` attaches the listeners and
 * starts the SDK, and `statusHandler` answers each status event with the next step. A good init
 * result asks for the login, and a good login result has `signIn` copy the account and token into
 * `UserProfile`. An account switch or an expired session ends in `Shell::backToWelcome`. `pay` and
 * `switchRole` do nothing unless the profile carries the platform id that `initSDK` sets, so that
 * call comes first.
 */
#include "AneManager.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "framework/core/Kelvo.h"
#include "game/core/Shell.h"
#include "game/file/UserProfile.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/sdk/OperatorSdk.h"

namespace {
constexpr int PORTRAIT = 1;

// Without arguments the function still gets a list of one null, not an empty list.
Value sdk(const std::string& function, Value::List args = {Value(nullptr)}) {
    return OperatorSdk::current().call(function, args);
}

// A missing setting gives id 0, as a missing key gives an empty text.
int appId() {
    auto text = Settings::get(AneManager::APP_ID_SETTING);
    return text ? Value(*text).toInt() : 0;
}

std::string appKey() { return Settings::get(AneManager::APP_KEY_SETTING).value_or(""); }
}  // namespace

AneManager& AneManager::getInstance() { return Runtime::current().single<AneManager>(); }

void AneManager::initSDK() {
    UserProfile::inst().platformId = UserProfile::PLATFORM_ID;
    initquanloSDK();
}

void AneManager::initquanloSDK() {
    // The listeners go on before the init call, so that its result cannot arrive unheard.
    OperatorSdk::current().on(SdkStatusEvent::STATUS, this, &AneManager::statusHandler);
    if (Stage* stage = Kelvo::stage()) stage->on(ThrottleEvent::THROTTLE, this, &AneManager::pauseHandler);
    sdk("sdk_function_init", {Value(appId()), Value(appKey()), Value(true), Value(PORTRAIT)});
    sdk("sdk_function_setsuspendwindowchangeaccountlistener");
    sdk("sdk_function_setsessioninvalidlistener");
}

void AneManager::pay(int price, int rate) {
    if (UserProfile::inst().platformId != UserProfile::PLATFORM_ID) return;
    sdk("sdk_function_pay",
        {Value(createGUID()), Value(PRODUCT_NAME), Value(price), Value(rate), Value(PAY_EXTRA), Value("")});
}

void AneManager::switchRole() {
    if (UserProfile::inst().platformId != UserProfile::PLATFORM_ID) return;
    logout_clickHandler();
}

void AneManager::statusHandler(SdkStatusEvent& e) {
    // The event's level is text; 0 means success.
    bool ok = Value(e.level).toInt() == 0;
    if (e.code == "SDK_FUNCTION_INIT_RESULT") {
        if (ok) sdk("sdk_function_login");
    } else if (e.code == "SDK_FUNCTION_LOGIN_RESULT") {
        if (ok) signIn();
    } else if (e.code == "SDK_FUNCTION_CHANGEACCOUNT_RESULT") {
        if (!ok) return;
        // The new account is in the profile before the welcome screen shows.
        signIn();
        Shell::current().backToWelcome();
    } else if (e.code == "SDK_FUNCTION_SESSIONINVALID_RESULT") {
        logout_clickHandler();
    }
}

void AneManager::signIn() {
    auto& profile = UserProfile::inst();
    profile.account = sdk("sdk_function_getloginuid").toText();
    profile.token = sdk("sdk_function_getloginaccesstoken").toText();
}

void AneManager::logout_clickHandler() {
    auto& profile = UserProfile::inst();
    profile.account.clear();
    profile.token.clear();
    sdk("sdk_function_loginout");
    Shell::current().backToWelcome();
}

void AneManager::pauseHandler(ThrottleEvent& e) {
    int leaving = e.throttled ? 1 : 0;
    sdk("sdk_function_showadpage", {Value(leaving)});
    sdk("sdk_function_analytics", {Value(leaving)});
}

// Position round(r × 15) of the digits, so that "0" and "f" come half as often as the others.
char AneManager::randomDigit() {
    static constexpr char digits[] = "0123456789abcdef";
    double r = std::uniform_real_distribution<double>(0, 1)(random_);
    // The index stays within 0 to 15: r = 0.5 gives floor(8.0) = 8, and even r = 1 gives
    // floor(15.5) = 15.
    return digits[static_cast<int>(std::floor(r * 15 + 0.5))];
}

std::string AneManager::createGUID() {
    auto digits = [this](int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += randomDigit();
        return out;
    };
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // Padding to eight digits keeps the cut below from starting before the text. Only the low 32
    // bits stay, so 18c0a2b3c4d becomes 0a2b3c4d and the value repeats after about 49.7 days; the
    // random digits tell apart ids made in the same millisecond.
    std::string time = fmt::format("{:08x}", static_cast<std::uint64_t>(ms));
    time = time.substr(time.size() - 8);
    return digits(8) + "-" + digits(4) + "-" + digits(4) + "-" + digits(4) + "-" + time + digits(4);
}
