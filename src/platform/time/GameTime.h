#pragma once

#include <cstdint>

#include "../core/Runtime.h"
#include "Clock.h"

/// Milliseconds of game time since the app started: the one clock's reading.
inline std::int64_t gameTime() { return Runtime::current().clock().now(); }
