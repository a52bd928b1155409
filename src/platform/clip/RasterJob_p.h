#pragma once

// Private to the clips: one picture of a drawing to be made on a worker.

#include <QByteArray>
#include <QImage>
#include <atomic>

#include "../core/Geometry.h"

class QSvgRenderer;

/// What a worker needs to rasterise a drawing, and what it hands back. The worker reads the SVG into a renderer of
/// its own and touches nothing but the job: the artwork that asked may be gone by the time it is done.
struct RasterJob {
    QByteArray svg;
    Rect box;
    double scaleX = 1, scaleY = 1;
    /// Set by the event thread when nobody wants the picture any more: a job not yet begun is skipped.
    std::atomic<bool> dropped{false};
    /// Set by the worker once `image` holds the picture; the event thread reads `image` only after.
    std::atomic<bool> done{false};
    QImage image;

    /// The drawing's box `scaleX` by `scaleY` pixels a unit, as one renderer draws it on whichever thread it lives.
    static QImage rasterise(QSvgRenderer& renderer, const Rect& box, double scaleX, double scaleY);
};
