/*
 * Serialises a baked clip as indented text: the opening tag, one line for each art, then the child
 * elements recursively. An art's position in the list becomes its id, so reordering `arts`
 * renumbers them.
 */
#include "ClipWriter.h"

#include "Expression.h"

namespace {

QString openTag(const Element& e) {
    QString out = "<" + e.name;
    for (const auto& [k, v] : e.attributes) out += " " + k + "=\"" + Element::escape(v, true) + "\"";
    return out;
}

void writeElement(const Element& e, int depth, QString& out) {
    QString indent(depth * 2, ' ');
    out += indent + openTag(e);
    if (e.children.empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (const Element& child : e.children) writeElement(child, depth + 1, out);
    out += indent + "</" + e.name + ">\n";
}

}  // namespace

QByteArray ClipWriter::write(const BakedClip& baked) {
    QString out = openTag(baked.clip);
    if (baked.arts.empty() && baked.clip.children.empty()) return (out + "/>\n").toUtf8();
    out += ">\n";
    for (size_t i = 0; i < baked.arts.size(); ++i) {
        const Art& a = baked.arts[i];
        QString opaque;
        if (!a.opaque.isEmpty())
            opaque = QString(" opaque=\"%1 %2 %3 %4\"")
                         .arg(Value::format(a.opaque.x()), Value::format(a.opaque.y()), Value::format(a.opaque.width()),
                              Value::format(a.opaque.height()));
        // The texts go in through one multi-argument `arg` call, so a percent sign in the
        // drawing's markup is not taken for a place marker. Line breaks become character
        // references, which keeps an art on one line.
        out += QString("  <art id=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"%6>%7</art>\n")
                   .arg(i)
                   .arg(Value::format(a.x), Value::format(a.y), Value::format(a.width), Value::format(a.height), opaque,
                        Element::escape(a.svg, false).replace('\n', "&#10;"));
    }
    for (const Element& child : baked.clip.children) writeElement(child, 1, out);
    // Fixed text, so the clip element has to be named `clip`.
    out += "</clip>\n";
    return out.toUtf8();
}
