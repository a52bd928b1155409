#pragma once

// The parsed form of a baked clip: read once from its file, shared by every instance made from it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../core/Object.h"
#include "../tween/Ease.h"
#include "Artwork.h"

/// The numbers a key can move, in the order the tracks of a part keep them.
enum class Motion { x, y, scaleX, scaleY, rotation, alpha };
inline constexpr int kMotionCount = 6;

/// One key's value for one number: reached at `frame` with `ease` from the key before.
struct KeyPoint {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::linear;
};

/// Frames `first` to `last`, both shown.
struct FrameRange {
    int first = 1;
    int last = 1;
};

enum class NodeKind { clip, drawing, rect, text };
enum class PlayMode { stand, loop, once };

/// What a text part sets on its field, every attribute the baker writes.
struct TextLook {
    double width = 0, height = 0;
    std::string text;
    std::string font = "text";  // "title" or "text"
    double size = 24;
    std::uint32_t color = 0xfdea8d;
    bool bold = false;
    std::string align = "left";  // left, center, right
    std::string valign = "top";  // top, middle
    double leading = 0;
    bool outlined = false;
    std::uint32_t outline = 0;
    bool wrap = false;
    bool input = false;
    int maxChars = 0;
};

/// A part of a clip, or a clip itself; only the fields of its kind are used.
struct ClipNode {
    NodeKind kind = NodeKind::clip;
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mask = false;
    /// Empty: on every frame.
    std::vector<FrameRange> on;
    /// For each motion number, the keys that set it, in frame order; an empty track leaves the number alone.
    std::array<std::vector<KeyPoint>, kMotionCount> tracks;

    // A clip.
    std::string symbol;
    int frames = 1;
    PlayMode play = PlayMode::stand;
    std::vector<ClipNode> parts;

    // A drawing.
    Ref<Artwork> art;
    bool hitBox = false;
    /// What of its box the drawing paints wholly opaque; empty when nothing is known to be.
    Rect opaque;

    // A rectangle.
    double width = 0, height = 0;
    std::uint32_t fill = 0;
    double opacity = 1;

    // A text.
    TextLook text;

    bool shownOn(int frame) const {
        if (on.empty()) return true;
        for (const auto& r : on)
            if (frame >= r.first && frame <= r.last) return true;
        return false;
    }
    bool hasKeys() const {
        for (const auto& t : tracks)
            if (!t.empty()) return true;
        return false;
    }
};
