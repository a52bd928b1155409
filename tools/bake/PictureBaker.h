#pragma once

#include <QByteArray>
#include <QString>

#include "Drawings.h"

/// Paints a drawing into a PNG or JPEG at twice its `viewBox`, marked with `density` so that the game still
/// measures it in design pixels.
class PictureBaker {
public:
    static constexpr int kDensity = 2;
    static constexpr int kJpegQuality = 90;

    /// `format` is "png" or "jpg". `file:line` is who asked, for errors.
    static QByteArray bake(const Art& art, const QString& format, const QString& file, int line);
};
