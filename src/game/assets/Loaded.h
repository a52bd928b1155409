#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/core/Object.h"
#include "platform/display/Pixels.h"
#include "platform/sound/SoundItem.h"

/// What the load queue fetched for one address: a picture's pixels, a movie, a sound or raw bytes; none of them
/// when the load failed.
struct Loaded {
    std::string url;
    Ref<Pixels> pixels;
    Ref<Clip> movie;
    Ref<SoundItem> sound;
    std::shared_ptr<const std::string> bytes;
    /// A movie's frames as pictures, when the first to ask wanted them.
    std::vector<Ref<Pixels>> frames;

    bool failed() const { return !pixels && !movie && !sound && !bytes; }
};
