/*
 * Keeps a field's content as a list of formatted runs and derives from it a cached Layout, which
 * painting, scrolling, hit testing and the caret all read. A change to the runs, the box or the
 * composition goes through reflow(), which drops the layout, refits the box and clamps the scroll;
 * layout() builds a new one when next asked. Indexes in the field's own methods count characters,
 * while Qt counts UTF-16 units, and Layout::offsets translates between them. Typing, pasting and
 * erasing end in edited(), which reflows, brings the caret into view and then dispatches the
 * change event.
 */
#include "TextField.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "../core/Runtime.h"
#include "../core/Utf8.h"
#include "../display/Canvas.h"
#include "../display/Stage.h"
#include "../events/InputEvents.h"
#include "../time/Clock.h"
#include "Clipboard.h"
#include "FontsPrivate.h"
#include "Markup.h"

namespace {

using Align = TextFormat::Align;

// Room between the box and its text on every side.
constexpr double kGutter = 2;
// An unwrapped line may be as long as it likes.
constexpr double kNoWrapWidth = 1e6;
// An unwrapped line is laid out only as far as its box could show it, taking no glyph as narrower than this; a box
// that follows its text shows at most this many characters of a line, more than several screens' width.
constexpr double kNarrowestGlyph = 1;
constexpr std::size_t kLongestLine = 2000;
constexpr double kCaretWidth = 2;
constexpr std::int64_t kBlinkMs = 500;
// How far the glow reaches beyond the glyphs' edges.
constexpr double kOutlineReach = 2;
// Boxes larger than this on the device paint their lines afresh at every frame rather than keep a picture of them.
constexpr double kKeptPixels = 512.0 * 512.0;
constexpr double kDefaultBox = 100;
constexpr char32_t kPasswordDot = U'\u2022';

const TextFormat kDefaultFormat{.font = "text",
                                .size = 20,
                                .color = 0x000000,
                                .bold = false,
                                .italic = false,
                                .underline = false,
                                .align = Align::Left,
                                .leading = 0,
                                .letterSpacing = 0};

bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Drops whatever the top eight bits hold and makes the colour opaque, so callers may pass unmasked
// values.
QColor rgb(std::uint32_t c) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | (c & 0xFFFFFF))); }

QString toQt(std::u32string_view s) { return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())); }

// Drops empty runs and joins neighbours of one format.
std::vector<TextRun> normalized(std::vector<TextRun> runs) {
    std::vector<TextRun> out;
    for (auto& run : runs) {
        if (run.text.empty()) continue;
        // setTextFormat, insertText and erase cut runs with splitAt and rely on this join to keep
        // the list from growing into ever smaller pieces.
        if (!out.empty() && out.back().format == run.format)
            out.back().text += run.text;
        else
            out.push_back(std::move(run));
    }
    return out;
}

// A rule like "0-9a-z^q": ranges, '^' switching between letting through and keeping out, '\' for a literal.
// A rule that starts with '^' lets through everything it does not keep out.
bool allowedBy(const std::u32string& rule, char32_t c) {
    if (rule.empty()) return true;
    bool include = true;
    // The last matching entry decides. With "0-9a-z^q", 'q' is first let in by a-z, then '^' turns
    // include off and the entry q shuts it out again; '5' matches only 0-9 and stays allowed.
    bool allowed = rule[0] == U'^';
    auto literal = [&](std::size_t& i) {
        // A backslash at the very end has nothing to escape and stands for itself.
        if (rule[i] == U'\\' && i + 1 < rule.size()) ++i;
        return rule[i++];
    };
    for (std::size_t i = 0; i < rule.size();) {
        if (rule[i] == U'^') {
            include = !include, ++i;
            continue;
        }
        char32_t from = literal(i), to = from;
        // A '-' with nothing after it is no range; the next turn of the loop reads it as a plain
        // character.
        if (i + 1 < rule.size() && rule[i] == U'-') ++i, to = literal(i);
        // The ends may come in either order, so "9-0" means the same as "0-9".
        if (c >= std::min(from, to) && c <= std::max(from, to)) allowed = include;
    }
    return allowed;
}

QTextCharFormat charFormat(const TextFormat& f) {
    QTextCharFormat cf;
    cf.setFont(Fonts::get().font(f), QTextCharFormat::FontPropertiesAll);
    cf.setForeground(rgb(f.color.value_or(0)));
    return cf;
}

}  // namespace

