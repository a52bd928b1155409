#pragma once

#include <vector>

#include "Element.h"
#include "Expression.h"

/// Works out the template parts shared by skins and drawings: `{…}` in attributes and text, `<repeat>` and `if`.
/// What comes out is plain markup for the step that knows its meaning.
class Expander {
public:
    /// Expands `children` in `scope`, leaving out `<param>`s, which their owner has already read.
    static std::vector<Element> expand(const std::vector<Element>& children, const Scope& scope);
    /// One element's own attributes, without its children.
    static Element expandAttributes(const Element& element, const Scope& scope);

private:
    static void expandInto(const Element& element, const Scope& scope, std::vector<Element>& out);
};
