#pragma once

#include <QString>
#include <utility>
#include <vector>

/// One XML element of an art source, kept with its place so that every later step can report where it went wrong.
/// Attributes keep the author's order: the baked files follow it, which keeps them stable and easy to compare.
struct Element {
    QString name;  // empty for a run of text
    QString text;  // the run, for text
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Element> children;
    QString file;
    int line = 0;

    bool isText() const { return name.isEmpty(); }
    const QString* attribute(const QString& key) const;
    QString attribute(const QString& key, const QString& fallback) const;
    void setAttribute(const QString& key, const QString& value);
    void removeAttribute(const QString& key);
    /// The element children named `tag`, in order.
    std::vector<const Element*> childrenNamed(const QString& tag) const;
    /// The joined text runs directly inside.
    QString innerText() const;
    /// The element as compact markup, with nothing but what it holds.
    QString markup() const;

    static QString escape(const QString& text, bool inAttribute);
};
