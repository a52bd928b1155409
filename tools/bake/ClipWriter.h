#pragma once

#include <QByteArray>

#include "Resolver.h"

/// Writes a baked clip as the `.clp` text that the runtime reads: the drawings first, then the parts, one element
/// a line, so that a change to a skin shows as a readable change to its baked file.
class ClipWriter {
public:
    static QByteArray write(const BakedClip& baked);
};
