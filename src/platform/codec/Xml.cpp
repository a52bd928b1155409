/*
 * Turns XML text into a tree of elements in one forward pass. The builder pulls tokens from a
 * stream reader and keeps the elements still open on a stack: a start tag pushes, character data
 * goes to the top, an end tag pops into the parent or becomes the root. The first error stops the
 * loop, and a failed read returns no tree.
 */
#include "Xml.h"

#include <QString>
#include <QXmlStreamReader>

#include <fmt/format.h>

namespace {

// Lookups return a reference, so a miss needs a string that outlives the call.
const std::string noValue;

std::string utf8(QStringView text) { return text.toString().toStdString(); }

class TreeBuilder {
public:
    // fromRawData copies nothing: the text must stay alive until read() has returned.
    explicit TreeBuilder(std::string_view text)
        : xml_(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()))) {}

    Xml::Result read() {
        Xml::Result result;
        while (!xml_.atEnd() && error_.empty()) {
            switch (xml_.readNext()) {
                case QXmlStreamReader::StartElement: open(); break;
                case QXmlStreamReader::EndElement: close(result); break;
                case QXmlStreamReader::Characters:
                    if (!open_.empty()) open_.back().text += utf8(xml_.text());
                    break;
                default: break;
            }
        }
        if (error_.empty() && xml_.hasError()) error_ = utf8(xml_.errorString());
        if (error_.empty() && !result.root) error_ = "no root element";
        if (!error_.empty()) {
            // The root may already be set: in "<a/><b/>" the first element closes as root before
            // the second one breaks the document.
            result.root.reset();
            result.error = fmt::format("{} at line {}, column {}", error_, xml_.lineNumber(), xml_.columnNumber());
        }
        return result;
    }

private:
    void open() {
        // The stack holds the ancestors of the new element, so with 200 open the next one is
        // refused.
        if (static_cast<int>(open_.size()) >= Xml::maxDepth) {
            error_ = "elements nested too deep";
            return;
        }
        XmlElement element;
        element.name = utf8(xml_.name());
        for (const QXmlStreamAttribute& a : xml_.attributes())
            element.attributes.emplace_back(utf8(a.name()), utf8(a.value()));
        open_.push_back(std::move(element));
    }

    void close(Xml::Result& result) {
        // The reader reports an end tag only for an element it has opened, so the stack cannot be
        // empty here.
        XmlElement done = std::move(open_.back());
        open_.pop_back();
        if (open_.empty())
            result.root = std::make_shared<const XmlElement>(std::move(done));
        else
            open_.back().children.push_back(std::move(done));
    }

    QXmlStreamReader xml_;
    std::vector<XmlElement> open_;
    std::string error_;
};

}  // namespace

const std::string& XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return noValue;
}

bool XmlElement::hasAttribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return true;
    return false;
}

Xml::Result Xml::parse(std::string_view text) { return TreeBuilder(text).read(); }
