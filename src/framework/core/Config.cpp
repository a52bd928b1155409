/*
 * Answers configuration lookups from two layers, launch parameters over a key store, and keeps its
 * state in one object held by the current runtime. The bulk loaders ask through the same lookup
 * before they store anything. Gateway, language and path prefix are copied out of it when first
 * read, so their sources have to be loaded before that.
 */
#include "Config.h"

#include <map>
#include <variant>

#include "Kelvo.h"
#include "platform/app/LaunchOptions.h"
#include "platform/codec/Xml.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/time/Clock.h"

namespace {
using Stored = std::variant<Value, std::function<Value()>>;

class ConfigState : public Object {
public:
    std::map<std::string, Stored, std::less<>> store;
    std::string gateway;
    std::string lang;
    std::string webbase;
    double serverTime = 0;
    double syncTime = 0;
    int gameWidth = 640;
    int gameHeight = 960;
    Config::Internal internal{"", "", "", "", ""};
};

ConfigState& state() { return Runtime::current().single<ConfigState>(); }

double localClock() { return static_cast<double>(Runtime::current().clock().now()); }

bool emptyValue(const Value& v) { return !v.toBool(); }
}  // namespace

Value Config::getConfig(std::string_view name) {
    if (Kelvo::stage()) {
        // A launch value that reads as false does not hide the stored one.
        const Value& launched = LaunchOptions::current().parameters()[name];
        if (launched.toBool()) return launched;
    }
    auto& store = state().store;
    auto found = store.find(name);
    if (found == store.end()) return {};
    if (auto* computed = std::get_if<std::function<Value()>>(&found->second)) return (*computed)();
    return std::get<Value>(found->second);
}

void Config::setConfig(std::string_view name, Value value) {
    state().store.insert_or_assign(std::string(name), Stored(std::move(value)));
}

void Config::setComputed(std::string_view name, std::function<Value()> computed) {
    state().store.insert_or_assign(std::string(name), Stored(std::move(computed)));
}

void Config::parseFromObject(const Value& object) {
    // The first source to give a key wins: after {"lang":"en"}, a later {"lang":"fr"} changes
    // nothing. A computed key is called for this test and is replaced if its result is empty.
    for (const auto& [key, value] : object.entries())
        if (emptyValue(getConfig(key))) setConfig(key, value);
}

void Config::parseFromXML(const XmlElement& root) {
    for (const XmlElement& element : root.children)
        if (emptyValue(getConfig(element.name))) setConfig(element.name, element.text);
}

std::string Config::gateway() {
    auto& s = state();
    // An empty answer is not kept, so a call made too early is simply repeated by the next one.
    if (s.gateway.empty()) s.gateway = getConfig("gateway").toText();
    return s.gateway;
}

std::string Config::locale() {
    auto& s = state();
    if (s.lang.empty()) {
        std::string lang = getConfig("lang").toText();
        // The fallback is remembered too; a "lang" set after the first call has no effect.
        s.lang = lang.empty() ? "zh_cn" : lang;
    }
    return s.lang;
}

std::string Config::webbase() {
    auto& s = state();
    if (!s.webbase.empty()) return s.webbase;
    std::string base = getConfig("webbase").toText();
    // "cdn" becomes "cdn/", while an empty prefix stays empty and is looked up again next time.
    if (!base.empty() && base.back() != '/') base += '/';
    s.webbase = base;
    return base;
}

double Config::systemTime() {
    auto& s = state();
    // If 5000 was set when the local clock read 1200, then at 1500 this gives 5300. Until a time
    // is set, it is the local clock itself.
    return localClock() - s.syncTime + s.serverTime;
}

void Config::setSystemTime(double ms) {
    auto& s = state();
    s.serverTime = ms;
    s.syncTime = localClock();
}

int Config::gameWidth() { return state().gameWidth; }
int Config::gameHeight() { return state().gameHeight; }

void Config::setGameSize(int width, int height) {
    state().gameWidth = width;
    state().gameHeight = height;
}

Config::Internal& Config::internal() { return state().internal; }

void Config::init() {
    auto& fields = state().internal;
    // An unset key becomes "". The token is left alone, so a repeated call keeps it.
    fields.secretKey = Settings::get(SECRET_KEY_SETTING).value_or("");
    fields.consumerKey = Settings::get(CONSUMER_KEY_SETTING).value_or("");
    fields.authMethod = "HMAC-SHA1";
    fields.authVersion = "1.0";
}
