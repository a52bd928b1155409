/*
 * Turns a drawing, from a file or inline, into one self-contained SVG with its box. `load` binds
 * the parameters, expands the source and calls `placeIncludes`, which calls `load` again for each
 * nested drawing and hands puppets to `puppets_`, which can call back into `load`. `finish` then
 * runs once on the whole tree: it adds the palette entries in use, rejects what Qt would ignore,
 * reads the box and writes the markup. The depth passed along, and kept in `puppetDepth_` across
 * puppet calls, is what ends a circular inclusion.
 */
#include "Drawings.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "BakeError.h"
#include "Expander.h"
#include "Expression.h"

namespace {

// The outermost drawing has depth 0 and each include adds one, so depth 16 still loads and depth
// 17 throws.
constexpr int kDeepestInclude = 16;
const QString kPalette = "drawings/palette.svg";

bool isNumber(const QString& text, double* out) { return Value::parseNumber(text.trimmed(), out); }

// "x y width height", as a viewBox is written.
bool fourNumbers(const QString& text, double* out) {
    QStringList parts = text.trimmed().split(QRegularExpression("[\\s,]+"));
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i) ok = isNumber(parts[i], &out[i]);
    return ok;
}

double numberAttribute(const Element& e, const QString& key, double fallback) {
    // Only a missing attribute gives the fallback; one that is present but malformed is an error.
    const QString* v = e.attribute(key);
    if (!v) return fallback;
    double n;
    if (!isNumber(*v, &n)) throw BakeError(e.file, e.line, QString("%1=\"%2\" is not a number").arg(key, *v));
    return n;
}

void forEach(Element& e, const std::function<void(Element&)>& visit) {
    visit(e);
    for (Element& child : e.children) forEach(child, visit);
}

void forEach(const Element& e, const std::function<void(const Element&)>& visit) {
    visit(e);
    for (const Element& child : e.children) forEach(child, visit);
}

/// The ids that `e` names: url(#id) in any attribute, and href="#id".
std::vector<QString> references(const Element& e) {
    // Finds several references in one value and allows spaces inside the brackets: `url( #sky )`
    // gives `sky`.
    static const QRegularExpression url(R"(url\(\s*#([^)\s]+)\s*\))");
    std::vector<QString> found;
    for (const auto& [key, value] : e.attributes) {
        if ((key == "href" || key == "xlink:href") && value.startsWith('#')) found.push_back(value.mid(1));
        for (auto m = url.globalMatch(value); m.hasNext();) found.push_back(m.next().captured(1));
    }
    return found;
}

// Qt's SVG Tiny renderer skips these without a word; the drawing would look right in a browser and wrong in game.
void rejectIgnored(const Element& root) {
    forEach(root, [](const Element& e) {
        if (e.isText()) return;
        if (e.name == "clipPath" || e.name == "mask" || e.name == "filter")
            throw BakeError(e.file, e.line, QString("Qt ignores <%1>; paint the shape itself").arg(e.name));
        for (const char* key : {"clip-path", "mask", "filter"})
            if (e.attribute(key)) throw BakeError(e.file, e.line, QString("Qt ignores '%1'").arg(key));
        if (e.name == "radialGradient")
            for (const char* key : {"cx", "cy", "r"})
                if (!e.attribute(key))
                    throw BakeError(e.file, e.line, QString("a radialGradient needs '%1' for Qt").arg(key));
    });
}

}  // namespace

// The callbacks read `puppetDepth_` when they are called, not now, so whoever enters `puppets_`
// has to set it first. They also hold `this`, so a copied or moved `Drawings` would still call
// back into the old object.
Drawings::Drawings(ArtFiles& files)
    : files_(files),
      puppets_(
          files,
          [this](const QString& src, const Arguments& arguments, const QString& file, int line) {
              return load(src, arguments, file, line, puppetDepth_);
          },
          [this](const Element& source, const Arguments& arguments, const QString& what, const QString& file,
                 int line) { return bind(source, arguments, what, file, line); }) {}

Art Drawings::fromFile(const QString& src, const Arguments& arguments, const QString& file, int line) {
    // Only the outermost drawing is finished. Included ones stay bare trees, so the palette is
    // added once for the whole and not again for each include.
    return finish(load(src, arguments, file, line, 0));
}