/// The text as laid out: the shown characters (the composition included, a password as dots), one QTextLayout a
/// paragraph, and the lines of all of them in order, placed from the top of the text.
struct TextField::Layout {
    // A paragraph is the text between two breaks, without the breaks. Its QTextLayout counts from
    // 0, so `from` must be added to get back to an offset in `shown`.
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        int from = 0;  // UTF-16 offset in `shown`
        int firstLine = 0;
        Align align = Align::Left;
    };
    // `number` counts within the paragraph, as QTextLayout does, while the position in `lines`
    // counts over the whole text. `y` is measured from the top of the text and knows nothing of
    // scrolling or centring, which top() adds.
    struct Line {
        int paragraph = 0;
        int number = 0;
        double y = 0;
        double height = 0;
        double width = 0;
        // The ring the outline paints round the line's glyphs, from the line's origin; made at its first paint, as
        // tracing and stroking glyphs costs far more than filling the result.
        mutable std::optional<QPainterPath> outline;
    };

    // Held in UTF-16 for Qt. For "a", one character above 0xFFFF and "b", the offsets are 0, 1, 3
    // and the end 4.
    QString shown;
    // The UTF-16 offset of each shown character, and of the end.
    std::vector<int> offsets;
    std::vector<Paragraph> paragraphs;
    // Never empty after relayout(): even an empty text makes one paragraph with one line. The
    // methods that use front(), back() or lines[scrollV - 1] depend on it.
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;

    QTextLine qtLine(const Line& l) const { return paragraphs[l.paragraph].layout->lineAt(l.number); }

    /// Where and how the lines are painted in the box.
    struct Look {
        // Together with the layout itself these values decide the painted picture, so anything new
        // that alters how the lines look must either be added here or go through reflow();
        // otherwise paint() would go on copying a stale picture.
        double top, width, height;
        std::optional<std::uint32_t> outline;
        bool operator==(const Look&) const = default;
    };

    /// Paints the lines shown in the box. Unturned and unmirrored, they are painted once into a picture at the
    /// device's scale and sub-pixel offset, which later frames copy: shaping, outlining and filling glyphs again at
    /// every frame costs many times that.
    void paint(QPainter& p, const Look& look) const {
        const QTransform world = p.worldTransform();
        const double sx = world.m11(), sy = world.m22();
        // The extra pixel makes room for the sub-pixel shift. A box of 100 by 40 at scale 1.5
        // needs 151 by 61 pixels.
        const double w = std::ceil(look.width * sx) + 1, h = std::ceil(look.height * sy) + 1;
        // Rotation, shear, mirroring and overly large boxes are drawn directly, since the kept
        // picture is only ever copied pixel for pixel.
        if (world.type() > QTransform::TxScale || sx <= 0 || sy <= 0 || w * h > kKeptPixels) return draw(p, look);
        if (std::none_of(lines.begin(), lines.end(), [&](const Line& line) { return inBox(line, look); })) return;
        // The position is split into whole pixels and a fraction. At 10.25 the picture is made
        // with a shift of 0.25 and copied to 10; at -3.25, floor gives -4 and 0.75. Moving by
        // whole pixels thus reuses the picture, and only a new fraction makes a new one.
        const double ix = std::floor(world.dx()), iy = std::floor(world.dy());
        const double fx = world.dx() - ix, fy = world.dy() - iy;
        if (!kept || !(kept->look == look) || kept->sx != sx || kept->sy != sy || kept->fx != fx || kept->fy != fy) {
            QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter in(&image);
            in.setTransform(QTransform(sx, 0, 0, sy, fx, fy));
            in.setClipRect(QRectF(0, 0, look.width, look.height));
            draw(in, look);
            in.end();
            kept = Kept{look, sx, sy, fx, fy, std::move(image)};
        }
        p.save();
        // The scale is already in the picture, so it is copied under a plain translation. The save
        // and restore around it matter because paintContent draws the caret afterwards under the
        // field's own transform.
        p.setTransform(QTransform::fromTranslate(ix, iy));
        p.drawImage(QPointF(0, 0), kept->image);
        p.restore();
    }

    bool inBox(const Line& line, const Look& look) const {
        // A line counts as shown as soon as part of it lies in the box; the clip cuts off the
        // rest.
        return line.y + look.top < look.height && line.y + line.height + look.top > 0;
    }

    void draw(QPainter& p, const Look& look) const {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        if (look.outline) {
            // The outlines of all lines go down before any text, so the ring of one line can't
            // cover the glyphs of its neighbour. The painting offset holds only the top, because
            // relayout() has already put each line's y into its QTextLine.
            for (const auto& line : lines)
                if (inBox(line, look))
                    p.fillPath(outlineOf(line).translated(lineX(line, look.width), look.top), rgb(*look.outline));
        }
        for (const auto& line : lines)
            if (inBox(line, look)) qtLine(line).draw(&p, QPointF(lineX(line, look.width), look.top));
    }

    // The lines as last painted, while the layout and the look stay.
    struct Kept {
        Look look;
        double sx, sy, fx, fy;
        QImage image;
    };
    // Lives in the Layout, so dropping the layout drops the picture with it. Mutable, as painting
    // is const.
    mutable std::optional<Kept> kept;

    const QPainterPath& outlineOf(const Line& line) const {
        if (line.outline) return *line.outline;
        QPainterPath glyphs;
        for (const QGlyphRun& run : qtLine(line).glyphRuns()) {
            QRawFont font = run.rawFont();
            auto indexes = run.glyphIndexes();
            auto positions = run.positions();
            for (qsizetype g = 0; g < indexes.size(); ++g)
                glyphs.addPath(font.pathForGlyph(indexes[g]).translated(positions[g]));
        }
        QPainterPathStroker stroker;
        // A stroke is centred on the glyph's edge and only half of it lies outside, hence twice
        // the reach: 4 wide for 2 beyond the edge. The inner half is painted over by the text.
        stroker.setWidth(2 * kOutlineReach);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        line.outline = stroker.createStroke(glyphs);
        return *line.outline;
    }

    // The line that holds the UTF-16 offset, and the offset within its paragraph.
    std::pair<const Line*, int> lineAt(int offset) const {
        // Searches from the end for the last paragraph starting at or before the offset.
        std::size_t p = paragraphs.size() - 1;
        while (p > 0 && paragraphs[p].from > offset) --p;
        const Paragraph& para = paragraphs[p];
        // An offset that falls on a break belongs to no paragraph's text; the clamp puts it at the
        // end of the paragraph before the break.
        int within = std::clamp(offset - para.from, 0, static_cast<int>(para.layout->text().size()));
        QTextLine line = para.layout->lineForTextPosition(within);
        int number = line.isValid() ? line.lineNumber() : para.layout->lineCount() - 1;
        return {&lines[para.firstLine + number], within};
    }

    // Where a line starts across the box, by its paragraph's alignment.
    double lineX(const Line& line, double boxWidth) const {
        // In a box 100 wide, a line of 60 leaves 36: it starts at 2 on the left, 20 centred and 38
        // on the right. A line wider than the room starts at the left gutter whatever its
        // alignment.
        double room = boxWidth - 2 * kGutter - line.width;
        if (room <= 0) return kGutter;
        switch (paragraphs[line.paragraph].align) {
            case Align::Center: return kGutter + room / 2;
            case Align::Right: return kGutter + room;
            default: return kGutter;
        }
    }

    // Where the top of the text goes down the box: under the lines scrolled away, or centred.
    double top(bool middle, double boxHeight, int scrollV) const {
        // A text 40 high centred in a box of 100 has 96 to stand in, so it shifts by 28 and starts
        // at 30. A text taller than the box isn't shifted. scrollV counts from 1 and must name an
        // existing line, which clampScroll() sees to after each reflow.
        double shift = middle ? std::max(0.0, (boxHeight - 2 * kGutter - textHeight) / 2) : 0;
        return kGutter + shift - lines[scrollV - 1].y;
    }

    int charAt(int offset) const {
        // An offset in the middle of a surrogate pair gives the character after it.
        auto it = std::lower_bound(offsets.begin(), offsets.end(), offset);
        return static_cast<int>(it - offsets.begin());
    }
};

