#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The machine's settings (environment variables), where keys and the default server live.
class Settings {
public:
    /// The setting's value, or nothing when it is unset or empty.
    static std::optional<std::string> get(std::string_view name);
};
