#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>

#include "Element.h"

/// The art folder as the baker sees it. Every read is noted, so that each output learns which sources it came from
/// and is baked again when one of them changes.
class ArtFiles {
public:
    explicit ArtFiles(const QString& root);

    /// Paths under the root, with `/`, sorted.
    QStringList list(const QString& folder, const QString& suffix) const;
    QStringList all() const;
    bool exists(const QString& path) const;
    /// Throws BakeError naming `fromFile:fromLine` when the file is missing.
    const QByteArray& bytes(const QString& path, const QString& fromFile = {}, int fromLine = 0);
    const Element& xml(const QString& path, const QString& fromFile = {}, int fromLine = 0);
    /// The content hash of a file under the root, or empty when it is missing.
    QByteArray hash(const QString& path);

    /// Starts noting reads for one output; `finish` returns them.
    void begin() { read_.clear(); }
    std::set<QString> finish() { return std::move(read_); }

private:
    QString root_;
    std::map<QString, QByteArray> bytes_;
    std::map<QString, Element> xml_;
    std::map<QString, QByteArray> hashes_;
    std::set<QString> read_;
};
