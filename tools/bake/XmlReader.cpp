/*
 * Builds the tree in one pass over the reader's tokens, with a stack of the elements whose end tag
 * is still to come. An end tag moves the finished element into its parent, or makes it the root
 * when the stack runs empty; text goes to the element on top.
 */
#include "XmlReader.h"

#include <QXmlStreamReader>

#include "BakeError.h"

Element XmlReader::parse(const QByteArray& bytes, const QString& file) {
    QXmlStreamReader xml(bytes);
    // Prefixes stay as written: drawings are copied out as text, and `xlink:href` must survive the trip.
    xml.setNamespaceProcessing(false);
    std::vector<Element> open;
    Element root;
    bool haveRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                if (haveRoot && open.empty()) throw BakeError(file, int(xml.lineNumber()), "a second root element");
                Element e;
                e.name = xml.qualifiedName().toString();
                e.file = file;
                e.line = int(xml.lineNumber());
                for (const QXmlStreamAttribute& a : xml.attributes())
                    e.attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
                open.push_back(std::move(e));
                break;
            }
            case QXmlStreamReader::EndElement: {
                // The stack cannot be empty here: the reader reports an unmatched end tag as an
                // error, not as EndElement.
                Element done = std::move(open.back());
                open.pop_back();
                if (open.empty()) {
                    root = std::move(done);
                    haveRoot = true;
                } else {
                    open.back().children.push_back(std::move(done));
                }
                break;
            }
            case QXmlStreamReader::Characters: {
                if (open.empty() || xml.isWhitespace()) break;
                Element run;
                run.text = xml.text().toString();
                run.file = file;
                run.line = int(xml.lineNumber());
                auto& siblings = open.back().children;
                // A comment splits text into two tokens; joining them makes "a<!-- x -->b" the
                // single child "ab".
                if (!siblings.empty() && siblings.back().isText())
                    siblings.back().text += run.text;
                else
                    siblings.push_back(std::move(run));
                break;
            }
            default: break;
        }
    }
    // An error also ends the loop, so it is tested first: a truncated file has no root either.
    if (xml.hasError()) throw BakeError(file, int(xml.lineNumber()), "malformed XML: " + xml.errorString());
    if (!haveRoot) throw BakeError(file, 1, "no root element");
    return root;
}
