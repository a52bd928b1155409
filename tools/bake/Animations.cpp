/*
 * Turns the sets and actions of an <animations> file into battle animation files. list checks
 * names, labels and paths and returns one output per action with its indexes; bake expands the
 * same file again and finds the action by those indexes. An ActionPainter then reads the action's
 * puppets and drawings into parts whose values run over time, renders them frame by frame through
 * SVG, and crops each frame to its paint for AnimationFile. Mistakes in the art are thrown as
 * BakeError with the file and line of the element at fault.
 */
#include "Animations.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "AnimationFile.h"
#include "BakeError.h"
#include "Expander.h"
#include "Puppets.h"

namespace {

const QStringList kLabels = {"breath",   "commonFt", "effectTarget", "death",   "skillFt1",
                             "skillFt2", "skillFt3", "skillFt4",     "skillFt5"};
// Labels whose files leave out the set's folder; outputPath applies this.
const QStringList kBare = {"skillFt3", "skillFt4", "skillFt5"};
// Keep in step with eased: a name listed here but not handled there would run as linear.
const QStringList kEases = {"linear", "in", "out", "inOut", "back", "hold"};
const QStringList kSetKeys = {"name", "folder", "box", "density"};
const QStringList kActionKeys = {"label", "frames", "hit", "cast"};
// What a <puppet> or <drawing> keeps for its own placing. Other attributes are passed on as
// arguments to the rig or the drawing, so a name added here no longer reaches them.
const QStringList kPlaceKeys = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "on"};
const QStringList kKeyKeys = {"frame", "ease", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"};
// x, y, width and height around the sprite's origin at 0,0: 300 to either side, 460 above and 60
// below.
const QString kDefaultBox = "-300 -460 600 520";
const QString kRestingPose = "stand";

// The values a part moves by, in the order of its transform; `scale` stands for both scales.
enum Motion { X, Y, ScaleX, ScaleY, Rotation, Alpha, MotionCount };
// Indexed by Motion, as is kResting, so the three must keep one order.
const std::array<const char*, MotionCount> kMotionNames = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"};
const std::array<double, MotionCount> kResting = {0, 0, 1, 1, 0, 1};

[[noreturn]] void fail(const Element& e, const QString& message) { throw BakeError(e.file, e.line, message); }

// The fallback stands only for an absent attribute; one that is written but unreadable is an
// error.
double number(const Element& e, const QString& key, double fallback) {
    const QString* v = e.attribute(key);
    if (!v) return fallback;
    double n;
    if (!Value::parseNumber(v->trimmed(), &n)) fail(e, QString("%1=\"%2\" is not a number").arg(key, *v));
    return n;
}

// The fallback is not held to the range, so a caller can pass a value outside it to recognise an
// absent attribute. Written values are checked before the cast to int.
int whole(const Element& e, const QString& key, int fallback, int least, int most) {
    const QString* v = e.attribute(key);
    if (!v) return fallback;
    double n = number(e, key, 0);
    if (n != std::floor(n) || n < least || n > most)
        fail(e, QString("%1=\"%2\" is not a whole number from %3 to %4").arg(key, *v).arg(least).arg(most));
    return int(n);
}

void allowOnly(const Element& e, const QStringList& allowed) {
    for (const auto& a : e.attributes)
        if (!allowed.contains(a.first)) fail(e, QString("<%1> has no attribute '%2'").arg(e.name, a.first));
}

/// A `<set>`'s name and folder: set names travel inside download ids split at '/', folders are paths.
void checkPlace(const Element& set, const QString& name, const QString& folder) {
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.contains(".."))
        fail(set, QString("name=\"%1\" must be a plain name, without '/'").arg(name));
    if (folder.startsWith('/') || folder.endsWith('/') || folder.contains("//") || folder.contains('\\') ||
        folder.contains(".."))
        fail(set, QString("folder=\"%1\" must be a relative path like role30/1001").arg(folder));
}

// Folder role30/1001, name hero and label death give ftData/role30/1001/hero/death.dat, while
// skillFt3 of the same set gives ftData/hero/skillFt3.dat.
QString outputPath(const QString& folder, const QString& name, const QString& label) {
    QString under = folder.isEmpty() || Animations::bare(label) ? QString() : folder + "/";
    return "ftData/" + under + name + "/" + label + ".dat";
}

