#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Value.h"

/// What the player is told of a refused command: the text of its code from the error table, shown as a red
/// toast. For a code the table lacks, the code itself is shown while the logging switch is on.
class CommandFailure {
public:
    static constexpr std::uint32_t FAILURE_COLOR = 0xFF3300;
    static constexpr double TOAST_Y = 200;
    static constexpr double TOAST_SECONDS = 2;

    /// The text to show for a code; none when there is nothing to show.
    static std::optional<std::string> textOf(const Value& code);
    /// The red toast of a refused command, when there is a text for its code.
    static void toastCode(const Value& code);
    static void toast(const std::string& text);
};
