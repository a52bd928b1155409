/*
 * Converts between a small HTML-like markup and runs of formatted text. Markup::parse() walks the
 * bytes, lets readTag() and entity() recognise tags and entities, and feeds a Reader, which keeps
 * a stack of open formats and collects the runs. Input that is neither a tag nor an entity is kept
 * as text, so parsing does not fail. Markup::write() goes the other way, line by line, and writes
 * only what differs from the base format, so the same base is needed to read the result back.
 */
#include "Markup.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "../core/Utf8.h"

namespace {

using Align = TextFormat::Align;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':';
}
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The longest entity we know, "&#x10FFFF;", bounds how far we look for the semicolon.
constexpr std::size_t kLongestEntity = 10;

// The character an entity names, or none: then the '&' is just text.
std::optional<std::string> entity(std::string_view name) {
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "amp") return "&";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name == "nbsp") return "\u00A0";
    // The size test comes first because name[1] is read next; a lone "#" is refused here.
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // from_chars stops at the first character it cannot use, so the end is compared as well: "#65"
    // gives "A", while "#65z" is refused instead of being read as 65.
    if (digits.empty() || err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return utf8::encode(static_cast<char32_t>(code));
}

// Reads the entities in an attribute's value.
std::string decodeEntities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            std::size_t semi = s.find(';', i + 1);
            // The distance from '&' to ';' is 3 for "&lt;". The limit keeps a stray '&' from
            // pairing with a semicolon far away.
            if (semi != std::string_view::npos && semi - i <= kLongestEntity) {
                if (auto c = entity(s.substr(i + 1, semi - i - 1))) {
                    out += *c;
                    // The loop's own ++i then steps past the semicolon.
                    i = semi;
                    continue;
                }
            }
        }
        out += s[i];
    }
    return out;
}

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case

    // Gives the first attribute of that name, so of duplicates the earlier one counts. The pointer
    // is valid only as long as the tag.
    const std::string* attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
};

