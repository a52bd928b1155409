/*
 * Turns a puppet element into nested SVG groups that can stand in a drawing. Puppets::expand has
 * the rig file read, its parameters bound and its content expanded into a tree of pieces and a
 * table of poses. Rig::pose then folds the wanted pose with those it starts from, and Rig::draw
 * walks the tree with the result. Joints are checked against the names in the unexpanded source,
 * so a pose can turn a piece that this variant lacks, and the walk passes over it.
 */
#include "Puppets.h"

#include <QRegularExpression>
#include <functional>

#include "BakeError.h"
#include "Expander.h"

namespace {

// The attributes a piece keeps for itself; the rest set its drawing's parameters.
const QStringList kPieceKeys = {"name", "src", "pivot", "behind", "x", "y"};
const QStringList kPuppetKeys = {"rig", "pose", "x", "y", "scale", "flip"};
constexpr int kLongestChain = 16;

// An absent attribute takes the fallback; one that is present, even if empty, goes to the parser.
double number(const Element& e, const QString& key, double fallback) {
    const QString* v = e.attribute(key);
    if (!v) return fallback;
    double n;
    if (!Value::parseNumber(v->trimmed(), &n))
        throw BakeError(e.file, e.line, QString("%1=\"%2\" is not a number").arg(key, *v));
    return n;
}

bool flag(const Element& e, const QString& key) {
    QString v = e.attribute(key, "false");
    if (v != "true" && v != "false")
        throw BakeError(e.file, e.line, QString("%1=\"%2\" is not true or false").arg(key, v));
    return v == "true";
}

/// Every piece name the rig's source writes, whichever variant keeps it: a pose may turn a piece that only some
/// variants have, but not one that no variant has.
void pieceNames(const Element& e, std::set<QString>& out) {
    for (const Element& child : e.children) {
        if (child.name == "piece") out.insert(child.attribute("name", ""));
        if (child.name == "piece" || child.name == "repeat") pieceNames(child, out);
    }
}

Element group(const QString& file, int line, const QString& transform) {
    Element g;
    g.name = "g";
    g.file = file;
    g.line = line;
    if (!transform.isEmpty()) g.attributes.emplace_back("transform", transform);
    return g;
}

}  // namespace

// Follows the 'from' links from the named pose back to one without, then applies them in reverse.
// A joint replaces the inherited one whole: if the base has rotate 30 and x 5 for an arm, and the
// pose writes just rotate 10, the arm ends with x 0.
Pose Rig::pose(const QString& name, const QString& file, int line) const {
    Pose joints;
    std::vector<const Source*> chain;
    QString next = name;
    while (!next.isEmpty()) {
        auto it = poses_.find(next);
        if (it == poses_.end()) {
            // The first name comes from the asker, a later one from the 'from' of the pose before
            // it, so the error points at whichever wrote it.
            const QString& whoFile = chain.empty() ? file : chain.back()->file;
            int whoLine = chain.empty() ? line : chain.back()->line;
            throw BakeError(whoFile, whoLine, QString("the rig has no pose '%1'").arg(next));
        }
        // A loop would never reach an empty 'from'; the limit ends it. Sixteen poses in a row
        // pass, a seventeenth throws.
        if (chain.size() >= kLongestChain)
            throw BakeError(it->second.file, it->second.line, QString("poses start from each other: %1").arg(name));
        chain.push_back(&it->second);
        next = it->second.from;
    }
    // The pose it starts from first, so that the pose's own joints win.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& [piece, joint] : (*it)->joints) joints[piece] = joint;
    return joints;
}

Element Rig::draw(const Pose& pose) const {
    Element root = group(root_.file, root_.line, {});
    for (const Piece& child : root_.children) drawPiece(child, pose, root.children);
    return root;
}

// SVG applies the rightmost transform first, so the piece turns about its unmoved pivot and is
// then shifted along its parent's axes. With pivot 10 20, rotate 30 and x 5 this gives translate(5
// 0) rotate(30 10 20); the other order would turn the shift too.
void Rig::drawPiece(const Piece& piece, const Pose& pose, std::vector<Element>& out) const {
    QString transform;
    auto found = pose.find(piece.name);
    if (found != pose.end()) {
        const Joint& j = found->second;
        if (j.x != 0 || j.y != 0) transform = QString("translate(%1 %2)").arg(Value::format(j.x), Value::format(j.y));
        if (j.rotate != 0) {
            if (!transform.isEmpty()) transform += " ";
            transform += QString("rotate(%1 %2 %3)")
                             .arg(Value::format(j.rotate), Value::format(piece.pivotX), Value::format(piece.pivotY));
        }
    }
    // Made even when there is no transform, since the nesting must not depend on the pose.
    Element g = group(piece.file, piece.line, transform);
    // Later siblings paint over earlier ones, so the order is: children marked behind, the piece's
    // own art, the other children.
    for (const Piece& child : piece.children)
        if (child.behind) drawPiece(child, pose, g.children);
    for (const Element& art : piece.art) g.children.push_back(art);
    for (const Piece& child : piece.children)
        if (!child.behind) drawPiece(child, pose, g.children);
    out.push_back(std::move(g));
}

