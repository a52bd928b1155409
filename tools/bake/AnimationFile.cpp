/*
 * Builds the bytes of one animation action. write folds equal frames into one picture, pack gives
 * each picture a place on shelves, and png encodes the painted atlas. The frame table is written
 * first and the atlas bytes follow it, so packing has to be finished before any record can be
 * written.
 */
#include "AnimationFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <limits>
#include <numeric>

#include "BakeError.h"

namespace {

// Sizes, positions and the frame count are stored as int16, so nothing larger than 32767 may reach
// the stream.
constexpr int kLargest = std::numeric_limits<qint16>::max();

/// Shelves, tallest pictures first: rows fill left to right, and a picture that does not fit starts the next row.
/// Ties keep their order, so the same frames always land in the same places.
std::vector<QRect> pack(const std::vector<QImage>& pictures, QSize& atlas) {
    // Indexes are sorted rather than pictures, so that places[i] still belongs to pictures[i] for
    // the caller.
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a].height() > pictures[b].height(); });
    int widest = 0;
    for (const QImage& p : pictures) widest = std::max(widest, p.width());
    // A picture wider than the usual atlas widens it, so each picture fits on an empty shelf.
    int width = std::max(widest, AnimationFile::kAtlasWidth);
    std::vector<QRect> places(pictures.size());
    int x = 0, y = 0, row = 0, used = 0;
    for (size_t i : order) {
        const QImage& p = pictures[i];
        // With a width of 2048 and pictures 900 wide, two stand at x 0 and 900; the third would
        // end at 2700, so it starts a new shelf below the tallest picture of this one.
        if (x + p.width() > width) {
            x = 0;
            y += row;
            row = 0;
        }
        places[i] = QRect(x, y, p.width(), p.height());
        x += p.width();
        row = std::max(row, p.height());
        used = std::max(used, x);
    }
    // Only the width in use is kept. The floor of 1 avoids a null image when there is nothing to
    // pack.
    atlas = QSize(std::max(used, 1), std::max(y + row, 1));
    return places;
}

QByteArray png(const QImage& image, const QString& file, int line) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) throw BakeError(file, line, "cannot encode the atlas: " + writer.errorString());
    return bytes;
}

}  // namespace

QByteArray AnimationFile::write(const std::vector<Frame>& frames, const QString& file, int line) {
    if (frames.size() > size_t(kLargest)) throw BakeError(file, line, "too many frames for one action");
    std::vector<QImage> pictures;
    std::vector<size_t> pictureOf;
    for (const Frame& f : frames) {
        // When no equal picture is found, the index past the end is exactly where the next line
        // puts the new one.
        auto same = std::find(pictures.begin(), pictures.end(), f.image);
        pictureOf.push_back(size_t(same - pictures.begin()));
        if (same == pictures.end()) pictures.push_back(f.image);
    }
    QSize size;
    std::vector<QRect> places = pack(pictures, size);
    if (size.width() > kLargest || size.height() > kLargest)
        throw BakeError(file, line, QString("the atlas would be %1 x %2 pixels").arg(size.width()).arg(size.height()));

    QImage atlas(size, QImage::Format_ARGB32_Premultiplied);
    atlas.fill(Qt::transparent);
    {
        QPainter painter(&atlas);
        // Source mode copies pixels with their alpha instead of blending them. The block ends the
        // painter before the atlas is converted.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (size_t i = 0; i < pictures.size(); ++i) painter.drawImage(places[i].topLeft(), pictures[i]);
    }
    QByteArray encoded = png(atlas.convertToFormat(QImage::Format_ARGB32), file, line);

    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << qint16(kFormat) << qint16(0) << qint16(0) << qint16(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const QRect& r = places[pictureOf[i]];
        const Frame& f = frames[i];
        if (std::abs(f.ox) > kLargest || std::abs(f.oy) > kLargest)
            throw BakeError(file, line, QString("frame %1 lies too far from the origin").arg(i + 1));
        stream << qint16(r.width()) << qint16(r.height()) << qint16(f.ox) << qint16(f.oy) << qint16(r.x())
               << qint16(r.y());
    }
    // The atlas goes in raw after its length. For two frames it starts at byte 8 + 2 * 12 + 4 =
    // 36.
    stream << qint32(encoded.size());
    out += encoded;
    return out;
}
