#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One element of a read XML document: its local name, its attributes in document order, the text directly
/// inside it (character data and CDATA joined, in order) and its child elements. Comments and processing
/// instructions are not kept.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    /// The attribute's value, or "" when the element has none of that name.
    const std::string& attribute(std::string_view attributeName) const;
    bool hasAttribute(std::string_view attributeName) const;
};

/// XML text to an element tree. Documents are read whole; nothing outside the text is ever fetched.
class Xml {
public:
    /// Elements nested deeper than this are refused rather than risking the stack.
    static constexpr int maxDepth = 200;

    struct Result {
        /// The root element; empty when the text is not a well-formed document.
        std::shared_ptr<const XmlElement> root;
        /// What is wrong and where ("... at line 2, column 3"); empty on success.
        std::string error;
        explicit operator bool() const noexcept { return error.empty(); }
    };

    static Result parse(std::string_view text);
};
