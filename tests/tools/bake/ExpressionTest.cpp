/*
 * Runs a table of sources through Expression::substitute, one test a row, each with a fresh Scope
 * holding the same three parameters. A row gives the text its source becomes, or sets fails and
 * gives the start of the message that the thrown BakeError carries. A new row can name just width,
 * label and on, unless the scope in the test body grows with it.
 */
#include <gtest/gtest.h>

#include "BakeError.h"
#include "Expression.h"

namespace {

struct Case {
    const char* source;
    const char* result;  // the text it becomes, or the start of the error after "f.xml:7: "
    bool fails = false;
};

class Substitution : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Substitution, WorksOutOrReportsTheExpression) {
    Scope scope;
    // Given as written text, yet the rows reckon with it: 160 / 2 - 8 makes 72, and the written
    // false below makes !on true.
    scope.set("width", Value::written("160"));
    scope.set("label", Value::text("确定"));
    scope.set("on", Value::written("false"));
    const Case& c = GetParam();
    if (c.fails) {
        try {
            Expression::substitute(c.source, scope, "f.xml", 7);
            FAIL() << c.source << " did not fail";
        } catch (const BakeError& e) {
            // Compares no further than the row's own text: the place "f.xml:7: " takes 9
            // characters and "bad expression {1 +}" 20, so 29 are checked and a longer message
            // still passes.
            EXPECT_EQ(std::string(e.what()).substr(0, 9 + strlen(c.result)), std::string("f.xml:7: ") + c.result);
        }
    } else {
        EXPECT_EQ(Expression::substitute(c.source, scope, "f.xml", 7).toText().toStdString(), c.result) << c.source;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bake, Substitution,
    ::testing::Values(Case{"plain", "plain"}, Case{"{width / 2 - 8}", "72"}, Case{"{(width - 10) * 2}", "300"},
                      Case{"{-width + 1}", "-159"}, Case{"{7 % 3}", "1"}, Case{"{1 / 3}", "0.3333"},
                      Case{"{0.1 + 0.2}", "0.3"}, Case{"{width > 100}", "1"}, Case{"{width <= 100}", "0"},
                      Case{"{width == 160 && !on}", "1"}, Case{"{label == '确定' ? 'yes' : 'no'}", "yes"},
                      Case{"{'slot_' + 3}", "slot_3"}, Case{"x{width}px {{raw}}", "x160px {raw}"},
                      Case{"{1 +}", "bad expression {1 +}", true}, Case{"{(1}", "bad expression {(1}", true},
                      Case{"{width / 0}", "bad expression {width / 0}: division by zero", true},
                      Case{"{label * 2}", "bad expression {label * 2}: '*' wants numbers", true},
                      Case{"{height}", "unknown parameter 'height'", true}, Case{"{width", "'{' without '}'", true},
                      Case{"a}", "'}' without '{'", true}));