TextField::TextField() : defaultFormat_(kDefaultFormat), boxWidth_(kDefaultBox), boxHeight_(kDefaultBox) {
    // Each field listens, whatever its type; the handlers themselves look at type_, so setType()
    // needn't add or remove listeners.
    on(MouseEvent::MOUSE_DOWN, this, &TextField::onMouseDown);
    on(FocusEvent::FOCUS_IN, this, &TextField::onFocusIn);
    on(FocusEvent::FOCUS_OUT, this, &TextField::onFocusOut);
    on(KeyboardEvent::KEY_DOWN, this, &TextField::onKeyDown);
    on(TextEvent::TEXT_INPUT, this, &TextField::onTextInput);
    on(TextEvent::COMPOSITION, this, &TextField::onComposition);
}

// Defined here because Layout is complete only in this file, and destroying the cached layout
// needs the complete type.
TextField::~TextField() = default;

// --- Content -------------------------------------------------------------------------------------------------------

std::string TextField::text() const {
    std::string out;
    for (const auto& run : runs_) out += run.text;
    return out;
}

void TextField::setText(std::string_view text) { replaceRuns({{std::string(text), defaultFormat_}}); }

void TextField::appendText(std::string_view text) {
    std::vector<TextRun> runs = runs_;
    runs.push_back({std::string(text), defaultFormat_});
    replaceRuns(std::move(runs));
}

// The base names only the alignment, so left alignment is left out while the other attributes the
// runs carry are written, even where they equal the field's default format.
std::string TextField::htmlText() const { return Markup::write(runs_, TextFormat{.align = Align::Left}); }

void TextField::setHtmlText(std::string_view markup) { replaceRuns(Markup::parse(markup, defaultFormat_)); }

int TextField::length() const {
    std::size_t n = 0;
    for (const auto& run : runs_) n += utf8::length(run.text);
    return static_cast<int>(n);
}

void TextField::replaceRuns(std::vector<TextRun> runs) {
    runs_ = normalized(std::move(runs));
    // The caret goes to the end of the new text and any composition is dropped. Both must happen
    // before reflow(), since the layout is built from them.
    caret_ = length();
    preedit_.clear();
    reflow();
}

void TextField::reflow() {
    // The order matters: the old layout must go before fitBox() measures the text, and the scroll
    // can be clamped only once the box has its final height.
    layout_.reset();
    fitBox();
    clampScroll();
    changed();
}

// --- Formats -------------------------------------------------------------------------------------------------------

void TextField::setDefaultTextFormat(const TextFormat& format) { defaultFormat_.apply(format); }

