#pragma once

#include <QString>
#include <map>
#include <vector>

#include "ArtFiles.h"
#include "Drawings.h"
#include "Element.h"
#include "Expression.h"

/// A symbol with everything worked out, as the runtime reads it: its drawings, each once, and its tree of parts.
struct BakedClip {
    std::vector<Art> arts;
    Element clip;
};

/// Works a symbol of a skin or movie file out into plain parts: `<use>`s become nested clips, parameters and
/// styles are applied, `scale` is folded into scaleX and scaleY, and every value is checked on the way.
class Resolver {
public:
    Resolver(ArtFiles& files, Drawings& drawings) : files_(files), drawings_(drawings) {}

    /// Symbol `name` of `file` (`skins/FILE.xml` or `movies/FILE.xml`).
    BakedClip symbol(const QString& file, const QString& name);
    /// A `<movie>` of a movies file.
    BakedClip movie(const Element& movie);

    /// How other files and the game name symbol `name` of `file`: `FILE/NAME`, or `FILE` alone for the symbol
    /// that has its file's name. Symbols of movie files are only seen inside their file, by their bare name.
    static QString qualifiedName(const QString& file, const QString& name);

private:
    struct Found {
        QString file;
        const Element* symbol;
    };
    using Arguments = std::vector<std::pair<QString, QString>>;

    Found find(const QString& reference, const QString& fromFile, int fromLine);
    Element instance(const Found& found, const Arguments& arguments, const QString& fromFile, int fromLine);
    void parts(const std::vector<Element>& source, int frames, const QString& file, Element& into);
    Element part(const Element& e, int frames, const QString& file);
    Element use(const Element& e, int frames, const QString& file);
    Element group(const Element& e, int frames, const QString& file);
    Element drawing(const Element& e, int frames);
    Element rect(const Element& e, int frames);
    Element text(const Element& e, int frames, const QString& file);
    int addArt(const Art& art);

    ArtFiles& files_;
    Drawings& drawings_;
    std::vector<Art> arts_;
    std::map<QString, int> artIds_;
    std::vector<const Element*> stack_;  // symbols being worked out, to catch one that uses itself
};
