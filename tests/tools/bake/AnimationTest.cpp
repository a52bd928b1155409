#include <QDataStream>
#include <QImage>

#include <gtest/gtest.h>

#include "ArtTree.h"

namespace {

struct Record {
    int width, height, ox, oy, x, y;
};

/// An action's file as the game reads it.
struct Read {
    int format = 0, offX = 0, offY = 0;
    std::vector<Record> frames;
    qint32 atlasLength = 0;
    QByteArray atlas;
    int rest = 0;  // bytes past the atlas
};

Read read(const QByteArray& bytes) {
    Read r;
    QDataStream s(bytes);
    s.setByteOrder(QDataStream::BigEndian);
    qint16 format, offX, offY, count;
    s >> format >> offX >> offY >> count;
    r.format = format, r.offX = offX, r.offY = offY;
    for (int i = 0; i < count; ++i) {
        qint16 v[6];
        for (qint16& n : v) s >> n;
        r.frames.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    s >> r.atlasLength;
    int start = 8 + 12 * count + 4;
    r.atlas = bytes.mid(start, r.atlasLength);
    r.rest = int(bytes.size()) - start - r.atlasLength;
    return r;
}

// A 20 x 10 block whose top-left corner stands at (-10, -30) from the origin, moved 4 right by frame 2, back
// by frame 3, and faded out on frame 4.
const char* kBlocks = R"~(<animations>
  <set name="5001" folder="monster" box="-40 -60 80 80">
    <action label="breath" frames="4">
      <drawing><svg><rect x="-10" y="-30" width="20" height="10" fill="#c8492f"/></svg>
        <key frame="1" x="0" alpha="1"/><key frame="2" x="4"/><key frame="3" x="0" alpha="1"/><key frame="4" alpha="0"/>
      </drawing>
    </action>
    <action label="skillFt3" frames="2">
      <drawing><svg><rect width="4" height="4"/></svg></drawing>
    </action>
  </set>
  <set name="7001" density="0.5" box="-40 -60 80 80">
    <action label="breath" frames="1">
      <drawing><svg><rect x="-10" y="-30" width="20" height="10" fill="#2f8570"/></svg></drawing>
    </action>
  </set>
</animations>)~";

}  // namespace

// The file holds a record a frame whose rectangle lies inside the decoded atlas and holds that frame's paint, with
// the origin placed so that the game draws it where the source put it; alike frames share a rectangle.
TEST(Animation, WritesTheFramesAsRecordsOverOneAtlas) {
    ArtTree tree({{"animations/blocks.xml", kBlocks}});
    Baker::Report report = tree.bake();
    ASSERT_TRUE(report.ok()) << report.errors.join("\n").toStdString();
    // The folder is left out for the skill actions that the battle asks for when they first play.
    EXPECT_EQ(report.written,
              QStringList({"ftData/5001/skillFt3.dat", "ftData/7001/breath.dat", "ftData/monster/5001/breath.dat"}));

    Read file = read(tree.output("ftData/monster/5001/breath.dat"));
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.offX, 0);
    EXPECT_EQ(file.offY, 0);
    ASSERT_EQ(file.frames.size(), 4u);
    EXPECT_EQ(file.rest, 0);
    QImage atlas = QImage::fromData(file.atlas, "PNG");
    ASSERT_FALSE(atlas.isNull());

    const Record& first = file.frames[0];
    EXPECT_EQ(first.width, 20);
    EXPECT_EQ(first.height, 10);
    EXPECT_EQ(first.ox, 10);  // the frame's corner lies at (-ox, -oy): (-10, -30)
    EXPECT_EQ(first.oy, 30);
    EXPECT_EQ(file.frames[1].ox, 6);  // moved 4 to the right
    EXPECT_EQ(file.frames[1].oy, 30);
    EXPECT_EQ(file.frames[2].x, first.x);  // the same picture as frame 1
    EXPECT_EQ(file.frames[2].y, first.y);
    EXPECT_EQ(file.frames[3].width, 1);  // faded out: one clear pixel, never an empty frame
    EXPECT_EQ(file.frames[3].height, 1);
    for (const Record& r : file.frames) {
        EXPECT_TRUE(atlas.rect().contains(QRect(r.x, r.y, r.width, r.height)));
        QColor centre = atlas.pixelColor(r.x + r.width / 2, r.y + r.height / 2);
        EXPECT_EQ(centre.alpha(), r.width == 1 ? 0 : 255);
        if (r.width > 1) {
            EXPECT_EQ(centre.name(), "#c8492f");
        }
    }

    // At half density the same block is half as many pixels, and its origin half as far.
    Read effect = read(tree.output("ftData/7001/breath.dat"));
    ASSERT_EQ(effect.frames.size(), 1u);
    EXPECT_EQ(effect.frames[0].width, 10);
    EXPECT_EQ(effect.frames[0].height, 5);
    EXPECT_EQ(effect.frames[0].ox, 5);
    EXPECT_EQ(effect.frames[0].oy, 15);
}

