#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../core/Geometry.h"
#include "../core/Object.h"

class Clip;
class Artwork;
struct ClipNode;

/// The baked skins and movies beside the program (`assets/`, next to `bin/`), read lazily: each file is parsed
/// once and kept, and every `create` builds fresh display objects from the parsed form. Drawings are shared by
/// their SVG text, so the same figure in many files is parsed and rasterised once.
class Library : public Object {
public:
    Library();
    ~Library() override;

    /// The runtime's library.
    static Library& current();

    /// The assets folder: the program's own `../assets` unless set.
    const std::string& root() const { return root_; }
    /// Reads from another folder from now on; what was read before is forgotten.
    void setRoot(std::string path);

    /// A new clip of the symbol ("kit/button", or "AlertFrame" for the skin file of that name). Throws
    /// `MissingError` for a symbol that no skin has, and `ClipError` (file, line, reason) for a broken file.
    Ref<Clip> create(std::string_view symbol);
    bool has(std::string_view symbol);
    /// The names of the symbols in the file that holds this one, in name order; empty when no file has it.
    std::vector<std::string> symbolsBeside(std::string_view symbol);

    /// A movie: the clip file at `path` under the root (a leading `assets/` is allowed, as the art names it).
    /// Throws `MissingError` when there is no such file and `ClipError` when it is broken.
    Ref<Clip> loadMovie(std::string_view path);

    /// The drawing of this SVG, shared with every other part that shows the same.
    Ref<Artwork> artwork(const std::string& svg, Rect box);

private:
    using Symbols = std::map<std::string, std::shared_ptr<const ClipNode>, std::less<>>;

    std::shared_ptr<const ClipNode> find(std::string_view symbol);
    /// The symbols of the file that holds the symbol, or null.
    const Symbols* fileOf(std::string_view symbol);
    /// The symbols of the file at `relative` under the root, null when there is no such file.
    const Symbols* file(const std::string& relative);

    std::string root_;
    std::map<std::string, Symbols, std::less<>> files_;
    std::map<std::string, Ref<Artwork>, std::less<>> arts_;
};