/// The same curves as the game's clips, so that a key eases alike in a skin and in a battle.
double eased(const QString& ease, double t) {
    // Each curve starts at 0 for t = 0 and ends at 1 for t = 1, so a part stands exactly on its
    // keys whatever the ease.
    if (ease == "in") return t * t;
    if (ease == "out") return 1 - (1 - t) * (1 - t);
    if (ease == "inOut") return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    // Overshoots and settles back: at t = 0.5 it gives about 1.088, so a move from 0 to 100
    // already stands near 109. Values between two keys can therefore leave the range of both.
    if (ease == "back") {
        constexpr double s = 1.70158;
        double u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    // Keeps the earlier key's value until the frame of the later key, then jumps.
    if (ease == "hold") return t < 1 ? 0 : 1;
    return t;
}

// The area a frame shows, in the units of the art. Density turns these units into pixels.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

Box box(const Element& set) {
    QString written = set.attribute("box", kDefaultBox);
    QStringList parts = written.trimmed().split(QRegularExpression("[\\s,]+"));
    Box b;
    // The count is tested first, so the parts are only indexed when there are four of them.
    bool ok = parts.size() == 4 && Value::parseNumber(parts[0], &b.x) && Value::parseNumber(parts[1], &b.y) &&
              Value::parseNumber(parts[2], &b.width) && Value::parseNumber(parts[3], &b.height);
    if (!ok || b.width <= 0 || b.height <= 0) fail(set, QString("box=\"%1\" is not x y width height").arg(written));
    return b;
}

/// One value of a part over time: the part's own value until keys set it, then eased from key to key.
struct Track {
    struct Key {
        int frame;
        double value;
        QString ease;
    };
    double own = 0;
    std::vector<Key> keys;

    // Needs keys sorted by frame with no frame twice, or the division below could be by zero;
    // readKeys sees to both. With keys 0 on frame 1 and 40 on frame 5 easing inOut, frame 2 has t
    // = 0.25, eased to 0.125, and gives 5.
    double at(int frame) const {
        if (keys.empty()) return own;
        // Before its first key a track already has that key's value; `own` counts only when there
        // are no keys at all.
        if (frame <= keys.front().frame) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& to = keys[i];
            if (frame > to.frame) continue;
            const Key& from = keys[i - 1];
            double t = double(frame - from.frame) / (to.frame - from.frame);
            // The ease belongs to the key being approached, so the first key's ease has no effect.
            return from.value + (to.value - from.value) * eased(to.ease, t);
        }
        return keys.back().value;
    }
};

struct PoseKey {
    int frame;
    Pose pose;
    QString ease;
};