Art Drawings::inlined(const Element& svg) {
    // Works on a copy, as the includes are replaced in place. There is no parameter binding here:
    // the caller expands the expressions beforehand.
    Element root = svg;
    placeIncludes(root, 0);
    return finish(std::move(root));
}

Element Drawings::content(const QString& src, const Arguments& arguments, const QString& file, int line) {
    return load(src, arguments, file, line, 0);
}

Element Drawings::content(const Element& svg) {
    Element root = svg;
    placeIncludes(root, 0);
    return root;
}

Rig Drawings::rig(const QString& name, const Arguments& arguments, const QString& file, int line) {
    int outer = puppetDepth_;
    // Drawings that the rig pulls in count as one level deep. The former depth comes back on both
    // ways out, because this call may itself be nested in a puppet's expansion and a BakeError
    // does not end the run.
    puppetDepth_ = 1;
    try {
        Rig found = puppets_.rig(name, arguments, file, line);
        puppetDepth_ = outer;
        return found;
    } catch (...) {
        puppetDepth_ = outer;
        throw;
    }
}

Element Drawings::load(const QString& src, const Arguments& arguments, const QString& file, int line, int depth) {
    if (depth > kDeepestInclude) throw BakeError(file, line, QString("drawings include each other: %1").arg(src));
    QString path = "drawings/" + src + ".svg";
    if (!files_.exists(path)) throw BakeError(file, line, QString("no drawing '%1'").arg(src));
    const Element& source = files_.xml(path, file, line);
    if (source.name != "svg") throw BakeError(source.file, source.line, "a drawing is an <svg>");

    Scope scope = bind(source, arguments, QString("drawing '%1'").arg(src), file, line);

    // The expressions are expanded before the includes are placed, because `placeIncludes` needs
    // plain text for `src` and plain numbers for `x`, `y` and `scale`.
    Element root = Expander::expandAttributes(source, scope);
    root.children = Expander::expand(source.children, scope);
    placeIncludes(root, depth);
    return root;
}

Scope Drawings::bind(const Element& source, const Arguments& arguments, const QString& what, const QString& file,
                     int line) const {
    // Each declared parameter takes its argument out of `given`, so whatever remains at the end
    // was never declared, which catches a misspelt name. Parameters are bound in the order they
    // are declared, and a default is evaluated in the scope built so far: it can use the
    // parameters above it, but not those below.
    std::map<QString, QString> given(arguments.begin(), arguments.end());
    Scope scope;
    for (const Element* param : source.childrenNamed("param")) {
        QString name = param->attribute("name", "");
        if (name.isEmpty()) throw BakeError(param->file, param->line, "<param> needs a 'name'");
        auto it = given.find(name);
        if (it != given.end()) {
            scope.set(name, Value::written(it->second));
            given.erase(it);
        } else {
            scope.set(name, Expression::substitute(param->attribute("default", ""), scope, param->file, param->line));
        }
    }
    if (!given.empty())
        throw BakeError(file, line, QString("%1 has no parameter '%2'").arg(what, given.begin()->first));
    return scope;
}

Element Drawings::placePuppet(const Element& puppet, int depth) {
    // Puppets and drawings can contain each other, so both share one depth count. A puppet at
    // depth 3 has its drawings loaded at depth 4, and a puppet inside one of those starts from 4.
    if (depth > kDeepestInclude) throw BakeError(puppet.file, puppet.line, "puppets and drawings include each other");
    int outer = puppetDepth_;
    puppetDepth_ = depth + 1;
    try {
        Element placed = puppets_.expand(puppet);
        puppetDepth_ = outer;
        return placed;
    } catch (...) {
        puppetDepth_ = outer;
        throw;
    }
}

