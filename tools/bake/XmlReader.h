#pragma once

#include <QByteArray>
#include <QString>

#include "Element.h"

/// Reads an art source into elements. Comments go; text between elements that is only white space goes too,
/// since no format here gives it a meaning.
class XmlReader {
public:
    /// `file` is the name that errors show. Throws BakeError on malformed markup.
    static Element parse(const QByteArray& bytes, const QString& file);
};
