/*
 * Renders a drawing's SVG text into an image sized from its box and the density, then encodes that
 * through a memory buffer, throwing a BakeError at the asker's line when Qt rejects the SVG or the
 * write fails.
 */
#include "PictureBaker.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "BakeError.h"

QByteArray PictureBaker::bake(const Art& art, const QString& format, const QString& file, int line) {
    QSvgRenderer renderer(art.svg.toUtf8());
    if (!renderer.isValid()) throw BakeError(file, line, "Qt cannot draw this drawing");
    // Rounded up so that a fraction keeps its pixel: a width of 10.3 gives 20.6, so 21 pixels,
    // while the target rectangle below stays 20.6 and nothing is stretched.
    QSize size(int(std::ceil(art.width * kDensity)), int(std::ceil(art.height * kDensity)));
    bool jpeg = format == "jpg";
    QImage image(size, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A JPEG has no transparency: what the drawing leaves bare is black, like the lacquer behind every panel.
    image.fill(jpeg ? Qt::black : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.setViewBox(QRectF(art.x, art.y, art.width, art.height));
        renderer.render(&painter, QRectF(0, 0, art.width * kDensity, art.height * kDensity));
    }
    image.setText("density", QString::number(kDensity));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
    if (jpeg) writer.setQuality(kJpegQuality);
    if (!writer.write(image)) throw BakeError(file, line, "cannot encode: " + writer.errorString());
    return bytes;
}
