/*
 * Walks a template tree and builds an expanded copy, leaving the source as it was. expand() hands
 * each child to expandInto(), which appends nothing, one element or, for a repeat, possibly many;
 * for an ordinary element it calls expand() again on the children in the same scope. Values come
 * from Expression::substitute().
 */
#include "Expander.h"

#include "BakeError.h"

namespace {

// A repeat past this is a typo in `to`, and would only make the build hang.
constexpr int kMostRepeats = 10000;

}  // namespace

std::vector<Element> Expander::expand(const std::vector<Element>& children, const Scope& scope) {
    std::vector<Element> out;
    for (const Element& child : children) expandInto(child, scope, out);
    return out;
}

Element Expander::expandAttributes(const Element& element, const Scope& scope) {
    Element e;
    e.name = element.name;
    e.file = element.file;
    e.line = element.line;
    if (element.isText()) {
        e.text = Expression::substitute(element.text, scope, element.file, element.line).toText();
        return e;
    }
    for (const auto& [key, value] : element.attributes) {
        if (key == "if") continue;
        // Even a value without braces passes through Value, so "1.50" comes out as "1.5".
        e.attributes.emplace_back(key, Expression::substitute(value, scope, element.file, element.line).toText());
    }
    return e;
}

void Expander::expandInto(const Element& element, const Scope& scope, std::vector<Element>& out) {
    if (element.name == "param") return;
    // `if` is settled before the element's other expressions are evaluated, so those of a dropped
    // element can't fail. On a `<repeat>` it is read in the outer scope, before the repeat's
    // variable is set.
    if (const QString* condition = element.attribute("if")) {
        if (!Expression::substitute(*condition, scope, element.file, element.line).truthy()) return;
    }
    if (element.name == "repeat") {
        auto bound = [&](const char* key) {
            const QString* written = element.attribute(key);
            if (!written) throw BakeError(element.file, element.line, QString("<repeat> needs '%1'").arg(key));
            Value v = Expression::substitute(*written, scope, element.file, element.line);
            if (!v.isNumber() || v.toNumber() != int(v.toNumber()))
                throw BakeError(element.file, element.line,
                                QString("<repeat> '%1' must be a whole number, not '%2'").arg(key, v.toText()));
            return int(v.toNumber());
        };
        QString var = element.attribute("var", "");
        if (var.isEmpty()) throw BakeError(element.file, element.line, "<repeat> needs 'var'");
        int from = bound("from"), to = bound("to");
        if (to - from >= kMostRepeats) throw BakeError(element.file, element.line, "<repeat> too long");
        // Both ends count: from 1 to 3 gives three rounds, from 1 to 0 none. The children go
        // straight into `out`, so no `<repeat>` element remains.
        for (int i = from; i <= to; ++i) {
            Scope inner(&scope);
            inner.set(var, Value::number(i));
            for (const Element& child : element.children) expandInto(child, inner, out);
        }
        return;
    }
    Element e = expandAttributes(element, scope);
    if (!element.isText()) e.children = expand(element.children, scope);
    out.push_back(std::move(e));
}
