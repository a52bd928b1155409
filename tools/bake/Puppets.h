#pragma once

#include <QString>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ArtFiles.h"
#include "Element.h"
#include "Expression.h"

/// How one joint of a rig stands: turned by `rotate` degrees clockwise about its pivot, and moved by `x`, `y` in
/// its parent's coordinates. A joint a pose leaves out stands as it was cut.
struct Joint {
    double rotate = 0, x = 0, y = 0;
    bool operator==(const Joint&) const = default;
};

/// A key pose: joint values by piece name. Poses in between are joint values too, so a movement is a row of these.
using Pose = std::map<QString, Joint>;

/// One rig worked out for one variant: its tree of pieces with their art, and its poses. Drawing it in any pose
/// gives the same nesting of groups, so frames of a movement differ only in their transforms.
class Rig {
public:
    struct Piece {
        QString name;
        double pivotX = 0, pivotY = 0;
        bool behind = false;          // drawn before its parent's own art, not after it
        std::vector<Element> art;     // SVG content, in the rig's coordinates
        std::vector<Piece> children;  // in drawing order
        QString file;
        int line = 0;
    };

    /// The named pose, with the joints of the pose it starts `from` folded in. `file:line` is who asked.
    Pose pose(const QString& name, const QString& file, int line) const;
    /// The pieces as nested `<g>`s, each turned and moved as `pose` says; the rig's origin stays at 0, 0.
    Element draw(const Pose& pose) const;
    /// Whether any variant of the rig has a piece of that name.
    bool knows(const QString& piece) const { return known_.count(piece) > 0; }

private:
    friend class Puppets;
    struct Source {
        QString from;
        Pose joints;
        QString file;
        int line = 0;
    };
    void drawPiece(const Piece& piece, const Pose& pose, std::vector<Element>& out) const;

    Piece root_;
    std::map<QString, Source> poses_;
    std::set<QString> known_;
};

/// The rigs of `puppets/`: `puppets/NAME.xml` holds one `<rig>`. A piece's art is a drawing (`src`, with the
/// drawing's parameters) or an `<svg>` written inside it, either one in the rig's coordinates.
class Puppets {
public:
    using Arguments = std::vector<std::pair<QString, QString>>;
    /// Loads a drawing's content as Drawings does, so that pieces take parameters, includes and the palette.
    using Loader = std::function<Element(const QString& src, const Arguments&, const QString& file, int line)>;
    /// Binds a source's `<param>`s to `arguments`, rejecting one it does not declare.
    using Binder = std::function<Scope(const Element& source, const Arguments&, const QString& what,
                                       const QString& file, int line)>;

    Puppets(ArtFiles& files, Loader load, Binder bind)
        : files_(files), load_(std::move(load)), bind_(std::move(bind)) {}

    /// Rig `name` with the variant `arguments` for its `<param>`s.
    Rig rig(const QString& name, const Arguments& arguments, const QString& file, int line);
    /// A `<puppet rig="…" pose="…" x y scale flip …variant…/>` as the `<g>` that stands in its place.
    Element expand(const Element& puppet);

private:
    Rig::Piece piece(const Element& e, std::set<QString>& seen);
    void readPose(const Element& e, const std::set<QString>& known, Rig& rig);

    ArtFiles& files_;
    Loader load_;
    Binder bind_;
};
