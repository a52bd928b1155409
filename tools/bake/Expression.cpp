/*
 * Computes the `{…}` parts of attributes and text. substitute() finds the braces and passes what
 * is between them to evaluate(), which runs a Parser over it; names are looked up through the
 * chain of Scopes. The parser builds no tree: each level calls the next tighter one for its
 * operands, moves the shared position `pos_` forward and returns a finished Value. A failure
 * throws a BakeError with the file and line.
 */
#include "Expression.h"

#include <cmath>

#include <fmt/format.h>

#include "BakeError.h"

Value Value::number(double n) {
    Value v;
    v.isNumber_ = true;
    v.number_ = n;
    return v;
}

Value Value::text(const QString& t) {
    Value v;
    v.text_ = t;
    return v;
}

Value Value::written(const QString& t) {
    double n;
    return parseNumber(t, &n) ? number(n) : text(t);
}

QString Value::toText() const { return isNumber_ ? format(number_) : text_; }

// The kind matters for zero: the number 0 is false, but the quoted text '0' is neither empty nor
// "false", so it is true.
bool Value::truthy() const {
    if (isNumber_) return number_ != 0;
    return !text_.isEmpty() && text_ != "false";
}

// One third becomes 0.3333, and -0.00001 rounds to minus zero, which the next step turns into a
// plain 0.
QString Value::format(double n) {
    double rounded = std::round(n * 10000) / 10000;
    if (rounded == 0) rounded = 0;  // no "-0"
    return QString::fromStdString(fmt::format("{}", rounded));
}

// Surrounding blanks make it a text, so "12 " keeps its space. `out` is written only on success.
bool Value::parseNumber(const QString& t, double* out) {
    QString s = t.trimmed();
    if (s.isEmpty() || s != t) return false;
    // Only plain decimals: "1e3", "inf" and hex are not what an author means by a number here.
    for (QChar c : s)
        if (!(c.isDigit() || c == '.' || c == '-' || c == '+')) return false;
    bool ok = false;
    double n = s.toDouble(&ok);
    if (ok) *out = n;
    return ok;
}

// The innermost scope wins, so a repeat's variable hides an outer parameter of the same name.
// Parents are held by pointer and must outlive the scopes made on them.
const Value* Scope::find(const QString& name) const {
    for (const Scope* s = this; s; s = s->parent_) {
        auto it = s->values_.find(name);
        if (it != s->values_.end()) return &it->second;
    }
    return nullptr;
}

namespace {

/// A recursive-descent reader of one expression; precedence from loose to tight:
/// ?:, ||, &&, comparison, + -, * / %, unary.
class Parser {
public:
    Parser(const QString& source, const Scope& scope, const QString& file, int line)
        : s_(source), scope_(scope), file_(file), line_(line) {}

    Value whole() {
        Value v = conditional();
        skipSpace();
        // Anything left over is an error: "1e3" reads as 1 and then stops at "e3".
        if (pos_ < s_.size()) fail(QString("unexpected '%1'").arg(s_.mid(pos_)));
        return v;
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        throw BakeError(file_, line_, QString("bad expression {%1}: %2").arg(s_, what));
    }

    void skipSpace() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }

    bool take(const char* token) {
        skipSpace();
        QString t = QString::fromLatin1(token);
        if (!s_.mid(pos_).startsWith(t)) return false;
        // "<" must not eat the first half of "<=", nor "!" the first half of "!=".
        if (t.size() == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' && QString("<>!=").contains(t)) return false;
        pos_ += t.size();
        return true;
    }

    double num(const Value& v, const char* op) const {
        if (!v.isNumber()) fail(QString("'%1' wants numbers, got '%2'").arg(op, v.toText()));
        return v.toNumber();
    }

    // Both branches are computed before one is chosen, so an error in the unused one still fails:
    // with n = 0, `n == 0 ? 0 : 1 / n` divides by zero. Chains group to the right: `a ? 1 : b ? 2
    // : 3` is `a ? 1 : (b ? 2 : 3)`.
    Value conditional() {
        Value c = disjunction();
        if (!take("?")) return c;
        Value a = conditional();
        if (!take(":")) fail("'?' without ':'");
        Value b = conditional();
        return c.truthy() ? a : b;
    }

    Value disjunction() {
        Value v = conjunction();
        while (take("||")) {
            // The right side is read even when the left already decides, because reading it is
            // what moves `pos_` past it. The result is 1 or 0, not an operand.
            Value r = conjunction();
            v = Value::number(v.truthy() || r.truthy());
        }
        return v;
    }

    Value conjunction() {
        Value v = comparison();
        while (take("&&")) {
            Value r = comparison();
            v = Value::number(v.truthy() && r.truthy());
        }
        return v;
    }

    // Takes one comparison at most, so `1 < 2 < 3` leaves "< 3" for whole() to reject.
    Value comparison() {
        Value a = sum();
        for (const char* op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!take(op)) continue;
            Value b = sum();
            QString o = op;
            if (o == "==" || o == "!=") {
                // Two numbers compare exactly; otherwise both sides compare as text, so 1.5 equals
                // '1.5'.
                bool same = a.isNumber() && b.isNumber() ? a.toNumber() == b.toNumber() : a.toText() == b.toText();
                return Value::number(o == "==" ? same : !same);
            }
            double x = num(a, op), y = num(b, op);
            bool r = o == "<" ? x < y : o == ">" ? x > y : o == "<=" ? x <= y : x >= y;
            return Value::number(r);
        }
        return a;
    }

