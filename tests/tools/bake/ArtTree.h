/*
 * Gives a test its own art sources and bakes them into a folder beside them. Writes and removals
 * go to the art side, reads come from the output side, and each bake puts a new `Baker` on the
 * same two folders, so a test can edit sources between bakes.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "Baker.h"

/// A small art folder and an output folder for one test, gone when the test ends.
class ArtTree {
public:
    ArtTree(std::initializer_list<std::pair<const char*, const char*>> files = {}) {
        for (const auto& [path, text] : files) write(path, text);
    }

    // Opening for writing empties an existing file, so a second write to a path replaces its
    // source.
    void write(const QString& path, const QByteArray& text) {
        QString full = art() + "/" + path;
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    void remove(const QString& path) { QFile::remove(art() + "/" + path); }

    Baker::Report bake() { return Baker(art(), out(), "test").run(); }

    // A missing file reads as empty bytes; `has` tells the two apart.
    QByteArray output(const QString& path) const {
        QFile f(out() + "/" + path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool has(const QString& path) const { return QFileInfo::exists(out() + "/" + path); }
    /// Every file under the output folder, the manifest included, sorted.
    QStringList outputs() const {
        QStringList found;
        QDir base(out());
        QDirIterator it(out(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found << base.relativeFilePath(it.next());
        // The iterator promises no order, so sorting keeps comparisons stable.
        found.sort();
        return found;
    }

    QString art() const { return dir_.path() + "/art"; }
    QString out() const { return dir_.path() + "/out"; }

private:
    QTemporaryDir dir_;
};