// A negative begin means the whole text, a negative end the single character at begin. In a text
// of 10, (3, -1) gives 3 to 4 and (10, -1) gives the empty range 10 to 10.
std::pair<int, int> TextField::range(int begin, int end) const {
    int n = length();
    if (begin < 0) return {0, n};
    begin = std::min(begin, n);
    if (end < 0) end = begin + 1;
    return {begin, std::clamp(end, begin, n)};
}

// Makes a run start at the index and returns that run's number, or the number of runs when the
// index is the end of the text. With "abc" and "de", index 3 cuts nothing and returns 1, while
// index 4 leaves "abc", "d", "e" and returns 2. Run numbers behind the cut shift by one.
std::size_t TextField::splitAt(int index) {
    int at = 0;
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        int n = static_cast<int>(utf8::length(runs_[k].text));
        if (index == at) return k;
        if (index < at + n) {
            std::size_t cut = utf8::offsetOf(runs_[k].text, static_cast<std::size_t>(index - at));
            TextRun tail{runs_[k].text.substr(cut), runs_[k].format};
            runs_[k].text.resize(cut);
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(tail));
            return k + 1;
        }
        at += n;
    }
    return runs_.size();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    auto [from, to] = range(begin, end);
    if (from >= to) return;
    // The lower index must be split first: the second cut then falls at or behind `first` and
    // leaves it valid, while the other way round `last` could be out by one.
    std::size_t first = splitAt(from), last = splitAt(to);
    for (std::size_t k = first; k < last; ++k) runs_[k].format.apply(format);
    runs_ = normalized(std::move(runs_));
    reflow();
}

TextFormat TextField::textFormat(int begin, int end) const {
    auto [from, to] = range(begin, end);
    std::optional<TextFormat> common;
    int at = 0;
    for (const auto& run : runs_) {
        int n = static_cast<int>(utf8::length(run.text));
        // Takes in each run that overlaps the range and keeps only what their formats have in
        // common. If no run is touched, as in an empty text, the default format is the answer.
        if (at < to && at + n > from) common = common ? common->common(run.format) : run.format;
        at += n;
    }
    return common.value_or(defaultFormat_);
}

// --- The box -------------------------------------------------------------------------------------------------------

void TextField::setSize(double width, double height) {
    boxWidth_ = std::max(0.0, width);
    boxHeight_ = std::max(0.0, height);
    reflow();
}

double TextField::width() const { return DisplayObject::width(); }
double TextField::height() const { return DisplayObject::height(); }

// The box takes the size; the scale stays.
void TextField::setWidth(double w) {
    if (std::isnan(w)) return;
    // The wanted width is in the parent's units and the box in the field's own: 200 at a scale of
    // 2, or of -2, makes a box of 100. At scale zero the value is taken as it is.
    setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, boxHeight_);
}

void TextField::setHeight(double h) {
    if (std::isnan(h)) return;
    setSize(boxWidth_, scaleY() != 0 ? h / std::abs(scaleY()) : h);
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    reflow();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    reflow();
}

void TextField::setMultiline(bool on) { multiline_ = on; }

void TextField::setValign(VAlign v) {
    valign_ = v;
    changed();
}

// A box that follows its text keeps its left edge, its centre or its right edge where it was.
void TextField::fitBox() {
    if (autoSize_ == AutoSize::None) return;
    const Layout& l = layout();
    // Resizing here leaves the layout just measured valid. With wrapping on, the width the lines
    // broke at is kept; with it off, longestLine() doesn't look at the box while auto-sizing is
    // on.
    double w = wordWrap_ ? boxWidth_ : l.textWidth + 2 * kGutter;
    double h = l.textHeight + 2 * kGutter;
    double shift = autoSize_ == AutoSize::Center  ? (boxWidth_ - w) / 2
                   : autoSize_ == AutoSize::Right ? boxWidth_ - w
                                                  : 0;
    boxWidth_ = w;
    boxHeight_ = h;
    // A centred box shrinking from 100 to 60 gives a shift of 20, moving x by 20 times the scale
    // so that the centre stays put.
    if (shift != 0) setX(x() + shift * scaleX());
}

double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::numLines() const { return static_cast<int>(layout().lines.size()); }

// Gives the line as shown: a password comes out as dots, a running composition is included, and a
// cut line is returned cut.
std::string TextField::lineText(int line) const {
    const Layout& l = layout();
    if (line < 0 || line >= static_cast<int>(l.lines.size())) return {};
    QTextLine q = l.qtLine(l.lines[static_cast<std::size_t>(line)]);
    return l.paragraphs[l.lines[static_cast<std::size_t>(line)].paragraph]
        .layout->text()
        .mid(q.textStart(), q.textLength())
        .toStdString();
}

void TextField::setScrollV(int line) {
    int v = std::clamp(line, 1, maxScrollV());
    if (v == scrollV_) return;
    scrollV_ = v;
    changed();
}

void TextField::clampScroll() { scrollV_ = std::clamp(scrollV_, 1, maxScrollV()); }

int TextField::maxScrollV() const {
    const Layout& l = layout();
    double room = boxHeight_ - 2 * kGutter;
    double bottom = l.lines.back().y + l.lines.back().height;
    int first = static_cast<int>(l.lines.size()) - 1;
    while (first > 0 && bottom - l.lines[first - 1].y <= room) --first;
    return first + 1;
}

