#pragma once

#include <QRectF>
#include <QString>
#include <set>
#include <utility>
#include <vector>

#include "ArtFiles.h"
#include "Element.h"
#include "Expression.h"
#include "Puppets.h"

/// A drawing ready to draw: SVG text with nothing left to work out, and its box (the `viewBox`); and the
/// rectangle of the box that it paints wholly opaque, when its root says so (empty when not).
struct Art {
    QString svg;
    double x = 0, y = 0, width = 0, height = 0;
    QRectF opaque;
};

/// Turns drawing sources into plain SVG that Qt draws as meant: parameters set, `<include>`s placed, and the
/// palette's gradients copied in where named. What Qt would silently ignore is an error here instead.
class Drawings {
public:
    using Arguments = std::vector<std::pair<QString, QString>>;

    explicit Drawings(ArtFiles& files);

    /// `drawings/SRC.svg` with `arguments` for its `<param>`s; `file:line` is who asked, for errors.
    Art fromFile(const QString& src, const Arguments& arguments, const QString& file, int line);
    /// An `<svg>` written inside a skin or a picture, already expanded in its scope.
    Art inlined(const Element& svg);

    // The steps of the two above, for whoever composes a drawing of its own from pieces (the animations):
    /// `drawings/SRC.svg` worked out, its includes and puppets placed, without the palette.
    Element content(const QString& src, const Arguments& arguments, const QString& file, int line);
    /// An `<svg>` already expanded in its scope, its includes and puppets placed.
    Element content(const Element& svg);
    /// Rig `name` in the variant `arguments`.
    Rig rig(const QString& name, const Arguments& arguments, const QString& file, int line);
    /// A whole drawing as text: the palette copied in, and checked for what Qt would ignore.
    Art finished(Element root) { return finish(std::move(root)); }

private:
    Element load(const QString& src, const Arguments& arguments, const QString& file, int line, int depth);
    Scope bind(const Element& source, const Arguments& arguments, const QString& what, const QString& file,
               int line) const;
    void placeIncludes(Element& element, int depth);
    Element placePuppet(const Element& puppet, int depth);
    void addPalette(Element& root);
    Art finish(Element root);
    void checkOpaque(const Element& root, const Art& art);

    ArtFiles& files_;
    Puppets puppets_;
    int puppetDepth_ = 0;              // how deep the pieces being loaded sit, for the loader that Puppets calls back
    std::set<QString> opaqueChecked_;  // drawings whose opaque rectangle was found painted, by their text
};
