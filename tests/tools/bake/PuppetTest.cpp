/*
 * Checks how a rig of nested pieces, put into a pose, turns into svg groups. The first test loads
 * a scene through drawn() and compares the text of whole groups, before anything is painted. The
 * second runs a full bake over small broken rigs and scenes and expects the one error that names
 * the file and line at fault.
 */
#include <gtest/gtest.h>

#include "ArtTree.h"
#include "Drawings.h"

namespace {

// A stick man: a trunk drawn inline, an arm from a drawing at the shoulder, a hand on the arm, and a cape
// behind the trunk that only the caped variant wears.
const char* kRig = R"~(<rig>
  <param name="cape" default="false"/>
  <param name="sleeve" default="#2f8570"/>
  <piece name="trunk" pivot="0 -20">
    <svg><rect x="-4" y="-30" width="8" height="30" fill="#c8492f"/></svg>
    <piece name="cape" if="{cape}" behind="true" pivot="0 -30"><svg><path d="M0-30v30"/></svg></piece>
    <piece name="arm" pivot="0 -28" src="pieces/arm" fill="{sleeve}">
      <piece name="hand" pivot="0 -16" x="2"><svg><circle cy="-14" r="2"/></svg></piece>
    </piece>
  </piece>
  <pose name="lean"><joint piece="trunk" rotate="10"/><joint piece="cape" x="-1"/></pose>
  <pose name="wave" from="lean">
    <joint piece="arm" rotate="-90" y="-{1 + 1}"/>
    <joint piece="trunk" rotate="-5"/>
  </pose>
</rig>
)~";

// The rig passes its sleeve in as fill, so the default #000 shows up in neither expected text.
const char* kArm = R"~(<svg viewBox="-10 -40 20 40"><param name="fill" default="#000"/>
  <rect x="-1" y="-28" width="2" height="12" fill="{fill}"/></svg>)~";

Art drawn(ArtTree& tree, const QString& src) {
    ArtFiles files(tree.art());
    Drawings drawings(files);
    return drawings.fromFile(src, {}, "test", 1);
}

}  // namespace

// The pose nests a group a piece, turned about the pivot in the rig's coordinates and moved in its parent's; a
// pose it starts from gives the joints it does not set itself, and a piece behind comes before its parent's art.
TEST(Puppet, ExpandsToNestedGroupsWithThePoseTransforms) {
    ArtTree tree({{"puppets/man.xml", kRig},
                  {"drawings/pieces/arm.svg", kArm},
                  {"drawings/scene.svg", R"~(<svg viewBox="0 0 100 100">
                     <puppet rig="man" pose="wave" x="50" y="90" scale="2" cape="true" sleeve="#fff"/>
                     <puppet rig="man" pose="lean" x="20" y="90" flip="true"/></svg>)~"}});
    // The wave pose sets the trunk to -5 over lean's 10 but keeps lean's cape joint, hence
    // translate(-1 0). The arm's y of "-{1 + 1}" becomes -2, and the translate stands before the
    // rotate so that the turn happens first, about the pivot. The hand has no joint and gets a
    // bare group, with its own x="2" in a group inside.
    QString waving =
        R"~(<g transform="translate(50 90) scale(2)"><g transform="rotate(-5 0 -20)">)~"
        R"~(<g transform="translate(-1 0)"><path d="M0-30v30"/></g>)~"
        R"~(<rect x="-4" y="-30" width="8" height="30" fill="#c8492f"/>)~"
        R"~(<g transform="translate(0 -2) rotate(-90 0 -28)"><rect x="-1" y="-28" width="2" height="12" fill="#fff"/>)~"
        R"~(<g><g transform="translate(2 0)"><circle cy="-14" r="2"/></g></g></g></g></g>)~";
    // Flipping gives scale(-1 1). The cape is off by default here, and lean's joint for it is
    // passed over without an error, while the sleeve falls back to the rig's #2f8570.
    QString leaning = R"~(<g transform="translate(20 90) scale(-1 1)"><g transform="rotate(10 0 -20)">)~"
                      R"~(<rect x="-4" y="-30" width="8" height="30" fill="#c8492f"/>)~"
                      R"~(<g><rect x="-1" y="-28" width="2" height="12" fill="#2f8570"/>)~"
                      R"~(<g><g transform="translate(2 0)"><circle cy="-14" r="2"/></g></g></g></g></g>)~";
    QString svg = drawn(tree, "scene").svg;
    // A match of text, so the order of attributes and the lack of blanks between elements count;
    // what surrounds each puppet's group is left open.
    EXPECT_TRUE(svg.contains(waving)) << svg.toStdString();
    EXPECT_TRUE(svg.contains(leaning)) << svg.toStdString();
}

TEST(Puppet, MistakesNameTheirFileAndLine) {
    struct Case {
        const char* rig;
        const char* scene;
        const char* error;
    } cases[] = {
        {R"~(<rig>
<piece name="a" src="pieces/leg"/></rig>)~",
         R"~(<svg viewBox="0 0 9 9"><puppet rig="man"/></svg>)~", "puppets/man.xml:2: no drawing 'pieces/leg'"},
        {R"~(<rig><piece name="a"/>
<pose name="stand"><joint piece="b" rotate="4"/></pose></rig>)~",
         R"~(<svg viewBox="0 0 9 9"><puppet rig="man"/></svg>)~", "puppets/man.xml:2: the rig has no piece 'b'"},
        {R"~(<rig><piece name="a"/></rig>)~", R"~(<svg viewBox="0 0 9 9">
<puppet rig="man" pose="run"/></svg>)~",
         "drawings/scene.svg:2: the rig has no pose 'run'"},
        {R"~(<rig><piece name="a"/><pose name="stand"/></rig>)~", R"~(<svg viewBox="0 0 9 9">
<puppet rig="man" hat="red"/></svg>)~",
         "drawings/scene.svg:2: rig 'man' has no parameter 'hat'"},
        {R"~(<rig/>)~", R"~(<svg viewBox="0 0 9 9">
<puppet rig="woman"/></svg>)~",
         "drawings/scene.svg:2: no rig 'woman'"},
        {R"~(<rig>
<piece name="a" pivot="0"/></rig>)~",
         R"~(<svg viewBox="0 0 9 9"><puppet rig="man"/></svg>)~", "puppets/man.xml:2: pivot=\"0\" is not two numbers"},
    };
    for (const Case& c : cases) {
        ArtTree tree({{"puppets/man.xml", c.rig},
                      {"drawings/scene.svg", c.scene},
                      {"pictures/p.xml", R"~(<pictures><picture path="assets/p.png" src="scene"/></pictures>)~"}});
        Baker::Report report = tree.bake();
        // The whole list is compared, so a second error following from the first would fail the
        // case too.
        EXPECT_EQ(report.errors, QStringList({c.error})) << c.error;
    }
}
