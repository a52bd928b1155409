#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/Geometry.h"
#include "ClipData.h"

/// A clip file that cannot be read: its message names the file, the line and what is wrong.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads baked clip files: a `<clip>` holding one symbol, or a `<skin>` holding several. Drawings come first and
/// are named by number; `art` is asked for each, so that one SVG is parsed once however many files hold it.
class ClipReader {
public:
    using ArtMaker = std::function<Ref<Artwork>(const std::string& svg, Rect box)>;

    /// The symbols of the file, in file order. Throws `ClipError`.
    static std::vector<ClipNode> read(const std::string& bytes, const std::string& file, const ArtMaker& art);
};
