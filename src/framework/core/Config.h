#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

struct XmlElement;

/// The framework's configuration: keys read from the launch parameters first, then from the store; the server
/// clock; the login token; and the signing settings, which come from the machine's settings and are never logged.
class Config {
public:
    /// The launch parameter when the app is on a stage and gives one, else the stored value (a stored function is
    /// called each time); absent when there is neither.
    static Value getConfig(std::string_view name);
    static void setConfig(std::string_view name, Value value);
    static void setComputed(std::string_view name, std::function<Value()> computed);

    /// Fill the keys that have no value yet (none, "", 0, false); values already present win.
    static void parseFromObject(const Value& object);
    /// The same for each child element of the root: its name is the key and its text the value.
    static void parseFromXML(const XmlElement& root);

    /// The gateway address, fixed for the run once it has been read non-empty.
    static std::string gateway();
    /// The language code, "zh_cn" unless "lang" says otherwise; read once.
    static std::string locale();
    /// The prefix of relative paths, ending in "/", or "".
    static std::string webbase();

    /// Milliseconds of the server clock: the last value written, advanced by the local clock since.
    static double systemTime();
    static void setSystemTime(double ms);

    // Published by the document class when it fits the design to the screen.
    static int gameWidth();
    static int gameHeight();
    static void setGameSize(int width, int height);

    // Meant for the framework and the request managers only.
    struct Internal {
        std::string secretKey;
        std::string consumerKey;
        std::string authMethod;
        std::string authVersion;
        std::string token;
    };
    static Internal& internal();
    /// Copies the signing settings into the internal fields.
    static void init();

    // Message codes of the socket client.
    static constexpr int LOG_IN = 17;
    static constexpr int LOG_IN_SUCCESS = 20;
    static constexpr int LOG_IN_FAILURE = 21;
    static constexpr int LOG_OUT = 23;
    static constexpr int LOG_OUT_SUCCESS = 24;
    static constexpr int LOG_OUT_FAILURE = 25;
    static constexpr int SESSION_MESSAGE = 51;
    static constexpr int NETWORK_MESSAGE = 52;

    // The settings that hold the signing keys.
    static constexpr const char* SECRET_KEY_SETTING = "TAVRIN_SECRET_KEY";
    static constexpr const char* CONSUMER_KEY_SETTING = "TAVRIN_CONSUMER_KEY";
};
