#pragma once

#include <QString>
#include <map>

/// A parameter's value: a number, or a text. Text that reads as a number is a number, so that
/// `width="160"` can take part in `{width / 2}`.
class Value {
public:
    Value() = default;
    static Value number(double n);
    static Value text(const QString& t);
    /// A value as an author wrote it in an attribute.
    static Value written(const QString& t);

    bool isNumber() const { return isNumber_; }
    double toNumber() const { return number_; }
    QString toText() const;
    /// 0, empty and `false` are false: `if` drops what they guard.
    bool truthy() const;

    /// Numbers are written without trailing zeros, at most four decimals, so that baked files do not depend on
    /// how a sum happened to round.
    static QString format(double n);
    static bool parseNumber(const QString& t, double* out);

private:
    bool isNumber_ = false;
    double number_ = 0;
    QString text_;
};

/// The names an expression can see: parameters, and the variables of the repeats around it.
class Scope {
public:
    explicit Scope(const Scope* parent = nullptr) : parent_(parent) {}
    void set(const QString& name, const Value& value) { values_[name] = value; }
    const Value* find(const QString& name) const;

private:
    const Scope* parent_;
    std::map<QString, Value> values_;
};

/// `{…}` in attributes and text: + - * / %, comparison, && || !, `a ? b : c`, numbers, 'texts' and names.
class Expression {
public:
    /// Replaces every `{…}` in `source`; `{{` and `}}` stand for the braces themselves. A source that is one
    /// whole `{…}` keeps its value's kind. Errors name `file` and `line`.
    static Value substitute(const QString& source, const Scope& scope, const QString& file, int line);
    static Value evaluate(const QString& expression, const Scope& scope, const QString& file, int line);
};