    // Works from left to right, so `1 + 2 + 'a'` gives "3a" while `'a' + 1 + 2` gives "a12".
    Value sum() {
        Value v = product();
        for (;;) {
            if (take("+")) {
                Value r = product();
                // With a text on either side, + joins: "{'slot_' + i}".
                v = v.isNumber() && r.isNumber() ? Value::number(v.toNumber() + r.toNumber())
                                                 : Value::text(v.toText() + r.toText());
            } else if (take("-")) {
                Value r = product();
                v = Value::number(num(v, "-") - num(r, "-"));
            } else {
                return v;
            }
        }
    }

    Value product() {
        Value v = unary();
        for (;;) {
            const char* op = take("*") ? "*" : take("/") ? "/" : take("%") ? "%" : nullptr;
            if (!op) return v;
            double a = num(v, op), b = num(unary(), op);
            if (*op == '*') {
                v = Value::number(a * b);
            } else {
                if (b == 0) fail("division by zero");
                // fmod keeps the sign of the left side: `-7 % 3` is -1, not 2.
                v = Value::number(*op == '/' ? a / b : std::fmod(a, b));
            }
        }
    }

    // Binds tighter than any two-sided operator, so `!a == b` compares `!a` with b. Calling itself
    // lets signs stack, as in `!!a`.
    Value unary() {
        if (take("-")) return Value::number(-num(unary(), "-"));
        if (take("!")) return Value::number(!unary().truthy());
        return primary();
    }

    Value primary() {
        skipSpace();
        if (pos_ >= s_.size()) fail("it ends too soon");
        QChar c = s_[pos_];
        if (c == '(') {
            ++pos_;
            Value v = conditional();
            if (!take(")")) fail("missing ')'");
            return v;
        }
        if (c == '\'') {
            int end = s_.indexOf('\'', pos_ + 1);
            if (end < 0) fail("a text without its closing '");
            // Quoted digits stay a text: `'5' + 1` is "51", where `5 + 1` is 6. A text can't hold
            // a quote, as there is no escape for one.
            Value v = Value::text(s_.mid(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return v;
        }
        if (c.isDigit() || c == '.') {
            // Takes the whole run of digits and points first, so "1.2.3" is refused as one
            // malformed number. A sign is left to unary().
            int start = pos_;
            while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == '.')) ++pos_;
            double n;
            if (!Value::parseNumber(s_.mid(start, pos_ - start), &n)) fail("a malformed number");
            return Value::number(n);
        }
        if (c.isLetter() || c == '_') {
            int start = pos_;
            while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == '_')) ++pos_;
            QString name = s_.mid(start, pos_ - start);
            const Value* v = scope_.find(name);
            if (!v) throw BakeError(file_, line_, QString("unknown parameter '%1' in {%2}").arg(name, s_));
            return *v;
        }
        fail(QString("unexpected '%1'").arg(c));
    }

    const QString& s_;
    const Scope& scope_;
    const QString& file_;
    int line_;
    int pos_ = 0;
};

}  // namespace

Value Expression::evaluate(const QString& expression, const Scope& scope, const QString& file, int line) {
    return Parser(expression, scope, file, line).whole();
}

Value Expression::substitute(const QString& source, const Scope& scope, const QString& file, int line) {
    if (!source.contains('{') && !source.contains('}')) return Value::written(source);
    // The counts keep out `{a}{b}`, which also starts and ends with braces. A lone `{1 / 3}`
    // returns its full precision; pieces joined below pass through toText() and its four decimals.
    if (source.startsWith('{') && source.endsWith('}') && source.count('{') == 1 && source.count('}') == 1)
        return evaluate(source.mid(1, source.size() - 2), scope, file, line);
    QString out;
    for (int i = 0; i < source.size(); ++i) {
        QChar c = source[i];
        // Doubled braces are tested first, or `{{` would open an expression. With a = 5, `{{{a}}}`
        // gives "{5}".
        if ((c == '{' || c == '}') && i + 1 < source.size() && source[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{') {
            // The first `}` closes the expression, even inside a quoted text.
            int end = source.indexOf('}', i);
            if (end < 0) throw BakeError(file, line, QString("'{' without '}' in \"%1\"").arg(source));
            out += evaluate(source.mid(i + 1, end - i - 1), scope, file, line).toText();
            i = end;
        } else if (c == '}') {
            throw BakeError(file, line, QString("'}' without '{' in \"%1\"").arg(source));
        } else {
            out += c;
        }
    }
    // The joined text is read afresh, so `1{i}` with i = 5 becomes the number 15.
    return Value::written(out);
}