void Drawings::placeIncludes(Element& element, int depth) {
    std::vector<Element> children;
    for (Element& child : element.children) {
        if (child.name == "puppet") {
            children.push_back(placePuppet(child, depth));
            continue;
        }
        if (child.name != "include") {
            // Plain nesting, such as a group, is not an inclusion, so the depth stays the same.
            placeIncludes(child, depth);
            children.push_back(std::move(child));
            continue;
        }
        QString src = child.attribute("src", "");
        if (src.isEmpty()) throw BakeError(child.file, child.line, "<include> needs a 'src'");
        Arguments arguments;
        // The four placement attributes are kept back; the others are the drawing's parameters. An
        // include therefore cannot set a parameter called `x`, `y`, `scale` or `src`.
        for (const auto& [key, value] : child.attributes)
            if (key != "src" && key != "x" && key != "y" && key != "scale") arguments.emplace_back(key, value);
        Element included = load(src, arguments, child.file, child.line, depth + 1);
        double x = numberAttribute(child, "x", 0), y = numberAttribute(child, "y", 0);
        double scale = numberAttribute(child, "scale", 1);
        Art box;
        QStringList view = included.attribute("viewBox", "0 0 0 0").split(QRegularExpression("[\\s,]+"));
        if (view.size() == 4) box.x = view[0].toDouble(), box.y = view[1].toDouble();
        // The included drawing's box lands with its corner at (x, y).
        Element group;
        group.name = "g";
        group.file = child.file;
        group.line = child.line;
        // SVG applies the transforms from right to left: the box corner moves to the origin, is
        // scaled there, then moves into place. With x=100, y=50, scale=2 and a viewBox of `10 20
        // 30 40`, the corner (10, 20) goes to (0, 0) and then (100, 50), and the far corner (40,
        // 60) goes to (30, 40), (60, 80) and then (160, 130).
        group.attributes.emplace_back("transform", QString("translate(%1 %2) scale(%3) translate(%4 %5)")
                                                       .arg(Value::format(x), Value::format(y), Value::format(scale),
                                                            Value::format(-box.x), Value::format(-box.y)));
        group.children = std::move(included.children);
        children.push_back(std::move(group));
    }
    element.children = std::move(children);
}

void Drawings::addPalette(Element& root) {
    std::set<QString> defined;
    std::vector<std::pair<QString, const Element*>> wanted;  // id, who named it
    // Ids are collected in a walk of their own, so that a reference to an element further down is
    // not mistaken for a missing one.
    forEach(static_cast<const Element&>(root), [&](const Element& e) {
        if (const QString* id = e.attribute("id")) defined.insert(*id);
    });
    forEach(static_cast<const Element&>(root), [&](const Element& e) {
        for (const QString& id : references(e)) wanted.emplace_back(id, &e);
    });

    std::vector<Element> copies;
    const Element* palette = nullptr;
    std::map<QString, const Element*> paletteIds;
    for (size_t i = 0; i < wanted.size(); ++i) {
        // Copied out, not bound by reference: the loop appends to `wanted`, which may move its
        // storage.
        auto [id, from] = wanted[i];
        if (defined.count(id)) continue;
        // Loaded only once a reference is not met by the drawing itself. Loading notes a read, so
        // drawings without palette colours do not depend on the palette and are not baked again
        // when it changes.
        if (!palette && files_.exists(kPalette)) {
            palette = &files_.xml(kPalette);
            forEach(*palette, [&](const Element& e) {
                if (const QString* pid = e.attribute("id")) paletteIds.emplace(*pid, &e);
            });
        }
        auto found = paletteIds.find(id);
        if (found == paletteIds.end())
            throw BakeError(from->file, from->line, QString("no '#%1' in the drawing or the palette").arg(id));
        // Marked before its own references are followed, so an entry wanted twice is copied once
        // and entries that name each other do not loop.
        defined.insert(id);
        copies.push_back(*found->second);
        // A palette gradient may borrow its stops from another: fetch that one too.
        forEach(*found->second, [&](const Element& e) {
            for (const QString& next : references(e)) wanted.emplace_back(next, &e);
        });
    }
    if (copies.empty()) return;
    Element defs;
    defs.name = "defs";
    defs.children = std::move(copies);
    // Done after the loop, because inserting shifts the children that `wanted` points into.
    root.children.insert(root.children.begin(), std::move(defs));
}

