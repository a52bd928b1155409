#pragma once

#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/PackedPixels.h"

/// One set's one action in the animation cache: the frame table of its file and, once cut, a packed picture a
/// frame, which a sprite unpacks as it shows it. Sprites may hold an entry at any stage and draw it only when it is
/// `ready`.
class ActionData : public Object {
public:
    /// A frame's rectangle in the atlas (in the atlas's own pixels) and its anchor offsets.
    struct Frame {
        int ox = 0;
        int oy = 0;
        Rect rect;
    };

    ActionData(std::string category, std::string name, int action)
        : category(std::move(category)), name(std::move(name)), action(action) {}

    /// The number of frames; 0 until they are cut, and 0 for a file that could not be read.
    int itmelen = 0;
    /// The anchor of the whole action.
    int offX = 0;
    int offY = 0;
    /// The file has arrived and its table was read.
    bool loaded = false;
    /// Every frame picture is cut. A file that is missing or broken leaves the entry ready with no frames, so
    /// that whoever waits for it goes on.
    bool ready = false;
    std::string category;
    std::string name;
    int action;
    std::vector<Frame> itmerect;
    /// The frame pictures, in playing order; they keep the atlas's density.
    std::vector<Ref<PackedPixels>> bitarr;

    /// The table and pictures of a file, all at once.
    void fill(int x, int y, std::vector<Frame> frames, std::vector<Ref<PackedPixels>> pictures) {
        offX = x;
        offY = y;
        itmelen = static_cast<int>(frames.size());
        itmerect = std::move(frames);
        bitarr = std::move(pictures);
        ready = true;
    }
    /// Plays as an action without frames.
    void empty() { fill(0, 0, {}, {}); }
};