// The last line that fits whole below the scrolled-to one, counted from 1. The top line itself
// always counts, so the result is never less than scrollV_.
int TextField::bottomScrollV() const {
    const Layout& l = layout();
    double room = boxHeight_ - 2 * kGutter;
    double top = l.lines[scrollV_ - 1].y;
    int last = scrollV_ - 1;
    while (last + 1 < static_cast<int>(l.lines.size()) && l.lines[last + 1].y + l.lines[last + 1].height - top <= room)
        ++last;
    return last + 1;
}

// --- Look ----------------------------------------------------------------------------------------------------------

void TextField::setBackground(bool on) {
    background_ = on;
    changed();
}

void TextField::setBackgroundColor(std::uint32_t c) {
    backgroundColor_ = c & 0xFFFFFF;
    changed();
}

void TextField::setBorder(bool on) {
    border_ = on;
    changed();
}

void TextField::setBorderColor(std::uint32_t c) {
    borderColor_ = c & 0xFFFFFF;
    changed();
}

void TextField::setOutline(std::optional<std::uint32_t> c) {
    outline_ = c;
    changed();
}

void TextField::setDisplayAsPassword(bool on) {
    password_ = on;
    reflow();
}

// --- Layout --------------------------------------------------------------------------------------------------------

const TextField::Layout& TextField::layout() const {
    // The reference returned is good only until the next reflow(), which destroys the layout;
    // callers must fetch it again after one.
    if (!layout_) relayout();
    return *layout_;
}

namespace {

struct Stretch {
    std::u32string text;
    TextFormat format;
};

// Adds shown text; digits in the brush face are set in the running-text face.
void addStretch(std::vector<Stretch>& stretches, std::u32string text, const TextFormat& format) {
    if (!Fonts::get().isTitle(format.font.value_or(""))) {
        stretches.push_back({std::move(text), format});
        return;
    }
    // "Level 12" in the brush face becomes "Level " in that face and "12" in the face named
    // "text", with size, colour and the rest unchanged. The text is split where digits and other
    // characters meet.
    TextFormat digits = format;
    digits.font = "text";
    for (std::size_t i = 0; i < text.size();) {
        bool digit = isDigit(text[i]);
        std::size_t j = i;
        while (j < text.size() && isDigit(text[j]) == digit) ++j;
        stretches.push_back({text.substr(i, j - i), digit ? digits : format});
        i = j;
    }
}

// Keeps at most `most` characters of each line; the breaks stay.
void cutLines(std::vector<Stretch>& stretches, std::size_t most) {
    // The count runs on from one stretch to the next, as a line may be made of several formats;
    // only a break resets it. With a limit of 3, "abcd", a break and "ef" become "abc", the break
    // and "ef".
    std::size_t inLine = 0;
    for (Stretch& stretch : stretches) {
        std::u32string kept;
        for (char32_t c : stretch.text) {
            if (isBreak(c))
                inLine = 0;
            else if (inLine++ >= most)
                continue;
            kept += c;
        }
        stretch.text = std::move(kept);
    }
}

}  // namespace

std::size_t TextField::longestLine() const {
    if (autoSize_ != AutoSize::None) return kLongestLine;
    // A box 100 wide has room for 96, so 97 characters are kept. The result depends on the box
    // width, which is why setSize() must reflow even an unwrapped field.
    return static_cast<std::size_t>(std::ceil(std::max(0.0, boxWidth_ - 2 * kGutter) / kNarrowestGlyph)) + 1;
}

