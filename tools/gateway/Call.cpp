/*
 * Reads a command's arguments strictly, turning a missing or unsuitable value into a refusal.
 */
#include "Call.h"

#include <cmath>

namespace {
// The client writes whole numbers as JSON integers; a fraction of no size (3.0) is taken as the number too.
bool readWhole(const nlohmann::json& value, long long& out) {
    if (value.is_number_integer()) {
        out = value.get<long long>();
        return true;
    }
    if (!value.is_number_float()) return false;
    double number = value.get<double>();
    // Just below 2^53, up to which a double holds every whole number exactly. So 3.0 is read as 3,
    // while 3.5 and 1e16 are refused.
    constexpr double LIMIT = 9.0e15;
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > LIMIT) return false;
    out = static_cast<long long>(number);
    return true;
}
}  // namespace

long long Call::whole(const std::string& key) const {
    long long out = 0;
    auto found = data.find(key);
    if (found == data.end() || !readWhole(*found, out)) throw Refused{refusal::BAD_ARGUMENTS};
    return out;
}

// The substitute serves only an absent key; one that is present but null or a text still refuses
// the command.
long long Call::whole(const std::string& key, long long missing) const {
    if (!data.contains(key)) return missing;
    return whole(key);
}

std::string Call::text(const std::string& key) const {
    auto found = data.find(key);
    if (found == data.end() || !found->is_string()) throw Refused{refusal::BAD_ARGUMENTS};
    return found->get<std::string>();
}