Art Drawings::finish(Element root) {
    // The palette comes first, so that its copies go through the same check as the drawing's own
    // elements.
    addPalette(root);
    rejectIgnored(root);
    Art art;
    const QString* view = root.attribute("viewBox");
    if (!view) throw BakeError(root.file, root.line, "a drawing needs a viewBox");
    double box[4];
    if (!fourNumbers(*view, box) || box[2] <= 0 || box[3] <= 0)
        throw BakeError(root.file, root.line, QString("viewBox=\"%1\" is not four numbers with a size").arg(*view));
    art.x = box[0], art.y = box[1], art.width = box[2], art.height = box[3];
    // The rectangle is in viewBox units and may touch the edge: in a box of `0 0 100 50`, `10 10
    // 90 30` ends at 100 and passes, while `20 10 90 30` ends at 110 and throws.
    if (const QString* opaque = root.attribute("opaque")) {
        double r[4];
        if (!fourNumbers(*opaque, r) || r[2] <= 0 || r[3] <= 0)
            throw BakeError(root.file, root.line,
                            QString("opaque=\"%1\" is not four numbers with a size").arg(*opaque));
        art.opaque = QRectF(r[0], r[1], r[2], r[3]);
        if (!QRectF(art.x, art.y, art.width, art.height).contains(art.opaque))
            throw BakeError(root.file, root.line, QString("opaque=\"%1\" reaches out of the viewBox").arg(*opaque));
        // Only the game reads it; Qt draws without it.
        root.removeAttribute("opaque");
    }

    bool xlink = false;
    forEach(static_cast<const Element&>(root), [&](const Element& e) {
        for (const auto& a : e.attributes)
            if (a.first.startsWith("xlink:")) xlink = true;
    });
    // The markup has to parse on its own, so it needs its namespaces declared. The second is added
    // only where an attribute uses the prefix.
    if (!root.attribute("xmlns"))
        root.attributes.insert(root.attributes.begin(), {"xmlns", "http://www.w3.org/2000/svg"});
    if (xlink && !root.attribute("xmlns:xlink")) root.setAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    art.svg = root.markup();
    // Comes after the markup is made, as the check draws `art.svg` itself.
    if (!art.opaque.isEmpty()) checkOpaque(root, art);
    return art;
}

// The game paints nothing under a drawing's opaque rectangle, so a rectangle that the drawing leaves partly bare
// would show whatever the screen painted there before. It is drawn at one and two pixels a unit, as the game's
// screens show it, and every whole pixel of the rectangle must come out opaque.
void Drawings::checkOpaque(const Element& root, const Art& art) {
    // A drawing used by many outputs is rendered for this check only once. The key is stored at
    // the very end, so a drawing that fails is not remembered as passed.
    QString identity = art.svg + QString("|%1 %2 %3 %4")
                                     .arg(art.opaque.x())
                                     .arg(art.opaque.y())
                                     .arg(art.opaque.width())
                                     .arg(art.opaque.height());
    if (opaqueChecked_.count(identity)) return;
    QSvgRenderer renderer(art.svg.toUtf8());
    if (!renderer.isValid()) throw BakeError(root.file, root.line, "Qt cannot draw this drawing");
    for (double scale : {1.0, 2.0}) {
        QImage image(int(std::ceil(art.width * scale)), int(std::ceil(art.height * scale)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter's block ends before the pixels are read, so that painting on the image
            // is finished by then.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, art.width * scale, art.height * scale));
        }
        const QRectF r = art.opaque.translated(-art.x, -art.y);
        // Rounded inwards, so that pixels the rectangle covers only in part are not tested. A
        // rectangle from 0.5 to 10.5 gives pixels 1 to 9 at scale 1, and pixels 1 to 20 at scale
        // 2, where its edges fall on whole pixels.
        int left = int(std::ceil(r.left() * scale)), top = int(std::ceil(r.top() * scale));
        int right = int(std::floor(r.right() * scale)), bottom = int(std::floor(r.bottom() * scale));
        // The message turns the pixel back into drawing units: with the box starting at x=10,
        // pixel 7 at scale 2 is reported as 13.5.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (qAlpha(image.pixel(x, y)) != 255)
                    throw BakeError(root.file, root.line,
                                    QString("the drawing leaves its opaque rectangle bare at %1, %2")
                                        .arg(Value::format(art.x + x / scale), Value::format(art.y + y / scale)));
    }
    opaqueChecked_.insert(identity);
}