void TextField::relayout() const {
    auto l = std::make_unique<Layout>();

    // What is shown: the runs, with what the input method composes at the caret.
    std::vector<Stretch> stretches;
    std::u32string preedit = utf8::decode(preedit_);
    TextFormat preeditFormat = defaultFormat_;
    preeditFormat.underline = true;
    int at = 0;
    bool preeditShown = preedit.empty();
    for (const auto& run : runs_) {
        std::u32string chars = utf8::decode(run.text);
        if (password_)
            for (char32_t& c : chars)
                if (!isBreak(c)) c = kPasswordDot;
        int n = static_cast<int>(chars.size());
        // The run holding the caret is cut in two around the composition. At a border between runs
        // the later run takes it; a caret at the end of the text is in no run, so the composition
        // is added after the loop.
        if (!preeditShown && caret_ >= at && caret_ < at + n) {
            addStretch(stretches, chars.substr(0, caret_ - at), run.format);
            addStretch(stretches, preedit, preeditFormat);
            addStretch(stretches, chars.substr(caret_ - at), run.format);
            preeditShown = true;
        } else {
            addStretch(stretches, std::move(chars), run.format);
        }
        at += n;
    }
    if (!preeditShown) addStretch(stretches, preedit, preeditFormat);
    // What an unwrapped line holds past its box is never shown, however long the text; an input field keeps all of
    // its text for the caret.
    if (!wordWrap_ && type_ == Type::Dynamic) cutLines(stretches, longestLine());

    std::u32string all;
    // For each shown character, the stretch it came from. Built after the cutting, so that it,
    // `offsets` and `shown` agree on the same characters.
    std::vector<int> stretchOf;
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        all += stretches[k].text;
        stretchOf.insert(stretchOf.end(), stretches[k].text.size(), static_cast<int>(k));
    }
    l->shown = toQt(all);
    l->offsets.reserve(all.size() + 1);
    int offset = 0;
    for (char32_t c : all) l->offsets.push_back(offset), offset += c > 0xFFFF ? 2 : 1;
    l->offsets.push_back(offset);

    // The stretches' formats, as UTF-16 ranges of the shown text.
    std::vector<QTextLayout::FormatRange> ranges;
    for (std::size_t k = 0, c = 0; k < stretches.size(); c += stretches[k].text.size(), ++k) {
        // Stretches can be empty here, for instance when cutLines() kept nothing of them.
        if (stretches[k].text.empty()) continue;
        int from = l->offsets[c], to = l->offsets[c + stretches[k].text.size()];
        ranges.push_back({from, to - from, charFormat(stretches[k].format)});
    }
    auto formatAt = [&](std::size_t c) -> const TextFormat& {
        // With no text at all the default format decides the height of the one empty line. An
        // empty paragraph after a final break takes the format of the last character.
        if (stretchOf.empty()) return defaultFormat_;
        return stretches[stretchOf[std::min(c, stretchOf.size() - 1)]].format;
    };

    // One layout a paragraph, its lines stacked under the previous one's.
    double y = 0;
    // Runs at least once, and once more after a trailing break, so "ab" and a break make two
    // paragraphs, the second one empty. The alignment and leading of a paragraph are those of its
    // first character.
    for (std::size_t start = 0;;) {
        std::size_t stop = start;
        while (stop < all.size() && !isBreak(all[stop])) ++stop;
        const TextFormat& format = formatAt(start);
        Layout::Paragraph para;
        para.from = l->offsets[start];
        para.firstLine = static_cast<int>(l->lines.size());
        para.align = format.align.value_or(Align::Left);
        int length = l->offsets[stop] - para.from;
        para.layout = std::make_unique<QTextLayout>(l->shown.mid(para.from, length), Fonts::get().font(format));
        QList<QTextLayout::FormatRange> own;
        for (const auto& r : ranges) {
            // Cuts each range to the paragraph and counts it from the paragraph's start. A range
            // from 3 to 9 in a paragraph starting at 5 becomes 0 to 4.
            int from = std::max(r.start, para.from), to = std::min(r.start + r.length, para.from + length);
            if (from < to) own.push_back({from - para.from, to - from, r.format});
        }
        para.layout->setFormats(own);
        QTextOption option;
        option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        para.layout->setTextOption(option);
        double leading = format.leading.value_or(0);
        para.layout->beginLayout();
        for (QTextLine line = para.layout->createLine(); line.isValid(); line = para.layout->createLine()) {
            // At least 1, so that a box no wider than its gutters still lays out. Unwrapped lines
            // get a huge width, so their real extent must come from naturalTextWidth() below.
            line.setLineWidth(wordWrap_ ? std::max(1.0, boxWidth_ - 2 * kGutter) : kNoWrapWidth);
            line.setPosition(QPointF(0, y));
            Layout::Line ours{static_cast<int>(l->paragraphs.size()), line.lineNumber(), y, line.height(),
                              line.naturalTextWidth()};
            l->lines.push_back(ours);
            l->textWidth = std::max(l->textWidth, ours.width);
            // Taken before the leading is added, so the space below the last line doesn't count
            // towards the height.
            l->textHeight = y + ours.height;
            y += ours.height + leading;
        }
        para.layout->endLayout();
        l->paragraphs.push_back(std::move(para));
        if (stop >= all.size()) break;
        // "\r\n" is a single break and both its characters are skipped; otherwise an empty
        // paragraph would appear between them.
        start = stop + (all[stop] == U'\r' && stop + 1 < all.size() && all[stop + 1] == U'\n' ? 2 : 1);
    }
    layout_ = std::move(l);
}

// --- Painting ------------------------------------------------------------------------------------------------------

Rect TextField::contentBounds() const { return {0, 0, boxWidth_, boxHeight_}; }

bool TextField::hitContent(Point local) const { return contentBounds().contains(local); }

