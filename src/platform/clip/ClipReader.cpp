/*
 * Turns the XML of a baked clip or skin into a list of ClipNode trees, one for each symbol. A
 * Reader makes a single pass over the document: symbols() handles the root, clip() and part() call
 * each other for nested parts, and children() gathers the keys of each. Drawings are made by the
 * caller's ArtMaker as they are met and kept by number in arts_, so a drawing must come before the
 * parts that name it. Anything unexpected ends the read with a ClipError that gives file and line.
 */
#include "ClipReader.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Artwork.h"

namespace {
// The eases a baked key can name.
std::optional<Ease> easeNamed(std::string_view name) {
    // The names are matched exactly; an unknown one yields nothing, which key() reports as an
    // error.
    if (name == "linear") return Ease::linear;
    if (name == "in") return Ease::quadIn;
    if (name == "out") return Ease::quadOut;
    if (name == "inOut") return Ease::quadInOut;
    if (name == "back") return Ease::backOut;
    if (name == "hold") return Ease::hold;
    return std::nullopt;
}

// In the order of the Motion enum, since key() uses the index of a name as the index of the track
// it fills.
const char* const kMotionNames[kMotionCount] = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"};

// Good for one call of symbols(), as the stream only moves forward. The methods that read an
// element start on its start tag and leave the stream on its end tag. Attributes have to be read
// before any step to a child or to the end, because they belong to the start tag the stream stands
// on.
class Reader {
public:
    Reader(const std::string& bytes, const std::string& file, const ClipReader::ArtMaker& art)
        : xml_(QByteArray::fromStdString(bytes)), file_(file), makeArt_(art) {}

    std::vector<ClipNode> symbols() {
        std::vector<ClipNode> out;
        if (!nextElement()) fail("holds no <clip>");
        if (xml_.name() == u"clip") {
            out.push_back(clip(true));
        } else if (xml_.name() == u"skin") {
            while (nextChild()) {
                if (xml_.name() == u"art") {
                    art();
                } else if (xml_.name() == u"clip") {
                    // Drawings placed directly in the skin are open to the symbols after them. A
                    // symbol may add its own or reuse a number for itself, and putting the copy
                    // back undoes that before the next symbol is read.
                    std::map<int, Art> shared = arts_;
                    out.push_back(clip(true));
                    arts_ = std::move(shared);  // each symbol numbers its own drawings
                } else {
                    unexpected();
                }
            }
        } else {
            // Any other root element is refused by name.
            fail(fmt::format("<{}> is neither a <clip> nor a <skin>", xml_.name().toString().toStdString()));
        }
        while (!xml_.atEnd()) xml_.readNext();
        // The rest of the document is read to its end first, so that broken XML after the last
        // symbol is reported too.
        if (xml_.hasError()) fail(xml_.errorString().toStdString());
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw ClipError(fmt::format("{}:{}: {}", file_, xml_.lineNumber(), why));
    }
    [[noreturn]] void unexpected() const {
        fail(fmt::format("<{}> does not belong here", xml_.name().toString().toStdString()));
    }

    // Moves to the next start element of the document, false at its end.
    bool nextElement() {
        // Goes to the next start tag at any depth; it is used only to find the root.
        while (!xml_.atEnd()) {
            if (xml_.readNext() == QXmlStreamReader::StartElement) return true;
        }
        if (xml_.hasError()) fail(xml_.errorString().toStdString());
        return false;
    }
    // Moves to the next child element of the current one, false at its end tag.
    bool nextChild() {
        // This also returns false on malformed XML, so the error is checked before false is taken
        // to mean the end tag.
        bool more = xml_.readNextStartElement();
        if (xml_.hasError()) fail(xml_.errorString().toStdString());
        return more;
    }