Rig Puppets::rig(const QString& name, const Arguments& arguments, const QString& file, int line) {
    QString path = "puppets/" + name + ".xml";
    if (name.isEmpty() || !files_.exists(path)) throw BakeError(file, line, QString("no rig '%1'").arg(name));
    const Element& source = files_.xml(path, file, line);
    if (source.name != "rig") throw BakeError(source.file, source.line, "a rig file holds a <rig>");
    Scope scope = bind_(source, arguments, QString("rig '%1'").arg(name), file, line);

    std::set<QString> known;
    pieceNames(source, known);
    Rig rig;
    rig.root_.file = source.file;
    rig.root_.line = source.line;
    std::set<QString> seen;
    for (const Element& e : Expander::expand(source.children, scope)) {
        if (e.name == "piece")
            rig.root_.children.push_back(piece(e, seen));
        else if (e.name == "pose")
            readPose(e, known, rig);
        else
            throw BakeError(e.file, e.line, "a <rig> holds <param>s, <piece>s and <pose>s");
    }
    rig.known_ = std::move(known);
    return rig;
}

Rig::Piece Puppets::piece(const Element& e, std::set<QString>& seen) {
    Rig::Piece p;
    p.name = e.attribute("name", "");
    p.file = e.file;
    p.line = e.line;
    if (p.name.isEmpty()) throw BakeError(e.file, e.line, "a <piece> needs a 'name'");
    // The set spans the whole tree, not just siblings, because a pose finds a piece by its name
    // alone.
    if (!seen.insert(p.name).second) throw BakeError(e.file, e.line, QString("a second piece '%1'").arg(p.name));
    // Spaces and commas both separate, so '12, 40' gives two parts; the count is checked before
    // either part is read.
    QStringList pivot = e.attribute("pivot", "0 0").trimmed().split(QRegularExpression("[\\s,]+"));
    if (pivot.size() != 2 || !Value::parseNumber(pivot[0], &p.pivotX) || !Value::parseNumber(pivot[1], &p.pivotY))
        throw BakeError(e.file, e.line, QString("pivot=\"%1\" is not two numbers").arg(e.attribute("pivot", "")));
    p.behind = flag(e, "behind");

    std::vector<const Element*> svgs = e.childrenNamed("svg");
    QString src = e.attribute("src", "");
    if (!src.isEmpty() && !svgs.empty()) throw BakeError(e.file, e.line, "a piece has a 'src' or an <svg>, not both");
    std::vector<Element> art;
    if (!src.isEmpty()) {
        Arguments parameters;
        for (const auto& a : e.attributes)
            if (!kPieceKeys.contains(a.first)) parameters.push_back(a);
        // The children alone are kept: the loaded root's own attributes, such as a view box,
        // neither place nor scale the art.
        art = load_(src, parameters, e.file, e.line).children;
    } else if (!svgs.empty()) {
        art = svgs[0]->children;
    }
    double x = number(e, "x", 0), y = number(e, "y", 0);
    // The extra group wraps the art alone, so x and y shift neither the pivot nor the child
    // pieces.
    if (x != 0 || y != 0) {
        Element moved = group(e.file, e.line, QString("translate(%1 %2)").arg(Value::format(x), Value::format(y)));
        moved.children = std::move(art);
        p.art.push_back(std::move(moved));
    } else {
        p.art = std::move(art);
    }

    for (const Element& child : e.children) {
        if (child.name == "piece")
            p.children.push_back(piece(child, seen));
        else if (child.name != "svg")
            throw BakeError(child.file, child.line, "a <piece> holds <piece>s and one <svg>");
    }
    return p;
}

void Puppets::readPose(const Element& e, const std::set<QString>& known, Rig& rig) {
    QString name = e.attribute("name", "");
    if (name.isEmpty()) throw BakeError(e.file, e.line, "a <pose> needs a 'name'");
    // 'from' stays a name until Rig::pose looks it up, so a pose can start from one written
    // further down.
    Rig::Source source{e.attribute("from", ""), {}, e.file, e.line};
    for (const Element& j : e.children) {
        if (j.name != "joint") throw BakeError(j.file, j.line, "a <pose> holds <joint>s");
        QString piece = j.attribute("piece", "");
        if (!known.count(piece)) throw BakeError(j.file, j.line, QString("the rig has no piece '%1'").arg(piece));
        for (const auto& a : j.attributes)
            if (a.first != "piece" && a.first != "rotate" && a.first != "x" && a.first != "y")
                throw BakeError(j.file, j.line, QString("a <joint> takes no '%1'").arg(a.first));
        // What the joint leaves out becomes 0; a second joint for the same piece replaces the
        // first.
        source.joints[piece] = {number(j, "rotate", 0), number(j, "x", 0), number(j, "y", 0)};
    }
    if (!rig.poses_.emplace(name, std::move(source)).second)
        throw BakeError(e.file, e.line, QString("a second pose '%1'").arg(name));
}

Element Puppets::expand(const Element& puppet) {
    Arguments variant;
    // What the puppet does not use itself goes to the rig as a parameter, which the binder rejects
    // if undeclared.
    for (const auto& a : puppet.attributes)
        if (!kPuppetKeys.contains(a.first)) variant.push_back(a);
    Rig r = rig(puppet.attribute("rig", ""), variant, puppet.file, puppet.line);
    Element drawn = r.draw(r.pose(puppet.attribute("pose", "stand"), puppet.file, puppet.line));
    double scale = number(puppet, "scale", 1);
    QString place =
        QString("translate(%1 %2)").arg(Value::format(number(puppet, "x", 0)), Value::format(number(puppet, "y", 0)));
    // The scale acts before the move, so a flip mirrors about the rig's own x of 0: x 100, scale 2
    // and flip take a rig point at 10 to 80.
    if (flag(puppet, "flip"))
        place += QString(" scale(%1 %2)").arg(Value::format(-scale), Value::format(scale));
    else if (scale != 1)
        place += QString(" scale(%1)").arg(Value::format(scale));
    drawn.attributes.emplace_back("transform", place);
    return drawn;
}