// Angles are blended as plain numbers and do not take the shorter way round: halfway from 350 to
// 10 is 180.
Joint blend(const Joint& a, const Joint& b, double t) {
    return {a.rotate + (b.rotate - a.rotate) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

/// Joint by joint; a joint that one of the two poses leaves out stands as it was cut there.
Pose blend(const Pose& a, const Pose& b, double t) {
    Pose out;
    for (const auto& [piece, joint] : a) out[piece] = joint;
    // Naming a piece is enough to insert it, so `out` holds the pieces of both poses. The loop
    // below works out the values.
    for (const auto& [piece, joint] : b) out[piece];
    for (auto& [piece, joint] : out) {
        auto from = a.find(piece), to = b.find(piece);
        joint = blend(from == a.end() ? Joint{} : from->second, to == b.end() ? Joint{} : to->second, t);
    }
    return out;
}

/// A puppet or a drawing of an action, with its values worked out for every frame it can show on.
struct Part {
    // Points into the action's element tree, which must outlive the part; errors and the SVG take
    // their file and line from it.
    const Element* source = nullptr;
    std::optional<Rig> rig;    // a puppet's
    Pose pose;                 // a puppet's, when no key poses it
    std::vector<Element> art;  // a drawing's content
    std::array<Track, MotionCount> motion;
    std::vector<PoseKey> poses;
    std::vector<bool> shown;  // by frame, from 0

    // Works like Track::at, with the same need for sorted keys on distinct frames, but blends
    // whole poses.
    Pose poseAt(int frame) const {
        if (poses.empty()) return pose;
        if (frame <= poses.front().frame) return poses.front().pose;
        for (size_t i = 1; i < poses.size(); ++i) {
            const PoseKey& to = poses[i];
            if (frame > to.frame) continue;
            const PoseKey& from = poses[i - 1];
            return blend(from.pose, to.pose, eased(to.ease, double(frame - from.frame) / (to.frame - from.frame)));
        }
        return poses.back().pose;
    }
};

// With 10 frames, "1-3, 7" shows frames 1, 2, 3 and 7. Ranges may overlap and come in any order;
// without `on` the part shows throughout.
std::vector<bool> shownOn(const Element& e, int frames) {
    const QString* written = e.attribute("on");
    if (!written) return std::vector<bool>(frames, true);
    std::vector<bool> shown(frames, false);
    for (const QString& piece : written->split(',')) {
        QStringList ends = piece.trimmed().split('-');
        bool ok = ends.size() <= 2;
        // A single number is a range of one frame. A piece such as "-3" splits into an empty start
        // and fails to read.
        int a = ok ? ends[0].trimmed().toInt(&ok) : 0, b = a;
        if (ok && ends.size() == 2) b = ends[1].trimmed().toInt(&ok);
        if (!ok || a < 1 || b < a || b > frames)
            fail(e, QString("on=\"%1\" is not frame ranges within 1-%2").arg(*written).arg(frames));
        for (int f = a; f <= b; ++f) shown[f - 1] = true;
    }
    return shown;
}

/// x, y, the scales, rotation and alpha of `e`; `scale` stands for whichever scale is not given.
void readMotion(const Element& e, const std::function<void(Motion, double)>& set) {
    for (int m = 0; m < MotionCount; ++m) {
        QString key = kMotionNames[m];
        const QString* v = e.attribute(key);
        // scale="2" scaleX="3" gives 3 across and 2 down. Values that are not written are skipped
        // without calling `set`, so a key touches only the tracks it names.
        if (!v && (m == ScaleX || m == ScaleY)) {
            if (!e.attribute("scale")) continue;
            key = "scale";
        } else if (!v) {
            continue;
        }
        double n = number(e, key, 0);
        // Checks the written value only; an overshooting ease can still carry alpha past 0 or 1
        // between keys, which canvas allows for.
        if (m == Alpha && (n < 0 || n > 1)) fail(e, QString("alpha=\"%1\" is outside 0-1").arg(*e.attribute(key)));
        set(Motion(m), n);
    }
}

/// A `<joint>` inside a key turns its piece further than the key's pose does.
void addJoints(const Element& key, const Rig& rig, Pose& pose) {
    for (const Element& j : key.children) {
        if (j.name != "joint") fail(j, "a puppet's <key> holds <joint>s");
        allowOnly(j, {"piece", "rotate", "x", "y"});
        QString piece = j.attribute("piece", "");
        if (!rig.knows(piece)) fail(j, QString("the rig has no piece '%1'").arg(piece));
        // A piece the pose leaves out starts from a default joint. Values are added, so two
        // <joint>s for one piece add up.
        Joint& joint = pose[piece];
        joint.rotate += number(j, "rotate", 0);
        joint.x += number(j, "x", 0);
        joint.y += number(j, "y", 0);
    }
}

// Paints one action. The constructor reads and checks the description, and paint then works out
// the pixel sizes and draws the frames.
class ActionPainter {
public:
    ActionPainter(Drawings& drawings, const Element& set, const Element& action)
        : drawings_(drawings), set_(set), action_(action), box_(box(set)) {
        // Pixels per unit of the box: at density 2 the default box becomes 1200 x 1040 pixels.
        density_ = number(set, "density", 1);
        if (density_ <= 0 || density_ > 4)
            fail(set, QString("density=\"%1\" is not above 0 and at most 4").arg(set.attribute("density", "")));
        // 0 can only mean that the attribute is absent, since a written value must be at least 1.
        // 32767 is the most the file's int16 frame count can hold.
        frames_ = whole(action, "frames", 0, 1, 32767);
        if (frames_ == 0) fail(action, "an <action> needs 'frames'");
        // The marks are only checked here; their values are not kept.
        for (const char* mark : {"hit", "cast"})
            whole(action, mark, 1, 1, frames_ - 1);  // the battle never sees a mark on the last frame
        // Parts come last because their `on` ranges and keys are checked against frames_.
        for (const Element& e : action.children) parts_.push_back(part(e));
    }

    std::vector<AnimationFile::Frame> paint() {
        // Sizes round up so that a box ending within a pixel keeps that pixel. The origin is
        // rounded to a whole pixel because the file stores it as an integer.
        width_ = int(std::ceil(box_.width * density_));
        height_ = int(std::ceil(box_.height * density_));
        originX_ = int(std::lround(-box_.x * density_));
        originY_ = int(std::lround(-box_.y * density_));
        std::vector<AnimationFile::Frame> frames;
        // Frames count from 1, as in the art's `frame` and `on`.
        for (int f = 1; f <= frames_; ++f) frames.push_back(crop(canvas(f), f));
        return frames;
    }

private:
    // The rig, resting pose and own values must be in place before readKeys runs, which builds on
    // the rig and the pose.
    Part part(const Element& e) {
        Part p;
        p.source = &e;
        Drawings::Arguments arguments;
        if (e.name == "puppet") {
            for (const auto& a : e.attributes)
                if (!kPlaceKeys.contains(a.first) && a.first != "rig" && a.first != "pose") arguments.push_back(a);
            p.rig = drawings_.rig(e.attribute("rig", ""), arguments, e.file, e.line);
            p.pose = p.rig->pose(e.attribute("pose", kRestingPose), e.file, e.line);
        } else if (e.name == "drawing") {
            for (const auto& a : e.attributes)
                if (!kPlaceKeys.contains(a.first) && a.first != "src") arguments.push_back(a);
            std::vector<const Element*> svgs = e.childrenNamed("svg");
            QString src = e.attribute("src", "");
            if (!src.isEmpty() && !svgs.empty()) fail(e, "a <drawing> has a 'src' or an <svg>, not both");
            if (src.isEmpty() && svgs.empty()) fail(e, "a <drawing> needs a 'src' or an <svg>");
            // Arguments go only to a drawing loaded by `src`; beside an inline <svg> an extra
            // attribute would go unused, so it is refused.
            if (!svgs.empty() && !arguments.empty())
                fail(e, QString("<drawing> has no attribute '%1'").arg(arguments.front().first));
            // Only the content is kept, because svg() puts it inside a root and a group of its
            // own.
            p.art = (svgs.empty() ? drawings_.content(src, arguments, e.file, e.line) : drawings_.content(*svgs[0]))
                        .children;
        } else {
            fail(e, "an <action> holds <puppet>s and <drawing>s");
        }
        // Resting values first, then whatever the element writes over them.
        for (int m = 0; m < MotionCount; ++m) p.motion[m].own = kResting[m];
        readMotion(e, [&](Motion m, double v) { p.motion[m].own = v; });
        p.shown = shownOn(e, frames_);
        readKeys(e, p);
        return p;
    }

    // Sorts each <key> into the tracks and poses it sets, so x and rotation may be keyed on
    // different frames. In a loop of 8 frames keyed on 1 and 9, frame 8 lies 7/8 of the way to the
    // closing key.
    void readKeys(const Element& e, Part& p) {
        std::set<int> seen;
        for (const Element& k : e.children) {
            // An inline <svg> is the drawing's art, already read by part().
            if (k.name == "svg" && e.name == "drawing") continue;
            if (k.name != "key") fail(k, QString("a <%1> holds <key>s").arg(e.name));
            QStringList allowed = kKeyKeys;
            if (p.rig) allowed << "pose";
            allowOnly(k, allowed);
            if (!k.attribute("frame")) fail(k, "a <key> needs a 'frame'");
            // A loop may key frames + 1, the first frame again, so that its last frame leads into its first.
            int frame = whole(k, "frame", 1, 1, frames_ + 1);
            // Besides being ambiguous, two keys on one frame would leave no time between them to
            // divide by.
            if (!seen.insert(frame).second) fail(k, QString("a second key on frame %1").arg(frame));
            QString ease = k.attribute("ease", "linear");
            if (!kEases.contains(ease)) fail(k, QString("ease=\"%1\" is not one of %2").arg(ease, kEases.join(", ")));
            readMotion(k, [&](Motion m, double v) { p.motion[m].keys.push_back({frame, v, ease}); });
            if (!p.rig) {
                if (!k.children.empty()) fail(k.children.front(), "a drawing's <key> holds nothing");
                continue;
            }
            // A key that only moves the puppet adds no pose key, so the pose goes on blending
            // between its neighbours undisturbed.
            if (!k.attribute("pose") && k.children.empty()) continue;
            // A key with joints alone starts from the puppet's own pose, not from the pose of the
            // key before it.
            Pose pose = k.attribute("pose") ? p.rig->pose(*k.attribute("pose"), k.file, k.line) : p.pose;
            addJoints(k, *p.rig, pose);
            p.poses.push_back({frame, std::move(pose), ease});
        }
        // Keys may be written in any order; Track::at and poseAt rely on this sorting.
        auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
        for (Track& t : p.motion) std::sort(t.keys.begin(), t.keys.end(), byFrame);
        std::sort(p.poses.begin(), p.poses.end(), byFrame);
    }

    // Draws one frame at full size. Parts are painted in the order they are written, so later ones
    // cover earlier ones.
    QImage canvas(int frame) {
        QImage canvas(width_, height_, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        for (const Part& p : parts_) {
            double alpha = p.motion[Alpha].at(frame);
            // shown counts from 0 and frames from 1. Alpha can fall below 0 on a `back` ease and
            // then counts as invisible.
            if (!p.shown[frame - 1] || alpha <= 0) continue;
            QSvgRenderer renderer(svg(p, frame).toUtf8());
            if (!renderer.isValid()) fail(*p.source, "Qt cannot draw this part");
            renderer.setViewBox(QRectF(box_.x, box_.y, box_.width, box_.height));
            // Shifts the box so that the point 0,0 falls exactly on the rounded origin. With x =
            // -10.5 at density 1 the origin is pixel 11 and the target starts at 0.5. Drawing from
            // 0 instead would put the art half a pixel off the stored origin.
            QRectF target(originX_ + box_.x * density_, originY_ + box_.y * density_, box_.width * density_,
                          box_.height * density_);
            // A fading part fades as one piece: an arm does not show through the body in front of it.
            QImage layer;
            // An alpha of 1, or above it from an overshoot, needs no layer and is drawn straight
            // onto the canvas.
            if (alpha < 1) {
                layer = QImage(width_, height_, QImage::Format_ARGB32_Premultiplied);
                layer.fill(Qt::transparent);
            }
            {
                // The block ends this painter before the layer is drawn onto the canvas.
                QPainter painter(alpha < 1 ? &layer : &canvas);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                renderer.render(&painter, target);
            }
            if (alpha < 1) {
                QPainter painter(&canvas);
                painter.setOpacity(alpha);
                painter.drawImage(0, 0, layer);
            }
        }
        return canvas;
    }

    // Wraps a part's art in a group that moves it, and returns the finished document for this
    // frame.
    QString svg(const Part& p, int frame) const {
        Element root;
        root.name = "svg";
        root.file = p.source->file;
        root.line = p.source->line;
        root.attributes.emplace_back("viewBox", QString("%1 %2 %3 %4")
                                                    .arg(Value::format(box_.x), Value::format(box_.y),
                                                         Value::format(box_.width), Value::format(box_.height)));
        // SVG applies the transform from right to left: scale, then rotate, then translate, about
        // 0,0. With scale 2, rotation 90 and x 5, the point (10, 0) goes to (20, 0), then (0, 20),
        // then (5, 20). So x and y are neither scaled nor turned.
        Element g;
        g.name = "g";
        g.file = root.file;
        g.line = root.line;
        g.attributes.emplace_back(
            "transform",
            QString("translate(%1 %2) rotate(%3) scale(%4 %5)")
                .arg(Value::format(p.motion[X].at(frame)), Value::format(p.motion[Y].at(frame)),
                     Value::format(p.motion[Rotation].at(frame)), Value::format(p.motion[ScaleX].at(frame)),
                     Value::format(p.motion[ScaleY].at(frame))));
        if (p.rig)
            g.children.push_back(p.rig->draw(p.poseAt(frame)));
        else
            g.children = p.art;
        root.children.push_back(std::move(g));
        return drawings_.finished(std::move(root)).svg;
    }

    AnimationFile::Frame crop(const QImage& canvas, int frame) const {
        // The bounds start inside out so that the first painted pixel sets all four; `right` stays
        // at -1 when nothing is painted.
        int left = width_, top = height_, right = -1, bottom = -1;
        for (int y = 0; y < height_; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = 0; x < width_; ++x) {
                // Even the faintest pixel counts as paint, so soft edges are not cut off.
                if (!qAlpha(row[x])) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (right < 0) {
            // The game refuses a frame without pixels; a figure that has faded out keeps one clear one.
            QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
            clear.fill(Qt::transparent);
            return {clear, 0, 0};
        }
        // Paint on the outermost pixels may have been cut off by the box, so a clear border of at
        // least one pixel is required on each side.
        if (left == 0 || top == 0 || right == width_ - 1 || bottom == height_ - 1)
            fail(action_, QString("frame %1 paints to the edge of the set's box (%2): make the box larger")
                              .arg(frame)
                              .arg(set_.attribute("box", kDefaultBox)));
        // With the default box at density 1 the origin is at (300, 460); paint starting at (250,
        // 200) gives ox 50 and oy 260. Paint that lies wholly to the right of the origin or below
        // it gives negative values.
        return {canvas.copy(left, top, right - left + 1, bottom - top + 1), originX_ - left, originY_ - top};
    }

    Drawings& drawings_;
    // Both elements are held by reference, as are the parts' sources, so the caller must keep the
    // expanded tree alive while painting.
    const Element& set_;
    const Element& action_;
    Box box_;
    double density_ = 1;
    int frames_ = 0;
    std::vector<Part> parts_;
    // In pixels, and set by paint(); they are still 0 while the constructor runs.
    int width_ = 0, height_ = 0, originX_ = 0, originY_ = 0;
};

// list and bake both expand through here with an empty scope, so that the indexes found by one fit
// the other.
std::vector<Element> sets(ArtFiles& files, const QString& file) {
    const Element& root = files.xml(file);
    if (root.name != "animations") fail(root, "this file holds an <animations>");
    return Expander::expand(root.children, Scope());
}

}  // namespace

const QStringList& Animations::labels() { return kLabels; }

bool Animations::bare(const QString& label) { return kBare.contains(label); }

// Checks structure, names and labels only. Mistakes in boxes, frame counts, parts or keys come to
// light when the action is baked.
std::vector<Animations::Output> Animations::list(const QString& file) {
    std::vector<Output> out;
    std::set<QString> paths;
    std::vector<Element> all = sets(files_, file);
    for (size_t i = 0; i < all.size(); ++i) {
        const Element& set = all[i];
        if (set.name != "set") fail(set, "an <animations> holds <set>s");
        allowOnly(set, kSetKeys);
        QString name = set.attribute("name", ""), folder = set.attribute("folder", "");
        checkPlace(set, name, folder);
        for (size_t j = 0; j < set.children.size(); ++j) {
            const Element& action = set.children[j];
            if (action.name != "action") fail(action, "a <set> holds <action>s");
            allowOnly(action, kActionKeys);
            QString label = action.attribute("label", "");
            if (!kLabels.contains(label))
                fail(action, QString("label=\"%1\" is not one of %2").arg(label, kLabels.join(", ")));
            QString path = outputPath(folder, name, label);
            // Paths must be unique in the whole file, not just in a set. Two sets of one name in
            // different folders still clash on skillFt3, whose path leaves the folder out.
            if (!paths.insert(path).second) fail(action, QString("a second action for %1").arg(path));
            // i and j count the expanded elements, not those written in the file.
            out.push_back({path, file, name, label, i, j});
        }
    }
    return out;
}

QByteArray Animations::bake(const Output& output) {
    std::vector<Element> all = sets(files_, output.file);
    if (output.setIndex >= all.size() || output.actionIndex >= all[output.setIndex].children.size())
        throw BakeError(output.file, 0, QString("no action %1 of set %2").arg(output.label, output.set));
    const Element& set = all[output.setIndex];
    const Element& action = set.children[output.actionIndex];
    // The painter refers into `all`, which lives until this call has returned.
    return AnimationFile::write(ActionPainter(drawings_, set, action).paint(), action.file, action.line);
}
