/*
 * Looks up and edits an element's attributes by linear search, gathers what lies directly inside
 * it, and writes it back as XML. Only markup() goes down the tree, calling itself on the children
 * and passing each text run and attribute value through escape().
 */
#include "Element.h"

#include <algorithm>

// The pointer leads into `attributes`, so adding or removing an attribute can leave it dangling.
// Null means absent; an attribute written empty still gives a pointer.
const QString* Element::attribute(const QString& key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

QString Element::attribute(const QString& key, const QString& fallback) const {
    const QString* found = attribute(key);
    return found ? *found : fallback;
}

void Element::setAttribute(const QString& key, const QString& value) {
    for (auto& [k, v] : attributes)
        if (k == key) {
            // Changing the value in place keeps the attribute's position in the output.
            v = value;
            return;
        }
    attributes.emplace_back(key, value);
}

void Element::removeAttribute(const QString& key) {
    std::erase_if(attributes, [&](const auto& a) { return a.first == key; });
}

std::vector<const Element*> Element::childrenNamed(const QString& tag) const {
    std::vector<const Element*> found;
    for (const Element& child : children)
        if (child.name == tag) found.push_back(&child);
    return found;
}

QString Element::innerText() const {
    QString joined;
    for (const Element& child : children)
        if (child.isText()) joined += child.text;
    return joined;
}

QString Element::escape(const QString& text, bool inAttribute) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += inAttribute ? "&quot;" : "\""; break;
            // An XML reader turns a raw line break or tab in an attribute into a space; a
            // character reference survives.
            case '\n': out += inAttribute ? "&#10;" : "\n"; break;
            case '\t': out += inAttribute ? "&#9;" : "\t"; break;
            default: out += c;
        }
    }
    return out;
}

QString Element::markup() const {
    if (isText()) return escape(text, false);
    QString out = "<" + name;
    for (const auto& [k, v] : attributes) out += " " + k + "=\"" + escape(v, true) + "\"";
    if (children.empty()) return out + "/>";
    out += ">";
    for (const Element& child : children) out += child.markup();
    return out + "</" + name + ">";
}
