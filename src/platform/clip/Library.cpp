/*
 * Turns symbol names and movie paths into new clips by way of two caches: parsed files by relative
 * path, and artworks by box and SVG text. A lookup goes from the symbol to its candidate files,
 * and a file is opened and parsed only when the cache lacks it. While parsing, the reader calls
 * back into the library for each drawing, which is how files come to share artworks.
 */
#include "Library.h"

#include <QCoreApplication>
#include <QFile>

#include <fmt/format.h>

#include "../core/Runtime.h"
#include "Artwork.h"
#include "Clip.h"
#include "ClipReader.h"

namespace {

constexpr std::string_view kSkins = "skins/";
constexpr std::string_view kEnding = ".clp";
constexpr std::string_view kAssetsPrefix = "assets/";

std::string programAssets() {
    QString bin = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
    return (bin + "/../assets").toStdString();
}

}  // namespace

Library::Library() : root_(programAssets()) {}
Library::~Library() = default;

Library& Library::current() { return Runtime::current().single<Library>(); }

void Library::setRoot(std::string path) {
    root_ = std::move(path);
    // Cached paths are relative, so they would otherwise answer for the old folder. The artworks
    // can stay, as their key holds no path.
    files_.clear();
}

Ref<Clip> Library::create(std::string_view symbol) {
    std::shared_ptr<const ClipNode> node = find(symbol);
    if (!node) throw MissingError(fmt::format("no skin has the symbol '{}'", symbol));
    return make<Clip>(std::move(node));
}

bool Library::has(std::string_view symbol) { return find(symbol) != nullptr; }

std::vector<std::string> Library::symbolsBeside(std::string_view symbol) {
    std::vector<std::string> names;
    if (const Symbols* symbols = fileOf(symbol))
        for (const auto& [name, node] : *symbols) names.push_back(name);
    return names;
}

std::shared_ptr<const ClipNode> Library::find(std::string_view symbol) {
    const Symbols* symbols = fileOf(symbol);
    if (!symbols) return nullptr;
    // No check against end() is needed: fileOf returns only a file in which it has found this
    // name.
    return symbols->find(symbol)->second;
}

// "kit/button" is the file skins/kit/button.clp, as the baker writes one file a symbol; a skin file may also
// hold several, so skins/kit.clp is asked next.
const Library::Symbols* Library::fileOf(std::string_view symbol) {
    if (symbol.empty()) return nullptr;
    std::string name(symbol);
    std::vector<std::string> places{std::string(kSkins) + name + std::string(kEnding)};
    // Only the part before the first slash counts: "a/b/c" falls back to skins/a.clp, where the
    // full name "a/b/c" is still what is looked up.
    if (auto slash = name.find('/'); slash != std::string::npos)
        places.push_back(std::string(kSkins) + name.substr(0, slash) + std::string(kEnding));
    for (const std::string& place : places) {
        const Symbols* symbols = file(place);
        if (symbols && symbols->find(name) != symbols->end()) return symbols;
    }
    return nullptr;
}

Ref<Clip> Library::loadMovie(std::string_view path) {
    std::string relative(path);
    // With the prefix gone, both spellings of a path share one cache entry.
    if (relative.starts_with(kAssetsPrefix)) relative.erase(0, kAssetsPrefix.size());
    const Symbols* symbols = file(relative);
    if (!symbols) throw MissingError(fmt::format("no movie at '{}' under '{}'", path, root_));
    if (symbols->size() != 1) throw ClipError(fmt::format("{}: a movie holds one clip", relative));
    return make<Clip>(symbols->begin()->second);
}

// The pointer stays good while other files are added, since a map does not move its entries, but
// setRoot ends it. A file that cannot be opened is not remembered, so the next request tries the
// disk again.
const Library::Symbols* Library::file(const std::string& relative) {
    if (auto cached = files_.find(relative); cached != files_.end()) return &cached->second;
    QFile f(QString::fromStdString(root_ + "/" + relative));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    std::string bytes = f.readAll().toStdString();
    Ref<Library> self(this);
    std::vector<ClipNode> read =
        ClipReader::read(bytes, relative, [self](const std::string& svg, Rect box) { return self->artwork(svg, box); });
    Symbols symbols;
    for (ClipNode& s : read) {
        // The name is copied first because the node that holds it is moved away in the next
        // statement.
        std::string name = s.symbol;
        symbols.emplace(std::move(name), std::make_shared<const ClipNode>(std::move(s)));
    }
    return &files_.emplace(relative, std::move(symbols)).first->second;
}

Ref<Artwork> Library::artwork(const std::string& svg, Rect box) {
    // The box is part of the key, so the same SVG in two boxes makes two artworks.
    std::string identity = fmt::format("{} {} {} {}|{}", box.x, box.y, box.width, box.height, svg);
    auto found = arts_.find(identity);
    if (found != arts_.end()) return found->second;
    return arts_.emplace(std::move(identity), make<Artwork>(svg, box)).first->second;
}
