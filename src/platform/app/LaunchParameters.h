#pragma once

#include <string>
#include <vector>

#include "../core/Value.h"

/// The app's launch parameters: every `--key=value` argument, in order, as an object of texts.
class LaunchParameters {
public:
    /// Reads the arguments; a bare `--key` is the text "true". Arguments that are not options are skipped.
    static Value parse(const std::vector<std::string>& arguments);
    static void set(Value parameters);
    static const Value& get();
};
