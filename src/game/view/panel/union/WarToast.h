#pragma once

#include <string_view>

/// The notices of the guild war and the city siege: orange, from a third of the way down, for two seconds.
void warToast(std::string_view text);
