/*
 * Turns arguments into an object of texts and holds one such object for each runtime. `parse`
 * stores nothing: its result shows in `get` only after it was passed to `set`, and until then
 * `get` gives an empty object.
 */
#include "LaunchParameters.h"

#include "../core/Runtime.h"

namespace {
// Lives with the runtime, so a restarted app starts with its own parameters.
class Held : public Object {
public:
    Value parameters = Value::object();
};
}  // namespace

Value LaunchParameters::parse(const std::vector<std::string>& arguments) {
    Value result = Value::object();
    for (const auto& argument : arguments) {
        if (argument.rfind("--", 0) != 0 || argument.size() == 2) continue;
        auto equals = argument.find('=');
        if (equals == std::string::npos) {
            result[argument.substr(2)] = "true";
        } else {
            // The first equals sign splits, so `--a=b=c` sets a to "b=c".
            result[argument.substr(2, equals - 2)] = argument.substr(equals + 1);
        }
    }
    return result;
}

void LaunchParameters::set(Value parameters) { Runtime::current().single<Held>().parameters = std::move(parameters); }

const Value& LaunchParameters::get() { return Runtime::current().single<Held>().parameters; }
