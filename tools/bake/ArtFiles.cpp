/*
 * Reads files below one root folder and keeps their bytes, parsed trees and hashes in maps for the
 * object's whole life, so a source that changes on disk in the meantime is not seen. Loading also
 * adds the path to the set of reads that `begin` clears and `finish` hands over.
 */
#include "ArtFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "BakeError.h"
#include "XmlReader.h"

ArtFiles::ArtFiles(const QString& root) : root_(QDir(root).absolutePath()) {}

QStringList ArtFiles::list(const QString& folder, const QString& suffix) const {
    QStringList found;
    QDir base(root_);
    QDirIterator it(root_ + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = base.relativeFilePath(it.next());
        if (path.endsWith(suffix)) found << path;
    }
    // Directory iteration promises no order; sorting makes the result repeatable.
    found.sort();
    return found;
}

QStringList ArtFiles::all() const { return list("", ""); }

bool ArtFiles::exists(const QString& path) const { return QFileInfo(root_ + "/" + path).isFile(); }

const QByteArray& ArtFiles::bytes(const QString& path, const QString& fromFile, int fromLine) {
    // Noted before the cache lookup, so a file that an earlier output loaded still counts for this
    // one.
    read_.insert(path);
    auto it = bytes_.find(path);
    if (it != bytes_.end()) return it->second;
    QFile file(root_ + "/" + path);
    if (!file.open(QIODevice::ReadOnly)) throw BakeError(fromFile, fromLine, QString("no such file: %1").arg(path));
    return bytes_[path] = file.readAll();
}

const Element& ArtFiles::xml(const QString& path, const QString& fromFile, int fromLine) {
    // Called even when the tree is cached, because `bytes` is what notes the read.
    const QByteArray& b = bytes(path, fromFile, fromLine);
    auto it = xml_.find(path);
    if (it != xml_.end()) return it->second;
    return xml_[path] = XmlReader::parse(b, path);
}

QByteArray ArtFiles::hash(const QString& path) {
    auto it = hashes_.find(path);
    if (it != hashes_.end()) return it->second;
    QFile file(root_ + "/" + path);
    QByteArray h;
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash sum(QCryptographicHash::Sha256);
        sum.addData(&file);
        h = sum.result().toHex();
    }
    return hashes_[path] = h;
}