void TextField::paintContent(Canvas& canvas) const {
    QPainter& p = canvas.painter();
    QRectF box(0, 0, boxWidth_, boxHeight_);
    if (background_) p.fillRect(box, rgb(backgroundColor_));
    if (border_) {
        p.setPen(QPen(rgb(borderColor_), 1));
        p.setBrush(Qt::NoBrush);
        // Half a unit inwards, the one-wide pen covers the outermost row of pixels inside the box
        // rather than straddling its edge.
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.save();
    // Intersects with the clip already set, so that one around the field still holds. The caret is
    // drawn under it as well.
    p.setClipRect(box, Qt::IntersectClip);
    const Layout& l = layout();
    l.paint(p, {l.top(valign_ == VAlign::Middle, boxHeight_, scrollV_), boxWidth_, boxHeight_, outline_});
    if (focused_ && caretOn_ && type_ == Type::Input) {
        Rect c = caretRect();
        p.fillRect(QRectF(c.x, c.y, c.width, c.height), rgb(defaultFormat_.color.value_or(0)));
    }
    p.restore();
}

// --- Input ---------------------------------------------------------------------------------------------------------

// An input field lays out all of its text, for the caret.
void TextField::setType(Type t) {
    // The type is set before reflow() because relayout() cuts long lines only in a dynamic field.
    type_ = t;
    if (t != Type::Input) loseFocus();
    reflow();
}

void TextField::setCaretIndex(int index) {
    // Clamped here, so the arrow keys may ask for one before the start or one past the end.
    caret_ = std::clamp(index, 0, length());
    caretMoved();
}

// The shown character the caret stands before: inside the composition, where the input method puts it.
int TextField::caretShownAt() const { return caret_ + (preedit_.empty() ? 0 : preeditCursor_); }

Rect TextField::caretRect() const {
    const Layout& l = layout();
    int offset = l.offsets[std::min<std::size_t>(caretShownAt(), l.offsets.size() - 1)];
    auto [line, within] = l.lineAt(offset);
    double x = l.qtLine(*line).cursorToX(within);
    double top = l.top(valign_ == VAlign::Middle, boxHeight_, scrollV_);
    // Centred on the gap between two characters. At the start of a left-aligned line x is 2 + 0 -
    // 1 = 1, so the gutter keeps the caret inside the clip.
    return {l.lineX(*line, boxWidth_) + x - kCaretWidth / 2, top + line->y, kCaretWidth, line->height};
}

void TextField::onMouseDown(MouseEvent& e) {
    if (type_ != Type::Input) return;
    caret_ = indexAt({e.localX(), e.localY()});
    if (Stage* s = stage()) s->setFocus(this);
    caretMoved();
}

// The character index nearest to a point of the field's own space.
int TextField::indexAt(Point local) const {
    const Layout& l = layout();
    double top = l.top(valign_ == VAlign::Middle, boxHeight_, scrollV_);
    const Layout::Line* hit = &l.lines.front();
    // The lines run downwards, so the last one whose top is above the point wins. A point above
    // the text takes the first line, one below it the last.
    for (const auto& line : l.lines)
        if (local.y >= line.y + top) hit = &line;
    QTextLine q = l.qtLine(*hit);
    int within = q.xToCursor(local.x - l.lineX(*hit, boxWidth_));
    int shown = l.charAt(l.paragraphs[hit->paragraph].from + within);
    int composed = static_cast<int>(utf8::length(preedit_));
    // Takes the composition out of the count, as it isn't part of the runs. With the caret at 3
    // and two characters composed, shown position 4 lies inside the composition and gives 3, while
    // 7 gives 5.
    if (shown > caret_) shown = std::max(caret_, shown - composed);
    return std::clamp(shown, 0, length());
}

void TextField::onFocusIn(Event&) {
    if (type_ != Type::Input) return;
    focused_ = true;
    startBlink();
    tellStage();
}

void TextField::onFocusOut(Event&) { loseFocus(); }

// What was being composed goes with the focus.
void TextField::loseFocus() {
    if (!focused_) return;
    focused_ = false;
    caretOn_ = false;
    // Without this the timer would still fire for a field that has no caret to show.
    if (blinkTimer_) Runtime::current().clock().cancel(blinkTimer_);
    blinkTimer_ = 0;
    if (!preedit_.empty()) {
        preedit_.clear();
        reflow();
    }
    changed();
}

void TextField::onKeyDown(KeyboardEvent& e) {
    // While the input method composes, the keys are its own.
    if (type_ != Type::Input || !preedit_.empty()) return;
    switch (e.keyCode) {
        // Needs no check at either end of the text, as erase() clamps the range and ignores an
        // empty one.
        case KeyboardEvent::BACKSPACE: return erase(caret_ - 1, caret_);
        case KeyboardEvent::DELETE: return erase(caret_, caret_ + 1);
        case KeyboardEvent::LEFT: return setCaretIndex(caret_ - 1);
        case KeyboardEvent::RIGHT: return setCaretIndex(caret_ + 1);
        case KeyboardEvent::HOME: return setCaretIndex(lineEdge(false));
        case KeyboardEvent::END: return setCaretIndex(lineEdge(true));
        case KeyboardEvent::ENTER:
            if (multiline_) insertText("\n");
            return;
        case KeyboardEvent::V:
            if (e.modifiers & KeyboardEvent::CONTROL) paste();
            return;
        default: return;
    }
}

// The first or past-the-last character of the caret's line.
int TextField::lineEdge(bool end) const {
    const Layout& l = layout();
    auto [line, within] = l.lineAt(l.offsets[caretShownAt()]);
    QTextLine q = l.qtLine(*line);
    int from = l.paragraphs[line->paragraph].from + q.textStart();
    if (!end) return l.charAt(from);
    int stop = l.charAt(from + q.textLength());
    // A wrapped line ends in the blank it broke at; the caret goes before it.
    bool wrapped = line->number + 1 < l.paragraphs[line->paragraph].layout->lineCount();
    return wrapped && stop > l.charAt(from) ? stop - 1 : stop;
}

void TextField::onTextInput(TextEvent& e) {
    if (type_ != Type::Input) return;
    insertText(e.text);
}

void TextField::onComposition(TextEvent& e) {
    if (type_ != Type::Input) return;
    preedit_ = e.text;
    // Counted in characters from the start of the composition; the clamp lets caretShownAt() add
    // it without running past the composition.
    preeditCursor_ = std::clamp(e.cursor, 0, static_cast<int>(utf8::length(preedit_)));
    // The composed text is part of the layout, so the layout must be dropped before caretMoved()
    // looks for the caret's line.
    reflow();
    caretMoved();
}

void TextField::paste() { insertText(Clipboard::text()); }

void TextField::insertText(std::string_view text) {
    bool composing = !preedit_.empty();
    // Text that arrives replaces the composition, which was never in the runs; clearing it is all
    // that is needed to take it out.
    preedit_.clear();
    std::u32string chars;
    std::u32string rule = utf8::decode(restrict_);
    char32_t previous = 0;
    for (char32_t c : utf8::decode(text)) {
        bool pair = c == U'\n' && previous == U'\r';
        previous = c;
        if (isBreak(c)) {
            // A single-line field takes no breaks; a "\r\n" pair makes one.
            if (!multiline_ || pair) continue;
            // Breaks are stored as "\n" alone: "a\r\nb" and "a\rb" both go in as three characters.
            // The break is then put to the restrict rule like any other character.
            c = U'\n';
        }
        if (allowedBy(rule, c)) chars.push_back(c);
    }
    // Zero or less means no limit. With a limit of 10 and 8 characters present, only the first 2
    // of the new ones go in.
    if (maxChars_ > 0) {
        auto room = static_cast<std::size_t>(std::max(0, maxChars_ - length()));
        if (chars.size() > room) chars.resize(room);
    }
    if (chars.empty()) {
        // Nothing goes into the runs and no change is announced, but the composition cleared above
        // is still in the layout and has to be taken out.
        if (composing) reflow(), caretMoved();
        return;
    }
    std::size_t k = splitAt(caret_);
    // New text takes the default format, not that of its neighbours; it joins a neighbouring run
    // only where the formats are equal.
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(k), TextRun{utf8::encode(chars), defaultFormat_});
    runs_ = normalized(std::move(runs_));
    caret_ += static_cast<int>(chars.size());
    edited();
}

