/*
 * Reads environment variables afresh on each call and returns copies.
 */
#include "Settings.h"

#include <cstdlib>

std::optional<std::string> Settings::get(std::string_view name) {
    // `getenv` needs a terminated string, which a view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}
