#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../core/Object.h"
#include "../core/Value.h"

/// What the program was started with: its version, and every `--key=value` argument as a launch parameter (a
/// bare `--flag` reads as "true"; anything else is not a parameter). One a runtime; the window fills it, and so
/// can the driver.
class LaunchOptions : public Object {
public:
    static LaunchOptions& current();

    void read(const std::vector<std::string>& arguments);
    /// An object of texts, in the order given; a key given twice keeps the last value.
    const Value& parameters() const { return parameters_; }

    /// The client's version number, as the build names it.
    static std::string version();

    struct Size {
        int width;
        int height;
    };
    /// `--size=WxH`, when given and sensible.
    std::optional<Size> size() const;

private:
    Value parameters_ = Value::object();
};