void TextField::erase(int from, int to) {
    from = std::max(0, from), to = std::min(to, length());
    if (from >= to) return;
    // As in setTextFormat(), the lower index is split first so that `first` stays valid.
    std::size_t first = splitAt(from), last = splitAt(to);
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.begin() + static_cast<std::ptrdiff_t>(last));
    runs_ = normalized(std::move(runs_));
    caret_ = from;
    edited();
}

void TextField::edited() {
    reflow();
    caretMoved();
    // Sent last, so listeners find the text, the caret and the scroll position already up to date.
    // Text set through replaceRuns() doesn't pass here.
    dispatch(Event(Event::CHANGE, true));
}

// Keeps the caret in sight and lit, and tells the stage where it is, for the input method's window.
void TextField::caretMoved() {
    const Layout& l = layout();
    auto [line, within] = l.lineAt(l.offsets[std::min<std::size_t>(caretShownAt(), l.offsets.size() - 1)]);
    int number = static_cast<int>(line - l.lines.data()) + 1;
    // A caret above the view becomes its first line. For one below, the view moves down a line at
    // a time, with bottomScrollV() measured afresh as line heights may differ; the bound on
    // maxScrollV() ends the loop.
    if (number < scrollV_) scrollV_ = number;
    while (number > bottomScrollV() && scrollV_ < maxScrollV()) ++scrollV_;
    if (focused_) startBlink();
    tellStage();
    changed();
}

void TextField::tellStage() {
    Stage* s = stage();
    // Reported only while this field is the stage's focus, so one that merely has its caret moved
    // by code doesn't take over the text cursor. The rectangle is carried from the field's own
    // space through the concatenated matrix.
    if (s && focused_ && s->focus() == this) s->setTextCursor(concatenatedMatrix().mapRect(caretRect()));
}

void TextField::startBlink() {
    caretOn_ = true;
    Clock& clock = Runtime::current().clock();
    // Each call starts the interval anew, so the caret stays lit while it is being moved. A timer
    // left running would blink alongside the new one.
    if (blinkTimer_) clock.cancel(blinkTimer_);
    // The weak reference lets the field be destroyed while the timer waits; the callback then
    // finds nothing to lock and does nothing.
    Weak<TextField> self(this);
    blinkTimer_ = clock.after(kBlinkMs, [self] {
        if (Ref<TextField> field = self.lock()) field->blink();
    });
}

void TextField::blink() {
    // This timer has fired, so its number is forgotten before startBlink() could cancel it.
    blinkTimer_ = 0;
    if (!focused_) return;
    // startBlink() lights the caret as it sets the next timer, so the toggled state is worked out
    // before the call and stored after it.
    bool on = !caretOn_;
    startBlink();
    caretOn_ = on;
    changed();
}