    bool has(const char* key) const { return xml_.attributes().hasAttribute(QLatin1String(key)); }
    std::string text(const char* key, const std::string& fallback = {}) const {
        if (!has(key)) return fallback;
        return xml_.attributes().value(QLatin1String(key)).toString().toStdString();
    }
    double number(const char* key, double fallback) const {
        if (!has(key)) return fallback;
        bool ok = false;
        double n = xml_.attributes().value(QLatin1String(key)).toDouble(&ok);
        if (!ok || !std::isfinite(n)) fail(fmt::format("{}=\"{}\" is not a number", key, text(key)));
        return n;
    }
    int whole(const char* key, int fallback, int least) const {
        // A fallback below `least` makes the attribute required: with a fallback of -1 and a least
        // of 0, a missing id fails here just as a written -1 would.
        double n = number(key, fallback);
        if (n != int(n) || n < least)
            fail(fmt::format("{}=\"{}\" is not a whole number from {}", key, text(key), least));
        return int(n);
    }
    bool flag(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        std::string v = text(key);
        if (v == "true") return true;
        if (v == "false") return false;
        fail(fmt::format("{}=\"{}\" is neither true nor false", key, v));
    }
    std::uint32_t colour(const char* key, std::uint32_t fallback) const {
        if (!has(key)) return fallback;
        std::string v = text(key);
        // First `ok` tells whether the shape is right, a # and six more characters; then toUInt()
        // sets it again for the digits. "#d9b45f" gives 0xd9b45f.
        bool ok = v.size() == 7 && v[0] == '#';
        std::uint32_t rgb = ok ? QString::fromStdString(v.substr(1)).toUInt(&ok, 16) : 0;
        if (!ok) fail(fmt::format("{}=\"{}\" is not a colour like #d9b45f", key, v));
        return rgb;
    }

    // "x y width height"; empty when not given.
    Rect rectangle(const char* key) const {
        if (!has(key)) return {};
        QStringList parts = QString::fromStdString(text(key)).split(' ', Qt::SkipEmptyParts);
        double n[4];
        bool ok = parts.size() == 4;
        // The loop stops at the first bad number; the array is read only when all four were
        // filled.
        for (int i = 0; ok && i < 4; ++i) {
            n[i] = parts[i].toDouble(&ok);
            ok = ok && std::isfinite(n[i]);
        }
        if (!ok) fail(fmt::format("{}=\"{}\" is not four numbers", key, text(key)));
        return {n[0], n[1], n[2], n[3]};
    }

    void placement(ClipNode& part) const {
        part.name = text("name");
        part.x = number("x", 0), part.y = number("y", 0);
        part.scaleX = number("scaleX", 1), part.scaleY = number("scaleY", 1);
        part.rotation = number("rotation", 0), part.alpha = number("alpha", 1);
        part.visible = flag("visible", true);
        part.mask = flag("mask", false);
        // Without the attribute the list stays empty, which shownOn() takes as every frame. An
        // attribute that is present but empty is an error, as ranges() finds no number in it.
        if (has("on")) part.on = ranges(text("on"));
    }

    std::vector<FrameRange> ranges(const std::string& written) const {
        std::vector<FrameRange> out;
        for (const QString& stretch : QString::fromStdString(written).split(',')) {
            QStringList ends = stretch.trimmed().split('-');
            bool ok = ends.size() <= 2;
            // A single number is a range of one frame: "1-2,4" gives {1, 2} and {4, 4}. Frames
            // count from 1 and a range may not run backwards, so "0-3" and "3-1" both fail.
            int first = ok ? ends[0].toInt(&ok) : 0;
            int last = first;
            if (ok && ends.size() == 2) last = ends[1].toInt(&ok);
            if (!ok || first < 1 || last < first)
                fail(fmt::format("on=\"{}\" is not frame ranges like 1-2,4", written));
            out.push_back({first, last});
        }
        return out;
    }

    // The root's drawings, each once, before its parts.
    void art() {
        int id = whole("id", -1, 0);
        Rect box{number("x", 0), number("y", 0), number("width", 0), number("height", 0)};
        Rect opaque = rectangle("opaque");
        // This moves the stream on to the end tag, so the number, the box and the opaque area are
        // read above it.
        std::string svg = xml_.readElementText().toStdString();
        if (xml_.hasError()) fail(xml_.errorString().toStdString());
        try {
            // A number already in the map gets the new drawing for the parts that follow; parts
            // read earlier keep the one they hold. An SVG that cannot be made is reported with the
            // drawing's number and the place in the file.
            arts_[id] = {makeArt_(svg, box), opaque};
        } catch (const std::runtime_error& e) {
            fail(fmt::format("drawing {}: {}", id, e.what()));
        }
    }

    void key(ClipNode& part) {
        int frame = whole("frame", 0, 1);
        std::string easeName = text("ease", "linear");
        std::optional<Ease> ease = easeNamed(easeName);
        if (!ease) fail(fmt::format("ease=\"{}\" is not an ease", easeName));
        // Only the numbers the key names get a point, so each track may have keys on frames of its
        // own. One ease serves all the numbers of the key.
        for (int m = 0; m < kMotionCount; ++m)
            if (has(kMotionNames[m])) part.tracks[m].push_back({frame, number(kMotionNames[m], 0), *ease});
        xml_.skipCurrentElement();
    }

