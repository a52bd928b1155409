#pragma once

#include <optional>
#include <string_view>

/// How a key is reached from the key before it.
enum class Ease { linear, in, out, inOut, back, hold };

/// The eased share of the way at `t` (0 to 1); `back` overshoots a little before it settles, `hold` stays put
/// until the key's own frame.
double eased(Ease ease, double t);

/// The ease a baked file names, or nothing for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);
