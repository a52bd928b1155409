/*
 * Checks the XML reader on a small document with attributes, entities and CDATA, on texts it must
 * refuse, and on an external entity it must not load.
 */
#include <gtest/gtest.h>

#include "platform/codec/Xml.h"

TEST(XmlTest, ReadsElementsAttributesAndTextInDocumentOrder) {
    Xml::Result doc = Xml::parse(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- the texts -->
<texts lang="zh_cn"><t name="a">一&amp;二</t><t name="b"><![CDATA[<b>{0}</b>]]> 万</t><empty/></texts>)");
    ASSERT_TRUE(doc) << doc.error;
    const XmlElement& root = *doc.root;
    EXPECT_EQ(root.name, "texts");
    EXPECT_EQ(root.attribute("lang"), "zh_cn");
    // A missing attribute reads as empty text; only hasAttribute tells it from one that is present
    // and empty.
    EXPECT_EQ(root.attribute("missing"), "");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].text, "一&二");
    // The CDATA section keeps its tags as plain text and joins the text after it.
    EXPECT_EQ(root.children[1].text, "<b>{0}</b> 万");
    EXPECT_EQ(root.children[2].name, "empty");
    EXPECT_FALSE(root.children[2].hasAttribute("name"));
}

TEST(XmlTest, RefusesWhatIsNotOneWellFormedDocument) {
    std::string deep;
    // Counting from 0 with <= opens maxDepth + 1 elements, one more than is allowed.
    for (int i = 0; i <= Xml::maxDepth; ++i) deep += "<a>";
    for (int i = 0; i <= Xml::maxDepth; ++i) deep += "</a>";
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"plain text", "hello"},
        {"unclosed", "<a><b></a>"},
        {"two roots", "<a/><b/>"},
        {"an entity it does not know", "<a>&nope;</a>"},
        {"nested too deep", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xml::Result doc = Xml::parse(c.text);
        EXPECT_FALSE(doc);
        EXPECT_FALSE(doc.root);
    }
}

TEST(XmlTest, AnOutsideEntityIsNeverFetched) {
    Xml::Result doc = Xml::parse(R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///proc/self/status">]><a>[&x;]</a>)");
    ASSERT_TRUE(doc) << doc.error;
    // The document still parses, but the entity adds nothing; the brackets show that the text
    // around it survived.
    EXPECT_EQ(doc.root->text, "[]");
}
