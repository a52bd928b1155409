/*
 * Records drawing calls as a list of runs, each a path with its own fill and line, and answers
 * painting, bounds and hits from that list. Style calls open a new run; shape calls add to the
 * last one and tell the owner it changed. The pen position is kept beside the list, so a line goes
 * on from the same point when the style changes midway.
 */
#include "Graphics.h"

#include <QPainterPath>
#include <QPen>
#include <optional>
#include <vector>

#include "Canvas.h"
#include "DisplayObject.h"
#include "GraphicsAccess.h"

namespace {
// Opacity comes from `alpha` alone, clamped to its range: 1.5 counts as 1, and a top byte in `rgb`
// is dropped.
QColor colour(std::uint32_t rgb, double alpha) {
    QColor c = QColor::fromRgb(rgb & 0xffffff);
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}
}  // namespace

// Each item is one run of drawing under the same fill and line.
struct Graphics::Commands {
    struct Item {
        QPainterPath path;
        std::optional<QColor> fill;
        std::optional<QPen> line;
        // The run is this one rectangle and nothing else.
        std::optional<QRectF> box;
    };
    std::vector<Item> items;
    std::optional<QColor> fill;
    std::optional<QPen> line;
    QPointF pen{0, 0};

    Item& current() {
        // The list is empty at the start and after `clear`, so the first drawing call opens its
        // run here.
        if (items.empty() || items.back().fill != fill || items.back().line != line)
            items.push_back(Item{QPainterPath(pen), fill, line});
        return items.back();
    }
    // Opens a run even for an unchanged style: within one path, overlapping shapes cut holes in
    // each other (odd-even rule), while in separate runs they paint over each other.
    void restart() { items.push_back(Item{QPainterPath(pen), fill, line}); }
};

Graphics::Graphics(DisplayObject& owner) : owner_(owner), commands_(std::make_unique<Commands>()) {}
Graphics::~Graphics() = default;

void Graphics::clear() {
    // Fill, line and pen position go with the runs: drawing starts over at (0, 0) without a style.
    commands_ = std::make_unique<Commands>();
    owner_.changed();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    commands_->fill = colour(rgb, alpha);
    commands_->restart();
}

void Graphics::endFill() {
    commands_->fill.reset();
    commands_->restart();
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    // NaN switches lines off as a negative thickness does.
    if (thickness < 0 || std::isnan(thickness)) {
        commands_->line.reset();
    } else {
        QPen pen(colour(rgb, alpha));
        pen.setWidthF(thickness);
        // A cosmetic pen keeps its width on the device whatever the scale.
        pen.setCosmetic(thickness == 0);
        pen.setCapStyle(Qt::RoundCap);
        // Round joins and caps reach no further than half the width from the path, which `bounds`
        // relies on; a mitred corner could stick out beyond it.
        pen.setJoinStyle(Qt::RoundJoin);
        commands_->line = pen;
    }
    commands_->restart();
}

void Graphics::moveTo(double x, double y) {
    commands_->pen = {x, y};
    commands_->current().path.moveTo(commands_->pen);
}

// Anything but a first rectangle makes the run a shape that no rectangle describes.
void Graphics::lineTo(double x, double y) {
    commands_->current().box.reset();
    commands_->current().path.lineTo(x, y);
    // Set last, so that a run opened by `current` above still starts at the old point.
    commands_->pen = {x, y};
    owner_.changed();
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    commands_->current().box.reset();
    commands_->current().path.quadTo(cx, cy, x, y);
    commands_->pen = {x, y};
    owner_.changed();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    auto& item = commands_->current();
    // Asked before the rectangle is added: a fresh path holds just its starting move, one element.
    // The box is normalized because `opaqueRect` compares areas: x 10 with width -10 is kept as x
    // 0 with width 10.
    bool first = item.path.elementCount() <= 1;
    item.path.addRect(x, y, width, height);
    if (first)
        item.box = QRectF(x, y, width, height).normalized();
    else
        item.box.reset();
    owner_.changed();
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    // The ellipse sizes are diameters, halved below into radii: 8 rounds a corner by 4.
    if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
    commands_->current().box.reset();
    commands_->current().path.addRoundedRect(x, y, width, height, ellipseWidth / 2, ellipseHeight / 2);
    owner_.changed();
}

void Graphics::drawCircle(double x, double y, double radius) {
    commands_->current().box.reset();
    commands_->current().path.addEllipse(QPointF(x, y), radius, radius);
    owner_.changed();
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    commands_->current().box.reset();
    commands_->current().path.addEllipse(x, y, width, height);
    owner_.changed();
}

Rect Graphics::bounds() const {
    QRectF all;
    for (const auto& item : commands_->items) {
        if (item.path.isEmpty() || (!item.fill && !item.line)) continue;
        QRectF r = item.path.boundingRect();
        if (item.line) {
            // A line lies half on each side of its path: a width of 4 adds 2 all round, a hairline
            // nothing.
            double half = item.line->widthF() / 2;
            r.adjust(-half, -half, half, half);
        }
        all = all.isNull() ? r : all.united(r);
    }
    return {all.x(), all.y(), all.width(), all.height()};
}

bool Graphics::hit(Point local) const {
    QPointF p(local.x, local.y);
    for (const auto& item : commands_->items) {
        if (item.fill && item.path.contains(p)) return true;
        if (item.line) {
            QPainterPathStroker stroker;
            // A hairline has width 0 and could not be hit, so a line counts as at least 1 wide.
            stroker.setWidth(std::max(1.0, item.line->widthF()));
            if (stroker.createStroke(item.path).contains(p)) return true;
        }
    }
    return false;
}

void Graphics::paint(Canvas& canvas) const {
    QPainter& p = canvas.painter();
    for (const auto& item : commands_->items) {
        if (item.path.isEmpty()) continue;
        // Fill before line, so the outline lies on top. For a shape alone, solid black replaces
        // the colour and its alpha, so even a fill of alpha 0 leaves its mark.
        if (item.fill) p.fillPath(item.path, canvas.shapeOnly() ? QColor(Qt::black) : *item.fill);
        if (item.line) {
            QPen line = *item.line;
            if (canvas.shapeOnly()) line.setColor(Qt::black);
            p.strokePath(item.path, line);
        }
    }
}

// What is painted over a solid fill only blends into it, so any one rectangle filled without alpha will do.
Rect Graphics::opaqueRect() const {
    QRectF largest;
    for (const auto& item : commands_->items) {
        if (!item.box || !item.fill || item.fill->alpha() != 255) continue;
        if (item.box->width() * item.box->height() > largest.width() * largest.height()) largest = *item.box;
    }
    return {largest.x(), largest.y(), largest.width(), largest.height()};
}

bool GraphicsAccess::onlyFills(const Graphics& graphics) {
    // A line style set without anything drawn under it paints nothing and does not count.
    for (const auto& item : graphics.commands_->items)
        if (item.line && !item.path.isEmpty()) return false;
    return true;
}

QPainterPath GraphicsAccess::fillOutline(const Graphics& graphics) {
    // A union, not a concatenation: each run keeps its own fill rule, holes included.
    QPainterPath all;
    for (const auto& item : graphics.commands_->items)
        if (item.fill && !item.path.isEmpty()) all = all.isEmpty() ? item.path : all.united(item.path);
    return all;
}
