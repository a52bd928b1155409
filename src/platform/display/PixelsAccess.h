#pragma once

// Private to the platform: how decoders and the renderer reach the picture inside a Pixels.

#include <QImage>
#include <optional>

#include "Pixels.h"

class PixelsAccess {
public:
    /// A block that holds the decoded picture; `density` as for Pixels. Whether all its pixels are opaque is
    /// looked at here unless the caller knows. Throws std::invalid_argument for a null one.
    static Ref<Pixels> adopt(QImage image, double density = 1, std::optional<bool> opaque = std::nullopt);
    /// Whether every pixel of the picture has full alpha.
    static bool allOpaque(const QImage& image);
    /// The picture as it is kept (premultiplied, or opaque). Throws MissingError once disposed.
    static const QImage& image(const Pixels& pixels);
    /// The picture filtered down to `size` device pixels, kept until it is painted at another size or changes.
    static const QImage& resampled(const Pixels& pixels, QSize size);
    /// For writing in place: the pictures that show it will paint again.
    static QImage& edit(Pixels& pixels);
};
