/*
 * Flattens symbols, movies and the parts inside them into one clip tree with literal values, plus
 * a list of the arts it draws. symbol() and movie() start with an empty art list and hand their
 * expanded children to parts(), which sends them through part() to the builder for their element.
 * A use element closes the circle: find() locates the symbol, instance() binds its parameters and
 * calls parts() again. The art list is shared across that recursion and drawings refer to it by
 * index, while a stack of open symbols stops one from containing itself.
 */
#include "Resolver.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "BakeError.h"
#include "Expander.h"

namespace {

// Attributes that place a part, accepted on each kind of part. use() and drawing() leave them out
// of the arguments they pass on, so a parameter with one of these names cannot be set from there.
const QStringList kPlacement = {"name",     "x",     "y",       "scale", "scaleX", "scaleY",
                                "rotation", "alpha", "visible", "mask",  "on"};
const QStringList kEases = {"linear", "in", "out", "inOut", "back", "hold"};
const QStringList kPlays = {"loop", "once"};
const QString kKit = "skins/kit.xml";

/// A text part's attributes in the order they are written, with the values a part has when it sets none.
const std::vector<std::pair<QString, QString>> kTextDefaults = {
    {"font", "text"}, {"size", "24"},  {"color", "#fdea8d"}, {"bold", "false"},  {"align", "left"}, {"valign", "top"},
    {"leading", "0"}, {"outline", ""}, {"wrap", "false"},    {"input", "false"}, {"maxChars", "0"},
};

// Being noreturn, it can end a function that must return a value, as in flag() and colour().
[[noreturn]] void fail(const Element& e, const QString& message) { throw BakeError(e.file, e.line, message); }

double number(const Element& e, const QString& key, const QString& value) {
    double n;
    if (!Value::parseNumber(value, &n)) fail(e, QString("%1=\"%2\" is not a number").arg(key, value));
    return n;
}

double number(const Element& e, const QString& key, double fallback) {
    const QString* v = e.attribute(key);
    return v ? number(e, key, *v) : fallback;
}

// The fallback is returned unchecked, so it may lie below 'least': keys() passes 0 with a least of
// 1 to recognise a missing frame.
int wholeNumber(const Element& e, const QString& key, int fallback, int least) {
    const QString* v = e.attribute(key);
    if (!v) return fallback;
    double n = number(e, key, *v);
    if (n != int(n) || n < least)
        fail(e, QString("%1=\"%2\" is not a whole number from %3").arg(key, *v, QString::number(least)));
    return int(n);
}

bool flag(const Element& e, const QString& key, const QString& value) {
    if (value == "true") return true;
    if (value == "false") return false;
    fail(e, QString("%1=\"%2\" is neither true nor false").arg(key, value));
}

// One colour gets one spelling: '#D9B' doubles its digits and becomes '#dd99bb', the same as a
// written '#DD99BB'.
QString colour(const Element& e, const QString& key, const QString& value) {
    static const QRegularExpression short3("^#[0-9a-fA-F]{3}$"), long6("^#[0-9a-fA-F]{6}$");
    if (long6.match(value).hasMatch()) return value.toLower();
    if (short3.match(value).hasMatch()) {
        QString full = "#";
        for (int i = 1; i < 4; ++i) full += QString(2, value[i]);
        return full.toLower();
    }
    fail(e, QString("%1=\"%2\" is not a colour like #d9b45f").arg(key, value));
}

QString oneOf(const Element& e, const QString& key, const QString& value, const QStringList& allowed) {
    if (!allowed.contains(value)) fail(e, QString("%1=\"%2\" is not one of %3").arg(key, value, allowed.join(", ")));
    return value;
}

void rejectUnknown(const Element& e, const QStringList& allowed) {
    for (const auto& [key, value] : e.attributes)
        if (!kPlacement.contains(key) && !allowed.contains(key))
            fail(e, QString("<%1> has no attribute '%2'").arg(e.name, key));
}

/// "1-2,4" as sorted, merged ranges inside 1..frames.
QString frameRanges(const Element& e, const QString& written, int frames) {
    // In a clip of 6, '5,1-2,3' sorts to 1-2, 3-3, 5-5 and comes out as '1-3,5'. A blank end, as
    // in '-3' or after a trailing comma, does not convert and fails.
    std::vector<std::pair<int, int>> ranges;
    for (const QString& piece : written.split(',')) {
        QStringList ends = piece.trimmed().split('-');
        bool ok = ends.size() <= 2;
        int a = ok ? ends[0].trimmed().toInt(&ok) : 0;
        int b = a;
        if (ok && ends.size() == 2) b = ends[1].trimmed().toInt(&ok);
        if (!ok || a < 1 || b < a || b > frames)
            fail(e, QString("on=\"%1\" is not frame ranges within 1-%2").arg(written).arg(frames));
        ranges.emplace_back(a, b);
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    // Adding 1 joins ranges that merely touch, such as 1-2 and 3. The max matters for one inside
    // another: after 1-5, the range 2-3 must not pull the end back to 3.
    for (auto r : ranges) {
        if (!merged.empty() && r.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    QStringList out;
    for (auto [a, b] : merged) out << (a == b ? QString::number(a) : QString("%1-%2").arg(a).arg(b));
    return out.join(',');
}

/// x, y, scaleX, scaleY, rotation and alpha, with `scale` standing for whichever of scaleX and scaleY is not given.
/// `all` writes each one that is set; otherwise only those away from their resting value.
void motion(const Element& e, Element& out, bool all) {
    // A key writes a value even at rest, because returning to x 0 is different from not mentioning
    // x; a part leaves resting values out.
    auto put = [&](const QString& key, double v, double rest) {
        if (all || v != rest) out.attributes.emplace_back(key, Value::format(v));
    };
    auto has = [&](const char* key) { return e.attribute(key) != nullptr; };
    // With scale 2 and scaleY 1, scaleX becomes 2 and scaleY stays 1; a part then writes scaleX
    // alone, a key writes both.
    double scale = number(e, "scale", 1);
    bool anyScale = has("scale");
    if (!all || has("x")) put("x", number(e, "x", 0), 0);
    if (!all || has("y")) put("y", number(e, "y", 0), 0);
    if (!all || has("scaleX") || anyScale) put("scaleX", number(e, "scaleX", scale), 1);
    if (!all || has("scaleY") || anyScale) put("scaleY", number(e, "scaleY", scale), 1);
    if (!all || has("rotation")) put("rotation", number(e, "rotation", 0), 0);
    if (has("alpha")) {
        double alpha = number(e, "alpha", 1);
        if (alpha < 0 || alpha > 1) fail(e, QString("alpha=\"%1\" is outside 0-1").arg(*e.attribute("alpha")));
    }
    if (!all || has("alpha")) put("alpha", number(e, "alpha", 1), 1);
}

/// A part's name, then its place and look, then `on`.
void placement(const Element& e, Element& out, int frames, const QString& symbol = {}) {
    if (const QString* name = e.attribute("name")) {
        if (name->isEmpty()) fail(e, "an empty name");
        out.attributes.emplace_back("name", *name);
    }
    if (!symbol.isEmpty()) out.attributes.emplace_back("symbol", symbol);
    motion(e, out, false);
    // flag() runs on a written 'true' as well, so a misspelt value fails rather than passing as
    // the default, which is left out.
    if (const QString* v = e.attribute("visible"); v && !flag(e, "visible", *v))
        out.attributes.emplace_back("visible", "false");
    if (const QString* v = e.attribute("mask"); v && flag(e, "mask", *v)) out.attributes.emplace_back("mask", "true");
    if (const QString* v = e.attribute("on")) out.attributes.emplace_back("on", frameRanges(e, *v, frames));
}

/// The `<key>`s of a part, in frame order.
std::vector<Element> keys(const Element& e, int frames) {
    std::vector<Element> out;
    std::set<int> seen;
    for (const Element* k : e.childrenNamed("key")) {
        for (const auto& [key, value] : k->attributes)
            if (!QStringList{"frame", "ease", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"}.contains(key))
                fail(*k, QString("<key> has no attribute '%1'").arg(key));
        int frame = wholeNumber(*k, "frame", 0, 1);
        if (frame < 1 || frame > frames) fail(*k, QString("a key on frame %1 of a clip of %2").arg(frame).arg(frames));
        if (!seen.insert(frame).second) fail(*k, QString("a second key on frame %1").arg(frame));
        Element key;
        key.name = "key";
        key.file = k->file;
        key.line = k->line;
        key.attributes.emplace_back("frame", QString::number(frame));
        QString ease = oneOf(*k, "ease", k->attribute("ease", "linear"), kEases);
        if (ease != "linear") key.attributes.emplace_back("ease", ease);
        motion(*k, key, true);
        out.push_back(std::move(key));
    }
    // Keys may be written in any order. Their frames are unique by now, and toInt() reads back
    // numbers that were formatted above.
    std::stable_sort(out.begin(), out.end(), [](const Element& a, const Element& b) {
        return a.attribute("frame")->toInt() < b.attribute("frame")->toInt();
    });
    return out;
}

/// `frames` and `play` of a symbol, group or movie, written at the end of its clip.
void timeline(const Element& e, Element& out, int frames) {
    // A single frame is the default and goes unwritten; 'play' is written whenever it is given,
    // even on one frame.
    if (frames != 1) out.attributes.emplace_back("frames", QString::number(frames));
    if (const QString* play = e.attribute("play")) out.attributes.emplace_back("play", oneOf(e, "play", *play, kPlays));
}

Element clipOf(const Element& e) {
    Element c;
    c.name = "clip";
    c.file = e.file;
    c.line = e.line;
    return c;
}

}  // namespace

// In skins/panel.xml the symbol 'panel' is called 'panel' and 'close' is called 'panel/close', a
// form that find() takes as a reference. Outside skins/ the bare name is kept.
QString Resolver::qualifiedName(const QString& file, const QString& name) {
    if (!file.startsWith("skins/")) return name;
    QString base = QFileInfo(file).completeBaseName();
    return base == name ? base : base + "/" + name;
}

BakedClip Resolver::symbol(const QString& file, const QString& name) {
    arts_.clear();
    artIds_.clear();
    stack_.clear();  // a failed bake may have left some behind
    const Element& root = files_.xml(file);
    for (const Element* s : root.childrenNamed("symbol"))
        if (s->attribute("name", "") == name) {
            // No arguments, so parameters take their defaults. The clip is finished before the art
            // list is moved out, since building it fills that list.
            Element clip = instance({file, s}, {}, file, s->line);
            return {std::move(arts_), std::move(clip)};
        }
    throw BakeError(file, 0, QString("no symbol '%1'").arg(name));
}

BakedClip Resolver::movie(const Element& m) {
    arts_.clear();
    artIds_.clear();
    for (const auto& [key, value] : m.attributes)
        if (key != "path" && key != "frames" && key != "play")
            fail(m, QString("<movie> has no attribute '%1'").arg(key));
    int frames = wholeNumber(m, "frames", 1, 1);
    Element clip = clipOf(m);
    QString path = m.attribute("path", "");
    // 'menus/start.clp' becomes 'menus/start'; a path without the ending stays as it is.
    clip.attributes.emplace_back("symbol", path.chopped(path.endsWith(".clp") ? 4 : 0));
    timeline(m, clip, frames);
    parts(Expander::expand(m.children, Scope()), frames, m.file, clip);
    return {std::move(arts_), std::move(clip)};
}

// A reference with a slash, such as 'panel/close', is looked for in skins/panel.xml and nowhere
// else. A plain 'button' is tried in the file that mentions it, then as the symbol 'button' of
// skins/button.xml.
Resolver::Found Resolver::find(const QString& reference, const QString& fromFile, int fromLine) {
    auto inFile = [&](const QString& file, const QString& name) -> const Element* {
        if (!files_.exists(file)) return nullptr;
        for (const Element* s : files_.xml(file).childrenNamed("symbol"))
            if (s->attribute("name", "") == name) return s;
        return nullptr;
    };
    QString file, name;
    if (reference.contains('/')) {
        file = "skins/" + reference.section('/', 0, 0) + ".xml";
        name = reference.section('/', 1);
    } else {
        file = fromFile;
        name = reference;
    }
    const Element* s = inFile(file, name);
    // 'file' is reassigned on the way so that the result names where the symbol was found; plain
    // references inside the symbol are resolved from there.
    if (!s && !reference.contains('/')) s = inFile(file = "skins/" + reference + ".xml", name);
    if (!s) throw BakeError(fromFile, fromLine, QString("no symbol '%1'").arg(reference));
    return {file, s};
}

// Builds the clip for one use of a symbol: its parameters are bound afresh, its children expanded
// with them, and the parts resolved against the symbol's own file.
Element Resolver::instance(const Found& found, const Arguments& arguments, const QString& fromFile, int fromLine) {
    const Element& s = *found.symbol;
    // Compared by address, so equal names in two files do not clash. A symbol used twice side by
    // side passes, as the first use is popped before the second begins.
    if (std::find(stack_.begin(), stack_.end(), &s) != stack_.end())
        throw BakeError(fromFile, fromLine, QString("'%1' uses itself").arg(s.attribute("name", "")));
    for (const auto& [key, value] : s.attributes)
        if (key != "name" && key != "frames" && key != "play")
            fail(s, QString("<symbol> has no attribute '%1'").arg(key));
    stack_.push_back(&s);

    QString qualified = qualifiedName(found.file, s.attribute("name", ""));
    std::map<QString, QString> given(arguments.begin(), arguments.end());
    Scope scope;
    // Arguments are struck off as parameters claim them, so whatever remains was never declared. A
    // default is worked out with the scope so far: it can use parameters declared above it but not
    // below.
    for (const Element* param : s.childrenNamed("param")) {
        QString name = param->attribute("name", "");
        if (name.isEmpty()) fail(*param, "<param> needs a 'name'");
        auto it = given.find(name);
        if (it != given.end()) {
            scope.set(name, Value::written(it->second));
            given.erase(it);
        } else {
            scope.set(name, Expression::substitute(param->attribute("default", ""), scope, param->file, param->line));
        }
    }
    if (!given.empty())
        throw BakeError(fromFile, fromLine, QString("'%1' has no parameter '%2'").arg(qualified, given.begin()->first));

    int frames = wholeNumber(s, "frames", 1, 1);
    Element clip = clipOf(s);
    clip.attributes.emplace_back("symbol", qualified);
    timeline(s, clip, frames);
    parts(Expander::expand(s.children, scope), frames, found.file, clip);
    stack_.pop_back();
    return clip;
}

// 'frames' is the length of the clip that holds these parts. One of them at most may be the mask;
// a nested group goes through its own call, so its mask is counted apart.
void Resolver::parts(const std::vector<Element>& source, int frames, const QString& file, Element& into) {
    const Element* mask = nullptr;
    for (const Element& e : source) {
        if (e.name == "key") continue;  // read by the part that holds them
        if (e.isText()) fail(e, QString("stray text \"%1\"").arg(e.text.trimmed()));
        if (e.attribute("mask", "false") == "true") {
            if (mask) fail(e, QString("a second mask; the first is on line %1").arg(mask->line));
            mask = &e;
        }
        into.children.push_back(part(e, frames, file));
    }
}

Element Resolver::part(const Element& e, int frames, const QString& file) {
    if (e.name == "use") return use(e, frames, file);
    if (e.name == "group") return group(e, frames, file);
    if (e.name == "drawing") return drawing(e, frames);
    if (e.name == "rect") return rect(e, frames);
    if (e.name == "text") return text(e, frames, file);
    fail(e, QString("<%1> is not a part (use, group, drawing, rect, text)").arg(e.name));
}

// Replaces the use with one clip that merges both sides: name, place and keys come from the use,
// length and parts from the symbol. Attributes that are neither placement, 'symbol' nor 'play'
// become the symbol's arguments.
Element Resolver::use(const Element& e, int frames, const QString& file) {
    QString reference = e.attribute("symbol", "");
    if (reference.isEmpty()) fail(e, "<use> needs a 'symbol'");
    Arguments arguments;
    for (const auto& [key, value] : e.attributes)
        if (!kPlacement.contains(key) && key != "symbol" && key != "play") arguments.emplace_back(key, value);
    for (const Element& child : e.children)
        if (child.name != "key") fail(child, "a <use> holds only <key>s");

    Element inner = instance(find(reference, file, e.line), arguments, file, e.line);
    Element out = clipOf(e);
    placement(e, out, frames, *inner.attribute("symbol"));
    // The instance's own clip is dropped, so its length and play must be copied. A 'play' on the
    // use wins over the symbol's, and copying both would write the attribute twice.
    for (const auto& a : inner.attributes)
        if (a.first == "frames" || (a.first == "play" && !e.attribute("play"))) out.attributes.push_back(a);
    if (const QString* play = e.attribute("play")) out.attributes.emplace_back("play", oneOf(e, "play", *play, kPlays));
    // Keys belong to the outer timeline, so they are checked against the frames of the clip around
    // the use, not the symbol's.
    out.children = keys(e, frames);
    for (Element& child : inner.children) out.children.push_back(std::move(child));
    return out;
}

Element Resolver::group(const Element& e, int frames, const QString& file) {
    rejectUnknown(e, {"frames", "play"});
    // Two lengths are at work: the group's 'on' and keys count in the clip around it, its children
    // in its own frames. A group of 4 frames in a clip of 10 can have a key on 8, but a child with
    // 'on' 8 fails.
    int own = wholeNumber(e, "frames", 1, 1);
    Element out = clipOf(e);
    placement(e, out, frames);
    timeline(e, out, own);
    out.children = keys(e, frames);
    parts(e.children, own, file, out);
    return out;
}

Element Resolver::drawing(const Element& e, int frames) {
    Art art;
    std::vector<const Element*> svgs = e.childrenNamed("svg");
    for (const Element& child : e.children)
        if (child.name != "key" && child.name != "svg") fail(child, "a <drawing> holds only <key>s and an <svg>");
    if (!svgs.empty()) {
        if (svgs.size() > 1 || e.attribute("src")) fail(e, "a <drawing> has either a 'src' or one <svg>");
        art = drawings_.inlined(*svgs[0]);
    } else {
        QString src = e.attribute("src", "");
        if (src.isEmpty()) fail(e, "a <drawing> needs a 'src' or an <svg>");
        Drawings::Arguments arguments;
        // Left-over attributes become the drawing's parameters; 'hit' is held back because it is
        // written to the part below.
        for (const auto& [key, value] : e.attributes)
            if (!kPlacement.contains(key) && key != "src" && key != "hit") arguments.emplace_back(key, value);
        art = drawings_.fromFile(src, arguments, e.file, e.line);
    }
    Element out;
    out.name = "drawing";
    out.attributes.emplace_back("art", QString::number(addArt(art)));
    placement(e, out, frames);
    if (const QString* hit = e.attribute("hit")) {
        if (*hit != "box") fail(e, QString("hit=\"%1\" is not 'box'").arg(*hit));
        out.attributes.emplace_back("hit", "box");
    }
    out.children = keys(e, frames);
    return out;
}

Element Resolver::rect(const Element& e, int frames) {
    rejectUnknown(e, {"width", "height", "fill", "opacity"});
    Element out;
    out.name = "rect";
    placement(e, out, frames);
    for (const char* key : {"width", "height"}) {
        if (!e.attribute(key)) fail(e, QString("<rect> needs a '%1'").arg(key));
        out.attributes.emplace_back(key, Value::format(number(e, key, 0)));
    }
    // The default goes through colour() as well and comes out as '#000000'.
    out.attributes.emplace_back("fill", colour(e, "fill", e.attribute("fill", "#000")));
    double opacity = number(e, "opacity", 1);
    if (opacity < 0 || opacity > 1) fail(e, "opacity is outside 0-1");
    out.attributes.emplace_back("opacity", Value::format(opacity));
    for (const Element& child : e.children)
        if (child.name != "key") fail(child, "a <rect> holds only <key>s");
    out.children = keys(e, frames);
    return out;
}

Element Resolver::text(const Element& e, int frames, const QString& file) {
    QStringList own = {"width", "height", "text", "style"};
    for (const auto& d : kTextDefaults) own << d.first;
    rejectUnknown(e, own);

    // Each value remembers the element it came from, so a bad one in a style is reported at the style.
    std::map<QString, std::pair<QString, const Element*>> set;
    if (const QString* styleName = e.attribute("style")) {
        QString styleFile = file, name = *styleName;
        // The file is taken from the name before the name is cut down to what follows the slash.
        if (name.contains('/')) styleFile = "skins/" + name.section('/', 0, 0) + ".xml", name = name.section('/', 1);
        const Element* style = nullptr;
        // The named file comes before the kit, and a match there ends the search. 'shop/title' can
        // thus fall back to a 'title' in the kit.
        for (const QString& f : {styleFile, kKit}) {
            if (style || !files_.exists(f)) continue;
            for (const Element* s : files_.xml(f).childrenNamed("style"))
                if (s->attribute("name", "") == name) style = s;
        }
        if (!style) fail(e, QString("no style '%1'").arg(*styleName));
        for (const auto& [key, value] : style->attributes) {
            if (key == "name") continue;
            if (std::none_of(kTextDefaults.begin(), kTextDefaults.end(), [&](auto& d) { return d.first == key; }))
                fail(*style, QString("<style> has no text attribute '%1'").arg(key));
            set[key] = {value, style};
        }
    }
    // Runs after the style so that the element's own values win. Its name and placement land in
    // the map too, but the loop below asks for the table's keys alone.
    for (const auto& [key, value] : e.attributes) set[key] = {value, &e};

    Element out;
    out.name = "text";
    placement(e, out, frames);
    for (const char* key : {"width", "height"}) {
        if (!e.attribute(key)) fail(e, QString("<text> needs a '%1'").arg(key));
        out.attributes.emplace_back(key, Value::format(number(e, key, 0)));
    }
    QString words = e.attribute("text", e.innerText());
    out.attributes.emplace_back("text", words);
    // Values are written in the table's order whether set or not, so the clip spells out its
    // defaults, apart from an empty outline.
    for (const auto& [key, fallback] : kTextDefaults) {
        auto it = set.find(key);
        QString v = it == set.end() ? fallback : it->second.first;
        const Element& from = it == set.end() ? e : *it->second.second;
        // An empty outline means none and is left out; a text can set it empty to cancel the one
        // from its style.
        if (key == "outline") {
            if (!v.isEmpty()) out.attributes.emplace_back(key, colour(from, key, v));
            continue;
        }
        if (key == "font") v = oneOf(from, key, v, {"title", "text"});
        if (key == "align") v = oneOf(from, key, v, {"left", "center", "right"});
        if (key == "valign") v = oneOf(from, key, v, {"top", "middle"});
        if (key == "color") v = colour(from, key, v);
        if (key == "bold" || key == "wrap" || key == "input") v = flag(from, key, v) ? "true" : "false";
        if (key == "size" || key == "leading") {
            double n = number(from, key, v);
            if (key == "size" && n <= 0) fail(from, "size must be above 0");
            v = Value::format(n);
        }
        if (key == "maxChars") {
            double n = number(from, key, v);
            if (n < 0 || n != int(n)) fail(from, QString("maxChars=\"%1\" is not a whole number").arg(v));
            v = QString::number(int(n));
        }
        out.attributes.emplace_back(key, v);
    }
    for (const Element& child : e.children)
        if (!child.isText() && child.name != "key") fail(child, "a <text> holds only its words and <key>s");
    out.children = keys(e, frames);
    return out;
}

// Gives equal drawings one place in the list. The box and the opaque area are part of the key
// because the same SVG text with another box is a different picture.
int Resolver::addArt(const Art& art) {
    QString identity = art.svg + QString("|%1 %2 %3 %4").arg(art.x).arg(art.y).arg(art.width).arg(art.height) +
                       QString("|%1 %2 %3 %4")
                           .arg(art.opaque.x())
                           .arg(art.opaque.y())
                           .arg(art.opaque.width())
                           .arg(art.opaque.height());
    // The size is read before the push, so it is the index the art will get; a known art keeps its
    // old one. Drawings A, B, A give 0, 1, 0 and store two arts.
    auto [it, added] = artIds_.emplace(identity, int(arts_.size()));
    if (added) arts_.push_back(art);
    return it->second;
}
