#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/core/Object.h"

class SdkStatusEvent;
class ThrottleEvent;

/// The one bridge to the operator's SDK: it starts the SDK and its login, puts the login's account and access
/// token into `UserProfile`, goes back to the login screen on an account switch or an expired login, sends
/// payments, and tells the SDK when the app goes to the background and back.
class AneManager : public Object {
public:
    static AneManager& getInstance();

    void initSDK();
    /// A payment of `price` fen at `rate` ingots a yuan.
    void pay(int price, int rate = 0);
    /// Logs out and shows the login screen.
    void switchRole();

    /// An order id: five groups of lower-case hex digits, the last carrying the time.
    std::string createGUID();

    static constexpr const char* EXTENSION_ID = "com.quanlo.lib";
    // The settings that hold the game's id and key at the operator.
    static constexpr const char* APP_ID_SETTING = "TAVRIN_APP_ID";
    static constexpr const char* APP_KEY_SETTING = "TAVRIN_APP_KEY";
    static constexpr const char* PRODUCT_NAME = "元宝";
    static constexpr const char* PAY_EXTRA = "tavrin";

private:
    void initquanloSDK();
    void statusHandler(SdkStatusEvent& e);
    void pauseHandler(ThrottleEvent& e);
    void signIn();
    void logout_clickHandler();
    char randomDigit();

    std::mt19937 random_{std::random_device{}()};
};
