#pragma once

#include <set>
#include <string>

#include "platform/core/Object.h"

/// The system's input method: whether it composes text at all, and the conversion it composes in. Reached
/// through `Runtime::current().single<InputMethod>()`.
class InputMethod : public Object {
public:
    /// The mode the system reports while it cannot tell its conversion.
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* ALPHANUMERIC = "alphanumeric";
    static constexpr const char* CHINESE = "chinese";

    static InputMethod& current();

    bool enabled() const noexcept { return enabled_; }
    void setEnabled(bool value) noexcept { enabled_ = value; }
    const std::string& conversionMode() const noexcept { return mode_; }
    /// Fails with `std::invalid_argument` for a mode the system does not offer; the mode stays as it was.
    void setConversionMode(const std::string& mode);

private:
    bool enabled_ = false;
    std::string mode_ = ALPHANUMERIC;
};
