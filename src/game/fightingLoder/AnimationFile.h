#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ActionData.h"

/// The table of an animation file, checked before anything is taken from it. All numbers are big-endian:
///
///     int16 (not used)   int16 offX   int16 offY   int16 frame count
///     per frame: int16 width, height, ox, oy, x, y
///     int32 atlas length (0: the rest of the file)   the atlas, one PNG, JPEG or GIF with every frame
///
/// Rectangles are in the atlas's pixels; offsets in the sprite's.
struct AnimationFile {
    /// No frame is wider or taller than this, nor are all of them together larger than the atlas could be.
    static constexpr int MAX_SIDE = 4096;
    static constexpr long long MAX_PIXELS = 32LL * 1024 * 1024;

    int offX = 0;
    int offY = 0;
    std::vector<ActionData::Frame> frames;
    std::string atlas;

    /// The file's table, or nothing with the reason in `why`.
    static std::optional<AnimationFile> read(std::string_view bytes, std::string& why);
    /// Whether every frame lies inside an atlas of this size; the reason in `why` when one does not.
    bool fits(int width, int height, std::string& why) const;
};