    // What a part holds besides its keys is its kind's business; `inner` reads one such child.
    template <class Inner>
    void children(ClipNode& part, Inner inner) {
        // `inner` must read its child through to the end tag or throw, or the next call would step
        // into that child instead of past it.
        while (nextChild()) {
            if (xml_.name() == u"key")
                key(part);
            else
                inner();
        }
        // valueAt() relies on frame order, and the file need not keep it. The sort is stable so
        // that two keys on one frame stay as written: with linear keys of 10 and then 20 on frame
        // 5, frame 5 shows 10 and the way to the next key starts from 20.
        for (auto& track : part.tracks)
            std::stable_sort(track.begin(), track.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    }

    ClipNode clip(bool root) {
        ClipNode c;
        c.kind = NodeKind::clip;
        placement(c);
        c.symbol = text("symbol");
        c.frames = whole("frames", 1, 1);
        std::string play = text("play");
        // Without the attribute the clip keeps PlayMode::stand.
        if (play == "loop")
            c.play = PlayMode::loop;
        else if (play == "once")
            c.play = PlayMode::once;
        else if (!play.empty())
            fail(fmt::format("play=\"{}\" is neither loop nor once", play));
        // Drawings are accepted only in a root clip and only before its first part. Later, or in a
        // nested clip, an <art> goes to part(), which refuses it.
        children(c, [&] {
            if (xml_.name() == u"art" && root && c.parts.empty())
                art();
            else
                c.parts.push_back(part());
        });
        return c;
    }

    ClipNode part() {
        if (xml_.name() == u"clip") return clip(false);
        ClipNode p;
        placement(p);
        if (xml_.name() == u"drawing") {
            p.kind = NodeKind::drawing;
            int id = whole("art", -1, 0);
            // Parts that name the same drawing share one Artwork, and so its pictures.
            auto found = arts_.find(id);
            if (found == arts_.end()) fail(fmt::format("no drawing {} before this part", id));
            p.art = found->second.art;
            p.opaque = found->second.opaque;
            // The only value accepted besides none is "box".
            std::string hit = text("hit");
            if (!hit.empty() && hit != "box") fail(fmt::format("hit=\"{}\" is not 'box'", hit));
            p.hitBox = hit == "box";
        } else if (xml_.name() == u"rect") {
            p.kind = NodeKind::rect;
            p.width = number("width", 0), p.height = number("height", 0);
            p.fill = colour("fill", 0);
            p.opacity = number("opacity", 1);
        } else if (xml_.name() == u"text") {
            p.kind = NodeKind::text;
            p.text = textLook();
        } else {
            unexpected();
        }
        // These kinds hold nothing but keys; any other child is an error.
        children(p, [&] { unexpected(); });
        return p;
    }

    TextLook textLook() const {
        TextLook t;
        t.width = number("width", 0), t.height = number("height", 0);
        t.text = text("text");
        // The defaults of TextLook serve as fallbacks here, so they are set in one place.
        t.font = text("font", t.font);
        if (t.font != "title" && t.font != "text") fail(fmt::format("font=\"{}\" is neither title nor text", t.font));
        t.size = number("size", t.size);
        t.color = colour("color", t.color);
        t.bold = flag("bold", false);
        t.align = text("align", t.align);
        if (t.align != "left" && t.align != "center" && t.align != "right")
            fail(fmt::format("align=\"{}\" is not left, center or right", t.align));
        t.valign = text("valign", t.valign);
        if (t.valign != "top" && t.valign != "middle")
            fail(fmt::format("valign=\"{}\" is not top or middle", t.valign));
        t.leading = number("leading", 0);
        // Giving a colour is what turns the outline on, so a black one, equal to the fallback,
        // still counts.
        t.outlined = has("outline");
        t.outline = colour("outline", 0);
        t.wrap = flag("wrap", false);
        t.input = flag("input", false);
        t.maxChars = whole("maxChars", 0, 0);
        return t;
    }

    QXmlStreamReader xml_;
    const std::string& file_;
    const ClipReader::ArtMaker& makeArt_;
    struct Art {
        Ref<Artwork> art;
        Rect opaque;
    };
    // Filled by art() and searched by part(); an entry lasts for the symbol it was read in, or for
    // the rest of the skin when it stood outside the symbols.
    std::map<int, Art> arts_;
};

}  // namespace

std::vector<ClipNode> ClipReader::read(const std::string& bytes, const std::string& file, const ArtMaker& art) {
    // The Reader keeps references to `file` and `art`, which is sound because it is gone when this
    // statement ends. An error throws, so the caller gets the whole list or none of it.
    return Reader(bytes, file, art).symbols();
}
