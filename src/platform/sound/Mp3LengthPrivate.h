#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Milliseconds that an MP3 stream plays, counted from its frame headers; none when it holds no frame.
std::optional<std::int64_t> mp3Length(std::string_view bytes);
