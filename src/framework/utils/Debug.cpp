/*
 * Builds and writes one trace line per accepted log call. The templates in the header ask
 * `enabled` first and convert the arguments only after a yes; `write` then joins level, time,
 * source and the message from `fill`. Arguments pass through `argumentText`, which masks maps
 * before encoding them. The switches live in an object held by the current `Runtime`.
 */
#include "Debug.h"

#include <algorithm>
#include <ctime>

#include "../core/Kelvo.h"
#include "ObjectEncoder.h"
#include "platform/app/Process.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeName.h"
#include "platform/display/Stage.h"

namespace {
class DebugState : public Object {
public:
    Debug::Switches switches;
};

constexpr const char* masked = "***";
// Members whose values open an account or redeem a gift: the platform's access token, the gateway's login token
// and a gift code. No log shows them, in a command's arguments, its reply or anything else written.
constexpr std::string_view secretKeys[] = {"AccessToken", "token", "code"};

// Compares whole names, case included, so a key must be listed exactly as the data spells it.
bool secret(std::string_view key) { return std::ranges::find(secretKeys, key) != std::end(secretKeys); }

// Returns a masked copy and leaves the argument untouched. It goes down through lists and maps at
// any depth, and a secret key hides its whole value, even a map: `{"id":7,"code":"x"}` becomes
// `{"id":7,"code":"***"}`.
Value withoutSecrets(const Value& value) {
    if (value.isList()) {
        Value::List items;
        for (const Value& item : value.items()) items.push_back(withoutSecrets(item));
        return Value(std::move(items));
    }
    if (!value.isObject()) return value;
    Value::Map entries;
    for (const auto& [key, member] : value.entries())
        entries.emplace_back(key, secret(key) ? Value(masked) : withoutSecrets(member));
    return Value(std::move(entries));
}

const char* levelName(Debug::Level level) {
    switch (level) {
        case Debug::Level::Info: return "INFO";
        case Debug::Level::Warn: return "WARN";
        case Debug::Level::Error: return "ERROR";
    }
    return "";
}

// "Thu Mar 1 09:05:07 GMT+0800 2012", in local time.
std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Seconds to minutes: 28800 gives 480, printed as +0800.
    long offset = local.tm_gmtoff / 60;
    char sign = offset < 0 ? '-' : '+';
    // The sign is taken off first, or both the hours and the minutes would come out negative:
    // -12600 gives -210, then 210, printed as -0330.
    if (offset < 0) offset = -offset;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %d %02d:%02d:%02d GMT%c%02ld%02ld %d", days[local.tm_wday],
                  months[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, sign, offset / 60,
                  offset % 60, local.tm_year + 1900);
    return text;
}
}  // namespace

std::string Debug::Source::name() const {
    if (text_) return "String";
    return type_ ? shortTypeName(*type_) : "";
}

Debug::Switches& Debug::switches() { return Runtime::current().single<DebugState>().switches; }

bool Debug::enabled(Level level) {
    // Must come before `switches()`, which needs a current runtime; without one, a log call is
    // dropped.
    if (!Runtime::exists()) return false;
    const auto& s = switches();
    if (!s.debug) return false;
    switch (level) {
        case Level::Info: return s.showInfo;
        case Level::Warn: return s.showWarning;
        case Level::Error: return s.showError;
    }
    return false;
}

// Nested lists run together without brackets, so `[1,[2,3]]` reads `1,2,3`. Absent and null values
// go through the encoder and show as a pair of quotes.
std::string Debug::argumentText(const Value& arg) {
    switch (arg.kind()) {
        case Value::Kind::Flag:
        case Value::Kind::Number:
        case Value::Kind::Text: return arg.toText();
        case Value::Kind::List: {
            std::string joined;
            for (std::size_t i = 0; i < arg.size(); ++i) {
                if (i) joined += ',';
                joined += argumentText(arg[i]);
            }
            return joined;
        }
        case Value::Kind::Absent:
        case Value::Kind::Null:
        case Value::Kind::Map: return ObjectEncoder(withoutSecrets(arg)).JsonString();
    }
    return "";
}

// Inserted text is not scanned again, so an argument containing `{1}` appears as it is. A
// placeholder without an argument also stays: `{0} of {2}` with 3 and 9 gives `3 of {2}`.
std::string Debug::fill(std::string_view message, const std::vector<Value>& args) {
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '{') {
            std::size_t close = message.find('}', i + 1);
            // Needs at least one character between the braces and allows at most nine, so the
            // digits always fit what `stoul` returns and it cannot throw for overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 10) {
                std::string_view digits = message.substr(i + 1, close - i - 1);
                bool number = digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (number) {
                    std::size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += argumentText(args[index]);
                        // Lands on the closing brace; the loop's own step then moves past it.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += message[i];
    }
    return out;
}

void Debug::write(Level level, std::string_view message, const Source& source, const std::vector<Value>& args) {
    // A page's script console exists only in a browser host: elsewhere that target writes nothing.
    if (switches().output != TRACE_OUTPUT) return;
    std::string line = levelName(level);
    line += ":[" + stamp() + "]";
    // A null or omitted source leaves out its brackets altogether.
    if (source.given()) line += "[" + source.name() + "]";
    line += fill(message, args);
    Runtime::current().trace(line);
}

void Debug::memory() { info("TotalMemory useage:{0}", {}, static_cast<double>(Process::memoryBytes())); }

void Debug::frameRate() {
    if (Stage* stage = Kelvo::stage()) info("Current frame rate:{0}", {}, stage->frameRate());
}

// The switch is read when this runs, so it must be on beforehand for the hook to be set. The hook
// goes through `error`, which checks the switches again on each call.
void Debug::init() {
    if (!switches().debug) return;
    Runtime::current().setErrorHook([](const std::string& what) { error(what); });
}
