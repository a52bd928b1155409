#pragma once

#include <string>

/// Ids that nobody else will draw.
class Uid {
public:
    /// A random id "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in upper-case hex, from the system's random source.
    static std::string create();
};
