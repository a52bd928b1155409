/*
 * Drives clips built from skin text through their timelines and checks frame numbers, visible
 * children, keyed numbers, masks, taps and text fields. A test writes a .clp file under the
 * fixture's folder, has the library create the symbol, then moves the clip either directly with
 * gotoAndStop or through frames(), which sends one frame tick per count. The file must be written
 * before create(), and the test that rewrites its file calls setRoot before creating again.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "platform/clip/Drawing.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace {

// A hero of 4 frames: a body on every frame, a flash on 2 and 3, an arm moving with its keys, and a badge (a
// group of its own) on 1 and 4 only.
std::string hero(const std::string& play) {
    // The play argument is pasted into the opening tag, so it must be empty or an attribute with
    // its leading space, such as ' play="loop"'. The disc's SVG is escaped because the art element
    // holds it as text, not as nested elements.
    return R"(<clip symbol="battle/hero" frames="4")" + play + R"(>
  <art id="0" x="0" y="0" width="40" height="40">)" +
           ClipFixture::escaped(ClipFixture::disc()) + R"(</art>
  <drawing name="body" art="0"/>
  <rect name="flash" width="10" height="10" fill="#c8492f" opacity="0" on="2-3"/>
  <drawing name="arm" art="0" y="7">
    <key frame="1" x="0" alpha="1"/>
    <key frame="3" ease="in" x="100"/>
    <key frame="4" alpha="0"/>
  </drawing>
  <clip name="badge" on="1,4">
    <rect name="seal" x="2" width="4" height="4" fill="#d9b45f" opacity="1"/>
    <text name="label" x="4" y="8" width="120" height="30" text="勇" font="title" size="28" color="#f3ead0" bold="true" align="center" valign="middle" leading="2" outline="#0e1e20" wrap="true" input="true" maxChars="6"/>
  </clip>
</clip>
)";
}

// Lists the children on display at the current frame, lowest first; parts that are off their
// frames are missing from it.
std::vector<std::string> childNames(const Clip& clip) {
    std::vector<std::string> names;
    for (const auto& child : clip.children()) names.push_back(child->name());
    return names;
}

}  // namespace

class ClipTimeline : public ClipFixture {};

TEST_F(ClipTimeline, AStillClipStandsOnFrameOneAndCostsNoFrameTicks) {
    write("skins/battle/hero.clp", hero(""));
    auto clip = Library::current().create("battle/hero");
    EXPECT_EQ(clip->symbol(), "battle/hero");
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    // A clip that stands still holds no ENTER_FRAME listener, so the ticks sent next pass it by.
    EXPECT_FALSE(clip->hasEventListener(Event::ENTER_FRAME));
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->gotoAndStop(9);
    EXPECT_EQ(clip->currentFrame(), 4) << "past the end is the last frame";
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    // Frame numbers are held at the lower end as well: neither a request for frame 0 nor a step
    // back from the first frame goes below 1.
    clip->gotoAndStop(0);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTimeline, ALoopingClipGoesRoundAndStopsWhenTold) {
    write("skins/battle/hero.clp", hero(R"( play="loop")"));
    auto clip = Library::current().create("battle/hero");
    EXPECT_TRUE(clip->isPlaying());
    // Three ticks go from frame 1 to 4; the next one wraps to 1.
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 4);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->stop();
    EXPECT_FALSE(clip->hasEventListener(Event::ENTER_FRAME));
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    // gotoAndPlay takes up frame 3 at once and sets the clip going again, so a single tick brings
    // it to 4.
    clip->gotoAndPlay(3);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(ClipTimeline, AClipPlayedOnceStopsOnItsLastFrameAndSaysSo) {
    write("skins/battle/hero.clp", hero(R"( play="once")"));
    auto clip = Library::current().create("battle/hero");
    struct Listener : Object {
        void done() { ++completed; }
        int completed = 0;
    };
    auto listener = make<Listener>();
    clip->on(Event::COMPLETE, listener.get(), &Listener::done);
    // Three ticks reach frame 4. The two beyond it show that the clip neither wraps round nor
    // reports COMPLETE twice.
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(listener->completed, 1);
    clip->play();
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 1) << "played again from its end, it starts over";
}

TEST_F(ClipTimeline, ChildrenShowOnlyOnTheirFramesInTheirOwnOrder) {
    write("skins/battle/hero.clp", hero(""));
    auto clip = Library::current().create("battle/hero");
    // One row per frame, indexed by frame - 1. The flash sits between body and arm, so its return
    // must insert it at its place in the skin, not on top.
    const std::vector<std::vector<std::string>> shown = {
        {"body", "arm", "badge"}, {"body", "flash", "arm"}, {"body", "flash", "arm"}, {"body", "arm", "badge"}};
    for (int frame = 1; frame <= 4; ++frame) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(childNames(*clip), shown[frame - 1]) << "frame " << frame;
    }
}

TEST_F(ClipTimeline, KeysMoveTheirNumbersWithTheirEaseAndLeaveTheRestToCode) {
    write("skins/battle/hero.clp", hero(""));
    auto clip = Library::current().create("battle/hero");
    auto arm = clip->part<Drawing>("arm");
    // No key sets y or scale, so these values must outlive the frame changes below, even though
    // the skin itself gave the arm y=7.
    arm->setY(50);
    arm->setScale(2);
    clip->gotoAndStop(2);
    // Frame 2 is half way between the x keys on 1 and 3, and 'in' squares that: 0.5 * 0.5 * 100 =
    // 25. The key on 3 gives no alpha, so alpha runs from frame 1 to 4, and frame 2 is a third of
    // the way from 1 down to 0.
    EXPECT_DOUBLE_EQ(arm->x(), 25) << "half way to a key reached 'in' is a quarter of the way";
    EXPECT_DOUBLE_EQ(arm->alpha(), 1 - 1.0 / 3) << "each number moves between the keys that set it";
    EXPECT_EQ(arm->y(), 50);
    EXPECT_EQ(arm->scaleX(), 2);
    clip->gotoAndStop(4);
    EXPECT_EQ(arm->x(), 100) << "after its last key a number holds";
    EXPECT_EQ(arm->alpha(), 0);
}

TEST_F(ClipTimeline, EachEaseReachesItsKeyItsOwnWay) {
    // Each number is x on frame 2, half way from 0 to 100. 'hold' stays at the old value until the
    // key's frame, and 'back' overshoots to 108.77 before it settles at 100 on frame 3.
    const std::pair<const char*, double> cases[] = {{"linear", 50}, {"in", 25},  {"out", 75},
                                                    {"inOut", 50},  {"hold", 0}, {"back", 108.77}};
    for (auto [ease, halfWay] : cases) {
        write(
            "skins/ease.clp",
            std::string(
                R"(<clip symbol="ease" frames="3"><rect name="r" width="1" height="1" fill="#000000" opacity="1"><key frame="1" x="0"/><key frame="3" ease=")") +
                ease + R"(" x="100"/></rect></clip>)");
        Library::current().setRoot(Library::current().root());  // read the file again
        auto clip = Library::current().create("ease");
        clip->gotoAndStop(2);
        EXPECT_NEAR(clip->part<DisplayObject>("r")->x(), halfWay, 0.01) << ease;
        clip->gotoAndStop(3);
        EXPECT_EQ(clip->part<DisplayObject>("r")->x(), 100) << ease;
    }
}

TEST_F(ClipTimeline, AChildThatLeavesAndReturnsIsTheSameObjectWithWhatCodeDidToIt) {
    write("skins/battle/hero.clp", hero(""));
    auto clip = Library::current().create("battle/hero");
    auto badge = clip->part<Clip>("badge");
    // The badge is changed in three ways before it leaves: an added child, a hidden part and a new
    // text. A badge rebuilt from the skin on its return would lose them.
    auto sticker = make<Sprite>();
    sticker->setName("sticker");
    badge->addChild(sticker);
    badge->part<DisplayObject>("seal")->setVisible(false);
    badge->part<TextField>("label")->setText("霸者");
    auto overlay = make<Sprite>();
    overlay->setName("overlay");
    clip->addChild(overlay);

    clip->gotoAndStop(2);
    // Off its frames the badge is out of the display tree and has no parent, yet the clip must
    // keep hold of it for part() to find.
    EXPECT_EQ(badge->parent(), nullptr);
    EXPECT_EQ(clip->part<Clip>("badge"), badge) << "a part off its frames is still found";
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"body", "flash", "arm", "overlay"}));

    clip->gotoAndStop(4);
    EXPECT_EQ(clip->part<Clip>("badge"), badge);
    EXPECT_EQ(badge->part<Sprite>("sticker"), sticker);
    EXPECT_FALSE(badge->part<DisplayObject>("seal")->visible()) << "visibility set by code is kept";
    EXPECT_EQ(badge->part<TextField>("label")->text(), "霸者");
    // A plain addChild on return would put the badge above the overlay; it has to go in below what
    // code added.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"body", "arm", "badge", "overlay"}))
        << "the part is back in its place, under what code added";
}

TEST_F(ClipTimeline, NamedChildrenAreFoundByNameAndKindOrTheSkinSaysWhatItLacks) {
    write("skins/battle/hero.clp", hero(""));
    auto clip = Library::current().create("battle/hero");
    EXPECT_EQ(clip->part<Sprite>("seal")->parent(), clip->part<Clip>("badge").get()) << "found a level down";
    // findPart answers an unknown name or a wrong kind with an empty reference, which suits parts
    // a skin may leave out; part() throws in both cases.
    EXPECT_FALSE(clip->findPart<Sprite>("nothing"));
    EXPECT_FALSE(clip->findPart<Clip>("body")) << "a drawing is not a clip";
    // Caught by hand because the wording is checked too: it must name both the symbol and the
    // part.
    try {
        clip->part<Drawing>("nothing");
        ADD_FAILURE() << "no throw";
    } catch (const MissingError& e) {
        EXPECT_STREQ(e.what(), "the skin 'battle/hero' has no part 'nothing'");
    }
    EXPECT_THROW(clip->part<Clip>("body"), MissingError);
}

TEST_F(ClipTimeline, AMaskMasksTheClipThatHoldsIt) {
    write("skins/window.clp", R"(<clip symbol="window">
  <rect name="view" width="100" height="100" fill="#1b5d78" opacity="1"/>
  <rect name="hole" x="10" y="10" width="20" height="30" fill="#000000" opacity="1" mask="true"/>
</clip>)");
    auto clip = Library::current().create("window");
    auto hole = clip->part<Sprite>("hole");
    // The mask attribute makes the rect the mask of its parent clip, and the 100 × 100 view is
    // then cut to the hole's 20 × 30 at (10, 10).
    EXPECT_EQ(clip->mask(), hole);
    EXPECT_TRUE(hole->isMask());
    EXPECT_EQ(clip->visibleBounds(), (Rect{10, 10, 20, 30}));
}

TEST_F(ClipTimeline, ATapOnAnUnnamedChildCountsForTheNamedOneAroundIt) {
    write("skins/kit/button.clp", R"(<clip symbol="kit/button">
  <clip name="okBtn">
    <rect width="64" height="64" fill="#000000" opacity="0"/>
    <clip><rect x="64" width="64" height="64" fill="#2f8570" opacity="1"/></clip>
    <rect name="badge" x="40" width="10" height="10" fill="#c8492f" opacity="1"/>
  </clip>
</clip>)");
    auto stage = make<Stage>();
    auto clip = stage->addChild(Library::current().create("kit/button"));
    // The first rect spans x 0 to 64 and takes the tap at 10 although its opacity is 0. It has no
    // name, so the hit is handed up to okBtn.
    EXPECT_EQ(stage->hitTarget({10, 30}), clip->part<Clip>("okBtn").get()) << "a clear fill takes taps too";
    // x = 100 falls in the second rect, from 64 to 128; both it and the group around it are
    // unnamed, so the hit climbs two levels.
    EXPECT_EQ(stage->hitTarget({100, 30}), clip->part<Clip>("okBtn").get()) << "through an unnamed group";
    // The badge has a name of its own, so the hit stays with it.
    EXPECT_EQ(stage->hitTarget({45, 5}), clip->part<Sprite>("badge").get());
}

TEST_F(ClipTimeline, SkinTextIsAFieldWithEveryAttributeOfTheSkin) {
    write("skins/battle/hero.clp", hero(""));
    auto label = Library::current().create("battle/hero")->part<TextField>("label");
    EXPECT_EQ(label->text(), "勇");
    EXPECT_EQ(label->x(), 4);
    EXPECT_EQ(label->width(), 120);
    EXPECT_EQ(label->height(), 30);
    const TextFormat& f = label->defaultTextFormat();
    EXPECT_EQ(f.font, "title");
    EXPECT_EQ(f.size, 28);
    // Skin colours written as #rrggbb come back as plain 0xRRGGBB numbers with no alpha byte.
    EXPECT_EQ(f.color, 0xf3ead0u);
    EXPECT_EQ(f.bold, true);
    EXPECT_EQ(f.align, TextFormat::Align::Center);
    EXPECT_EQ(f.leading, 2);
    EXPECT_EQ(label->valign(), TextField::VAlign::Middle);
    EXPECT_EQ(label->outline(), 0x0e1e20u);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->type(), TextField::Type::Input);
    EXPECT_EQ(label->maxChars(), 6);
}
