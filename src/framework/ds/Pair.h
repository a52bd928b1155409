#pragma once

#include <string>
#include <utility>

#include "platform/core/Value.h"

/// A key and its value, such as a field and the value a table query asks of it.
class Pair {
public:
    Pair(std::string k, Value v) : k(std::move(k)), v(std::move(v)) {}

    std::string k;
    Value v;
};