// A puppet moves from the pose of one key to the next, joint by joint and eased; joints in a key add to its pose.
TEST(Animation, TurnsAPuppetBetweenItsKeyPoses) {
    ArtTree tree({
        {"puppets/bar.xml", R"~(<rig>
           <piece name="bar"><svg><rect x="0" y="-2" width="40" height="4"/></svg></piece>
           <pose name="stand"/>
           <pose name="up"><joint piece="bar" rotate="-90"/></pose>
         </rig>)~"},
        {"animations/bar.xml", R"~(<animations><set name="bar" box="-60 -60 120 120">
           <action label="breath" frames="4">
             <puppet rig="bar">
               <key frame="1" pose="stand"/><key frame="3" pose="up"/><key frame="4" pose="up"><joint piece="bar" rotate="90"/></key>
             </puppet>
           </action></set></animations>)~"},
    });
    ASSERT_TRUE(tree.bake().ok());
    Read file = read(tree.output("ftData/bar/breath.dat"));
    ASSERT_EQ(file.frames.size(), 4u);
    auto size = [&](int i) { return QSize(file.frames[i].width, file.frames[i].height); };
    EXPECT_EQ(size(0), QSize(40, 4));
    EXPECT_NEAR(size(1).width(), size(1).height(), 2);  // halfway: turned 45 degrees
    EXPECT_EQ(size(2), QSize(4, 40));
    EXPECT_EQ(file.frames[2].oy, 40);  // pointing up from the origin
    EXPECT_EQ(size(3), QSize(40, 4));  // turned back by the key's own joint
}

TEST(Animation, ReportsMistakesAtTheirLine) {
    struct Case {
        const char* action;  // inside <set name="a" box="-50 -50 100 100"> on line 2
        const char* error;
    };
    const Case cases[] = {
        {R"(<action label="walk" frames="2"/>)", "animations/a.xml:3: label=\"walk\" is not one of breath"},
        {R"(<action label="commonFt" frames="9" hit="9"/>)", "animations/a.xml:3: hit=\"9\" is not a whole number"},
        {R"(<action label="breath" frames="2">
              <drawing><svg><rect width="4" height="4"/></svg><key frame="4" x="1"/></drawing></action>)",
         "animations/a.xml:4: frame=\"4\" is not a whole number from 1 to 3"},
        {R"(<action label="breath" frames="1">
              <drawing><svg><rect x="-52" width="10" height="4"/></svg></drawing></action>)",
         "animations/a.xml:3: frame 1 paints to the edge of the set's box"},
        {R"(<action label="breath" frames="1"><puppet rig="bar" pose="wave"/></action>)",
         "animations/a.xml:3: the rig has no pose 'wave'"},
        {R"(<action label="breath" frames="2"><puppet rig="bar">
              <key frame="2"><joint piece="tail" rotate="4"/></key></puppet></action>)",
         "animations/a.xml:4: the rig has no piece 'tail'"},
        {R"(<action label="breath" frames="1"><drawing src="none"/></action>)",
         "animations/a.xml:3: no drawing 'none'"},
        {R"(<action label="breath" frames="1"/><action label="breath" frames="2"/>)",
         "animations/a.xml:3: a second action for ftData/a/breath.dat"},
    };
    for (const Case& c : cases) {
        ArtTree tree({{"puppets/bar.xml", R"~(<rig><piece name="bar"><svg><rect width="4" height="4"/></svg></piece>
                         <pose name="stand"/></rig>)~"}});
        tree.write("animations/a.xml", QByteArray("<animations>\n<set name=\"a\" box=\"-50 -50 100 100\">\n") +
                                           c.action + "</set></animations>");
        Baker::Report report = tree.bake();
        ASSERT_EQ(report.errors.size(), 1) << c.error << "\n" << report.errors.join("\n").toStdString();
        EXPECT_TRUE(report.errors[0].startsWith(c.error)) << report.errors[0].toStdString();
        EXPECT_TRUE(tree.outputs().isEmpty()) << c.error;
    }
}

// The same sources give the same bytes; an unchanged animation is not painted again, and a changed rig paints
// again only the actions that wear it.
TEST(Animation, BakesAlikeAndOnlyWhatChanged) {
    auto make = [] {
        return ArtTree({{"animations/blocks.xml", kBlocks},
                        {"puppets/bar.xml", R"~(<rig><piece name="bar"><svg><rect width="8" height="4"/></svg></piece>
                           <pose name="stand"/></rig>)~"},
                        {"animations/bar.xml", R"~(<animations><set name="bar" box="-20 -20 40 40">
                           <action label="breath" frames="2"><puppet rig="bar"/></action></set></animations>)~"}});
    };
    ArtTree tree = make(), other = make();
    Baker::Report first = tree.bake();
    ASSERT_TRUE(first.ok()) << first.errors.join("\n").toStdString();
    ASSERT_TRUE(other.bake().ok());
    for (const QString& path : first.written) EXPECT_EQ(tree.output(path), other.output(path)) << path.toStdString();

    EXPECT_TRUE(tree.bake().written.isEmpty());
    tree.write("puppets/bar.xml", R"~(<rig><piece name="bar"><svg><rect width="9" height="4"/></svg></piece>
                                      <pose name="stand"/></rig>)~");
    EXPECT_EQ(tree.bake().written, QStringList({"ftData/bar/breath.dat"}));
}