// Reads a tag that starts at the '<' at `i`; on success moves `i` past its '>'. A '<' that starts no tag, or a tag
// that never closes, is text.
std::optional<Tag> readTag(std::string_view s, std::size_t& i) {
    // The scan moves its own position and i is set only at the end; after a failure the caller
    // still stands on the '<' and can print it.
    std::size_t p = i + 1;
    Tag tag;
    if (p < s.size() && s[p] == '/') tag.closing = true, ++p;
    std::size_t nameStart = p;
    while (p < s.size() && isNameChar(s[p])) ++p;
    // No name follows the '<', as in "a < b", so it is text.
    if (p == nameStart) return std::nullopt;
    tag.name = lower(s.substr(nameStart, p - nameStart));
    for (;;) {
        while (p < s.size() && isBlank(s[p])) ++p;
        if (p >= s.size()) return std::nullopt;
        if (s[p] == '>') break;
        // A slash between attributes marks the tag as self-closing, as in "<br/>"; reading goes on
        // until the '>'.
        if (s[p] == '/') {
            tag.selfClosing = true, ++p;
            continue;
        }
        std::size_t keyStart = p;
        while (p < s.size() && !isBlank(s[p]) && s[p] != '=' && s[p] != '>' && s[p] != '/') ++p;
        std::string key = lower(s.substr(keyStart, p - keyStart));
        if (p == keyStart) ++p;  // a stray character such as a lone quote
        while (p < s.size() && isBlank(s[p])) ++p;
        std::string value;
        if (p < s.size() && s[p] == '=') {
            ++p;
            while (p < s.size() && isBlank(s[p])) ++p;
            if (p < s.size() && (s[p] == '\'' || s[p] == '"')) {
                char quote = s[p++];
                std::size_t close = s.find(quote, p);
                // An unterminated value ends with its tag, so the text after it still shows.
                if (close == std::string_view::npos) close = s.find('>', p);
                if (close == std::string_view::npos) return std::nullopt;
                value = decodeEntities(s.substr(p, close - p));
                // A closing quote is stepped over, but a '>' that stood in for it is left for the
                // outer loop to end the tag. In "<b x='1>hi" the value is "1" and "hi" remains
                // text.
                p = s[close] == quote ? close + 1 : close;
            } else {
                // An unquoted value runs to a blank or '>', so a slash inside it belongs to the
                // value.
                std::size_t start = p;
                while (p < s.size() && !isBlank(s[p]) && s[p] != '>') ++p;
                value = decodeEntities(s.substr(start, p - start));
            }
        }
        if (!key.empty()) tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    i = p + 1;
    return tag;
}

std::optional<double> parseSize(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    double v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Writing it as !(v > 0) refuses NaN along with zero and negatives. What follows the number is
    // ignored: "12px" gives 12.
    if (err != std::errc() || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Align> parseAlign(std::string_view s) {
    std::string a = lower(s);
    if (a == "left") return Align::Left;
    if (a == "center") return Align::Center;
    if (a == "right") return Align::Right;
    return std::nullopt;
}

/// Builds the runs while the markup is read: a stack of open tags, each with the format inside it.
class Reader {
public:
    // The bottom entry holds the base format under an empty name. close() never reaches it, so
    // top() always has something to return.
    explicit Reader(const TextFormat& base) { open_.push_back({"", base}); }

    void text(std::string_view s) {
        for (char c : s) put(c);
    }
    // Adds one byte, first writing the line break owed by a closed paragraph. Waiting for more
    // text means "<p>a</p>" ends without a break while "<p>a</p>b" gives "a", a break and "b". If
    // the next byte is itself a line break, it takes the place of the owed one.
    void put(char c) {
        if (breakPending_ && !isLineBreak(c)) append("\n");
        breakPending_ = false;
        // No tag can fall inside a multi-byte UTF-8 character, so its bytes, added one by one, end
        // up in the same run.
        append(std::string_view(&c, 1));
    }

    void tag(const Tag& tag) {
        if (tag.closing) return close(tag.name);
        const std::string& n = tag.name;
        // A line break holds no text, so nothing is pushed and no closing tag is awaited.
        if (n == "br") return text("\n");
        TextFormat f;
        if (n == "font") {
            if (auto* c = tag.attribute("color")) f.color = Markup::parseColor(*c);
            if (auto* s = tag.attribute("size")) f.size = parseSize(*s);
            if (auto* face = tag.attribute("face"); face && !face->empty()) f.font = *face;
        } else if (n == "b") {
            f.bold = true;
        } else if (n == "i") {
            f.italic = true;
        } else if (n == "u") {
            f.underline = true;
        } else if (n == "p") {
            // This runs before the paragraph's format is pushed, so the break it adds takes the
            // format outside the paragraph.
            startParagraph();
            if (auto* a = tag.attribute("align")) f.align = parseAlign(*a);
        } else {
            return;  // not ours: its text shows as it is
        }
        // Each entry stores the complete format built on the enclosing one, so closing a tag only
        // has to shorten the stack. A self-closing tag pushes nothing, though "<p/>" has still
        // started a new line.
        if (!tag.selfClosing) open_.push_back({n, top().merged(f)});
    }

    // Moves the runs out, so it is called once, at the end. A break still owed at that point is
    // dropped.
    std::vector<TextRun> finish() { return std::move(runs_); }

private:
    struct Open {
        std::string name;
        TextFormat format;
    };

    const TextFormat& top() const { return open_.back().format; }

    void append(std::string_view s) {
        // Text continues the last run while the format is equal, so "a<b></b>b" gives one run, not
        // two.
        if (runs_.empty() || runs_.back().format != top()) runs_.push_back({"", top()});
        runs_.back().text += s;
    }

    // back() needs text in the run; that holds because append() is only ever given a line break or
    // a single byte, never an empty string.
    bool endsWithBreak() const { return !runs_.empty() && isLineBreak(runs_.back().text.back()); }

    // A paragraph starts on a line of its own.
    void startParagraph() {
        // In "<p>a</p><p>b</p>" the break is added here and the owed one is cancelled below, so
        // the two lines are parted by one break, not two.
        if (!runs_.empty() && !endsWithBreak()) append("\n");
        breakPending_ = false;
    }

    // Closes the innermost open tag of that name, and whatever was left open inside it.
    void close(const std::string& name) {
        // Runs from the top of the stack down to index 1, sparing the base entry. In "<b><i>x</b>"
        // the "b" is found below the "i" and both go; a closing tag without an open partner
        // changes nothing.
        for (std::size_t k = open_.size(); k-- > 1;) {
            if (open_[k].name != name) continue;
            open_.resize(k);
            if (name == "p") breakPending_ = true;
            return;
        }
    }

    std::vector<Open> open_;
    std::vector<TextRun> runs_;
    bool breakPending_ = false;
};

std::string number(double v) {
    // Whole sizes are written without a fraction, 20.0 as "20" and 12.5 as "12.5". The limit keeps
    // the value well inside the range of the integer cast.
    if (v == std::floor(v) && std::abs(v) < 1e9) return fmt::format("{}", static_cast<long long>(v));
    return fmt::format("{}", v);
}

const char* alignName(Align a) {
    switch (a) {
        case Align::Center: return "center";
        case Align::Right: return "right";
        default: return "left";
    }
}

// Writes one run with just the tags that set it apart from the base; a run formatted like the base
// comes out as escaped text alone.
std::string writeRun(const TextRun& run, const TextFormat& base) {
    const TextFormat& f = run.format;
    std::string attrs;
    if (f.font && f.font != base.font) attrs += fmt::format(" face='{}'", Markup::escape(*f.font));
    if (f.size && f.size != base.size) attrs += fmt::format(" size='{}'", number(*f.size));
    // Padded to six digits, so 0xFF is written as "#0000FF".
    if (f.color && f.color != base.color) attrs += fmt::format(" color='#{:06X}'", *f.color);
    std::string open, close;
    // Opening tags are appended and closing tags put in front, which keeps the nesting right: bold
    // and italic give "<b><i>x</i></b>".
    auto wrap = [&](const std::string& o, const std::string& c) { open += o, close = c + close; };
    if (!attrs.empty()) wrap("<font" + attrs + ">", "</font>");
    if (f.bold.value_or(false) && !base.bold.value_or(false)) wrap("<b>", "</b>");
    if (f.italic.value_or(false) && !base.italic.value_or(false)) wrap("<i>", "</i>");
    if (f.underline.value_or(false) && !base.underline.value_or(false)) wrap("<u>", "</u>");
    return open + Markup::escape(run.text) + close;
}

}  // namespace

std::optional<std::uint32_t> Markup::parseColor(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : text) {
        int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        // The mask keeps the last six digits, so "FF112233" gives 0x112233, and it stops the shift
        // from overflowing however long the text is.
        v = ((v << 4) | static_cast<std::uint32_t>(d)) & 0xFFFFFF;
    }
    return v;
}

// Both kinds of quote are escaped because writeRun() also puts the result inside a quoted
// attribute. entity() knows all five names, so parsing restores the text.
std::string Markup::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '\'': out += "&apos;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::vector<TextRun> Markup::parse(std::string_view s, const TextFormat& base) {
    Reader reader(base);
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '<') {
            // On success readTag() has already moved i past the '>', hence the continue without a
            // step.
            if (auto tag = readTag(s, i)) {
                reader.tag(*tag);
                continue;
            }
        } else if (c == '&') {
            std::size_t semi = s.find(';', i + 1);
            if (semi != std::string_view::npos && semi - i <= kLongestEntity) {
                if (auto e = entity(s.substr(i + 1, semi - i - 1))) {
                    // The decoded character goes in as text and is not scanned again, so
                    // "&lt;b&gt;" shows as "<b>" and opens no tag.
                    reader.text(*e);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // Ordinary bytes come here, and so does a '<' or '&' that began nothing.
        reader.put(c);
        ++i;
    }
    return reader.finish();
}

std::string Markup::write(const std::vector<TextRun>& runs, const TextFormat& base) {
    // Alignment belongs to paragraphs: each line that is not aligned as the base is wrapped in its own <p>.
    std::string out, paragraph;
    std::optional<Align> align;
    bool started = false;
    auto flush = [&] {
        // A line without an alignment of its own, or with the base's, is written without a
        // paragraph tag.
        if (align && align != base.align)
            out += fmt::format("<p align='{}'>{}</p>", alignName(*align), paragraph);
        else
            out += paragraph;
        paragraph.clear();
        started = false;
    };
    for (const TextRun& run : runs) {
        std::size_t from = 0;
        // A run may hold several lines and a line may span several runs: each round takes one
        // piece up to the next break, and paragraph gathers the pieces across runs until flush().
        while (from <= run.text.size()) {
            std::size_t brk = run.text.find_first_of("\r\n", from);
            std::size_t stop = brk == std::string::npos ? run.text.size() : brk;
            if (stop > from) {
                // The first piece with text decides the alignment of the whole line.
                if (!started) align = run.format.align, started = true;
                paragraph += writeRun({run.text.substr(from, stop - from), run.format}, base);
            }
            if (brk == std::string::npos) break;
            std::size_t after = brk + 1;
            // A "\r\n" within a run counts as one break and is copied as it is.
            if (run.text[brk] == '\r' && after < run.text.size() && run.text[after] == '\n') ++after;
            // The break goes after the closing </p>. When read back, it takes the place of the
            // break that paragraph owes, so no extra line appears.
            flush();
            out += run.text.substr(brk, after - brk);
            from = after;
        }
    }
    // The last line has no break after it to trigger the flush.
    if (started) flush();
    return out;
}
