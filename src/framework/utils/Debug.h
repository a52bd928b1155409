#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Value.h"

/// The framework's logger: three levels behind one switch, lines written to the debug trace as
/// "INFO:[Thu Mar 1 09:05:07 GMT+0800 2012][ServerManager]message", with "{0}", "{1}" … filled in one pass.
class Debug {
public:
    /// What a line says it came from: an object's short class name, or nothing.
    class Source {
    public:
        Source() = default;
        Source(std::nullptr_t) {}
        template <class T>
        Source(const T* object) : type_(object ? &typeid(*object) : nullptr) {}
        /// A text given as the source names the class of texts, not the text.
        Source(const std::string&) : text_(true) {}
        Source(const char*) : text_(true) {}
        std::string name() const;
        bool given() const { return type_ || text_; }

    private:
        const std::type_info* type_ = nullptr;
        bool text_ = false;
    };

    enum class Level { Info, Warn, Error };

    template <class... Args>
    static void info(std::string_view message, Source source = {}, const Args&... args) {
        if (enabled(Level::Info)) write(Level::Info, message, source, {Value(args)...});
    }
    template <class... Args>
    static void warn(std::string_view message, Source source = {}, const Args&... args) {
        if (enabled(Level::Warn)) write(Level::Warn, message, source, {Value(args)...});
    }
    template <class... Args>
    static void error(std::string_view message, Source source = {}, const Args&... args) {
        if (enabled(Level::Error)) write(Level::Error, message, source, {Value(args)...});
    }

    /// Logs the memory the app uses, and the stage's frame rate.
    static void memory();
    static void frameRate();
    /// While the switch is on, errors that reach the top of the loop are logged as errors too.
    static void init();

    struct Switches {
        bool debug = false;
        bool showError = true;
        bool showWarning = true;
        bool showInfo = true;
        std::string output = TRACE_OUTPUT;
    };
    static Switches& switches();
    static bool debug() { return switches().debug; }
    static void setDebug(bool on) { switches().debug = on; }

    static constexpr const char* TRACE_OUTPUT = "trace_output";
    static constexpr const char* CONSOLE_OUTPUT = "console_output";

    /// The message with its placeholders filled; exposed for the request managers' own lines.
    static std::string fill(std::string_view message, const std::vector<Value>& args);
    /// An argument as the logger writes it: plain values as text, anything else as JSON with its secrets masked.
    static std::string argumentText(const Value& arg);

private:
    static bool enabled(Level level);
    static void write(Level level, std::string_view message, const Source& source, const std::vector<Value>& args);
};
