#pragma once

#include <cstdint>

/// Facts about the running program.
class Process {
public:
    /// The memory the program holds, in bytes.
    static std::int64_t memoryBytes();
};
