/*
 * Feeds presses, moves, releases and cancels to a stage and checks which touch, mouse, roll and
 * click lines come out and in what order. Most gestures play on a panel with two buttons, and a
 * Probe reads from the events what the lines do not hold. The tests with a table run each case
 * through the same steps, so whatever a case changes must be undone or rebuilt before the next.
 * heard() empties the log, which lets a test look at one step of a gesture alone.
 */
#include "InputFixture.h"
#include "platform/display/Picture.h"

using Lines = std::vector<std::string>;

namespace {
// Holds what a listener read from the event while it was delivered.
class Probe : public Object {
public:
    void local(MouseEvent& e) {
        auto* at = dynamic_cast<DisplayObject*>(e.currentTarget());
        // The position is relative to the object whose listener runs, not to the one pressed;
        // int() cuts fractions so that it compares as plain text.
        seen.push_back(at->name() + " " + std::to_string(int(e.localX())) + "," + std::to_string(int(e.localY())));
    }
    void touchLocal(TouchEvent& e) { touchSeen.push_back({e.localX(), e.localY()}); }
    void related(MouseEvent& e) { relatedNames.push_back(e.relatedObject ? e.relatedObject->name() : "-"); }
    void fail(Event&) { throw std::runtime_error("a listener failed"); }
    void bubbled(Event& e) {
        if (e.phase() == Event::Phase::Bubbling) ++bubbles;
    }
    std::vector<std::string> seen, relatedNames;
    std::vector<Point> touchSeen;
    int bubbles = 0;
};
}  // namespace

// A panel at (100, 100) holding a button at (10, 10) of it and a second one beside it.
class Pointer : public InputTest {
protected:
    Ref<Sprite> panel = box(*stage, "panel", {100, 100, 300, 200});
    Ref<Sprite> btn = box(*panel, "btn", {10, 10, 100, 50});
    Ref<Sprite> other = box(*panel, "other", {150, 10, 100, 50});
    void TearDown() override {
        panel.reset(), btn.reset(), other.reset();
        InputTest::TearDown();
    }
};

TEST_F(Pointer, AStillPressAndReleaseSendsNoMoveAndClicks) {
    press(120, 120);
    move(120, 120);
    release(120, 120);
    // A star marks the touch that also acts as the mouse. Rolls enter from the outermost object
    // inward and leave from the innermost outward, and lifting the finger makes the pointer leave
    // all it was over.
    EXPECT_EQ(heard(), (Lines{"touchBegin btn #0*", "mouseOver btn", "rollOver panel", "rollOver btn", "mouseDown btn",
                              "touchEnd btn #0*", "touchTap btn #0*", "mouseUp btn", "click btn",
                              "releaseOutside stage", "mouseOut btn", "rollOut btn", "rollOut panel"}));
}

TEST_F(Pointer, AReleaseElsewhereSendsTheMoveFirst) {
    press(120, 120);
    heard();
    // The release comes at a point not yet reported, so touchMove and mouseMove precede it; both
    // ends are on btn, which still gets the click.
    release(130, 125);
    EXPECT_EQ(heard(),
              (Lines{"touchMove btn #0*", "mouseMove btn", "touchEnd btn #0*", "touchTap btn #0*", "mouseUp btn",
                     "click btn", "releaseOutside stage", "mouseOut btn", "rollOut btn", "rollOut panel"}));
}

TEST_F(Pointer, AReleaseClicksTheOuterOfPressedAndReleasedWhenOneHoldsTheOther) {
    struct Case {
        const char* what;
        Point down, up;
        const char* clicked;  // null: no click
    };
    // On the stage btn covers x 110 to 210 and y 110 to 160, and other covers x 250 to 350 in the
    // same rows. (300, 250) meets the panel alone and (600, 900) only the stage. Neither button
    // holds the other, so the last case clicks nothing, not even the panel that holds both.
    const Case cases[] = {
        {"dragged away and back onto the button", {120, 120}, {121, 121}, "btn"},
        {"released on the panel around it", {120, 120}, {300, 250}, "panel"},
        {"pressed on the panel, released on its button", {300, 250}, {120, 120}, "panel"},
        {"released on the bare stage", {120, 120}, {600, 900}, "stage"},
        {"released on the neighbouring button", {120, 120}, {260, 120}, nullptr},
    };
    for (const auto& c : cases) {
        press(c.down.x, c.down.y);
        // Leaves the pressed object in every case, to show that the path between press and release
        // does not decide the click.
        move(600, 900);
        move(c.up.x, c.up.y);
        release(c.up.x, c.up.y);
        Lines clicks;
        for (const auto& line : heard())
            if (line.starts_with("click ")) clicks.push_back(line.substr(6));
        EXPECT_EQ(clicks, c.clicked ? Lines{c.clicked} : Lines{}) << c.what;
        step(1000);  // no double clicks between the cases
    }
}

TEST_F(Pointer, OverAndOutFollowTheFingerAndRollsReachWhatItEntersOrLeavesWhole) {
    auto side = box(*stage, "side", {100, 400, 300, 200});
    auto inner = box(*side, "inner", {10, 10, 100, 50});
    auto probe = make<Probe>();
    panel->on("mouseOut", probe.get(), &Probe::bubbled);
    inner->on("mouseOver", probe.get(), &Probe::related);

    press(120, 120);
    heard();
    move(260, 120);
    EXPECT_EQ(heard(), (Lines{"touchMove other #0*", "mouseOut btn", "rollOut btn", "mouseOver other", "rollOver other",
                              "mouseMove other"}))
        << "a move between siblings rolls out of the one only";
    // inner starts at (110, 410) on the stage. The finger leaves other and its panel and enters
    // side and inner, so both pairs roll; the move before stayed within the panel, which therefore
    // had no roll line.
    move(120, 420);
    EXPECT_EQ(heard(), (Lines{"touchMove inner #0*", "mouseOut other", "rollOut other", "rollOut panel",
                              "mouseOver inner", "rollOver side", "rollOver inner", "mouseMove inner"}));
    // One came from btn on the first move and one from other on the second.
    EXPECT_EQ(probe->bubbles, 2) << "mouseOut bubbles to the panel";
    EXPECT_EQ(probe->relatedNames, Lines{"other"});
    release(120, 420);
}

TEST_F(Pointer, PositionsAreStagePixelsAndLocalToTheObjectHearingThem) {
    auto probe = make<Probe>();
    btn->on("mouseDown", probe.get(), &Probe::local);
    panel->on("mouseDown", probe.get(), &Probe::local);
    stage->on("mouseDown", probe.get(), &Probe::local);
    panel->on("touchBegin", probe.get(), &Probe::touchLocal);
    // btn starts at (110, 110) on the stage and is now doubled, so the press at (130, 150) is (20,
    // 40) away from its corner and (10, 20) in its own units. The panel is not scaled and hears
    // (30, 50).
    btn->setScale(2);
    press(130, 150);
    EXPECT_EQ(probe->seen, (Lines{"btn 10,20", "panel 30,50", "stage 130,150"}));
    ASSERT_EQ(probe->touchSeen.size(), 1u);
    EXPECT_EQ(probe->touchSeen[0], (Point{30, 50}));
    release(130, 150);
}

TEST_F(Pointer, WhatTakesThePressFollowsTheShapeAndTheSwitches) {
    struct Case {
        const char* what;
        std::function<void()> set;
        Point at;
        const char* target;
    };
    const Case cases[] = {
        {"a fill of alpha 0 still takes it",
         [this] {
             btn->graphics().clear();
             btn->graphics().beginFill(0, 0);
             btn->graphics().drawRect(0, 0, 100, 50);
         },
         {120, 120},
         "btn"},
        {"a hidden button does not", [this] { btn->setVisible(false); }, {120, 120}, "panel"},
        {"a masked-out part does not",
         [this] {
             auto mask = make<Sprite>();
             mask->graphics().beginFill(0);
             // The mask shows only x 150 to 250 of the stage, so the press at x = 120 falls on a
             // part of btn that is masked out and reaches the panel behind it.
             mask->graphics().drawRect(150, 100, 100, 100);
             stage->addChild(mask);
             btn->setMask(mask);
         },
         {120, 120},
         "panel"},
        {"a disabled button counts for its panel", [this] { btn->setMouseEnabled(false); }, {120, 120}, "panel"},
        {"a panel whose children are off takes their presses",
         [this] { panel->setMouseChildren(false); },
         {120, 120},
         "panel"},
        {"a disabled panel still lets its children take presses",
         [this] { panel->setMouseEnabled(false); },
         {120, 120},
         "btn"},
        {"and its own area goes to the stage", [this] { panel->setMouseEnabled(false); }, {300, 250}, "stage"},
        {"a disabled panel with its children off takes nothing",
         [this] {
             panel->setMouseEnabled(false);
             panel->setMouseChildren(false);
         },
         {120, 120},
         "stage"},
        {"an overlay of looks only lets the press through to what lies below",
         [this] {
             auto overlay = box(*stage, "overlay", {0, 0, 640, 480});
             box(*overlay, "frame", {0, 0, 640, 480});
             overlay->setMouseEnabled(false);
             overlay->setMouseChildren(false);
         },
         {120, 120},
         "btn"},
    };
    for (const auto& c : cases) {
        // Switches, masks and overlays from the last case would change the next one, so the stage
        // is emptied and panel and btn are made anew. The lambdas capture this, not the objects,
        // and so act on the new ones.
        turn([&] {
            stage->removeChildren();
            panel = box(*stage, "panel", {100, 100, 300, 200});
            btn = box(*panel, "btn", {10, 10, 100, 50});
        });
        c.set();
        press(c.at.x, c.at.y);
        Lines downs;
        for (const auto& line : heard())
            if (line.starts_with("mouseDown ")) downs.push_back(line.substr(10));
        EXPECT_EQ(downs, Lines{c.target}) << c.what;
        release(c.at.x, c.at.y);
    }
}

TEST_F(Pointer, TwoQuickClicksCloseTogetherOnOneObjectMakeADoubleClick) {
    struct Case {
        std::int64_t gap;
        double drift;
        bool twice;
    };
    // A gap of 400 ms still counts and 401 does not; a drift of 6 px is allowed and one of 20 px
    // is not.
    const Case cases[] = {{100, 0, true}, {400, 6, true}, {401, 0, false}, {100, 20, false}};
    for (const auto& c : cases) {
        tap(120, 120);
        step(c.gap);
        tap(120 + c.drift, 120);
        auto lines = heard();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "doubleClick btn"), c.twice ? 1 : 0)
            << c.gap << " ms apart, " << c.drift << " px";
        step(1000);
    }
    tap(120, 120), tap(120, 120), tap(120, 120);
    auto lines = heard();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "doubleClick btn"), 1) << "a third click starts a new pair";
    // Keeps the third tap, which has begun a new pair, from joining the tap that follows.
    step(1000);
    tap(120, 120), tap(260, 120);
    lines = heard();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "doubleClick other"), 0) << "clicks on two objects";
}

TEST_F(Pointer, OnlyTheFirstFingerDownWhileNoneIsIsTheMouse) {
    // Finger 5 is the mouse until it lifts. Fingers 9 and 3 come down while another is there, so
    // they give touch lines only, taps included; finger 4 comes when none is down and is the mouse
    // again.
    press(120, 120, 5);
    press(260, 120, 9);
    move(265, 125, 9);
    release(120, 120, 5);
    press(120, 120, 3);  // finger 9 is still down
    release(265, 125, 9);
    release(120, 120, 3);
    press(260, 120, 4);
    EXPECT_EQ(heard(),
              (Lines{"touchBegin btn #5*",   "mouseOver btn",       "rollOver panel",     "rollOver btn",
                     "mouseDown btn",        "touchBegin other #9", "touchMove other #9", "touchEnd btn #5*",
                     "touchTap btn #5*",     "mouseUp btn",         "click btn",          "releaseOutside stage",
                     "mouseOut btn",         "rollOut btn",         "rollOut panel",      "touchBegin btn #3",
                     "touchEnd other #9",    "touchTap other #9",   "touchEnd btn #3",    "touchTap btn #3",
                     "touchBegin other #4*", "mouseOver other",     "rollOver panel",     "rollOver other",
                     "mouseDown other"}));
    release(260, 120, 4);
}

TEST_F(Pointer, ACancelTakesEveryFingerWithoutAClick) {
    press(120, 120, 1);
    press(260, 120, 2);
    heard();
    // Both fingers end here with touchCancel, but only finger 1, the mouse, also brings
    // releaseOutside and the outs. There is no mouseUp, tap or click, and the release that follows
    // is silent because its finger is no longer down.
    stage->touchCancel();
    release(120, 120, 1);
    EXPECT_EQ(heard(), (Lines{"touchCancel btn #1*", "releaseOutside stage", "mouseOut btn", "rollOut btn",
                              "rollOut panel", "touchCancel other #2"}));
}

TEST_F(Pointer, AFailingListenerIsLoggedAndTheGestureGoesOn) {
    // The tap has a single touchBegin, so the listener throws once and one logged error is
    // announced.
    expectedErrors = 1;
    auto probe = make<Probe>();
    btn->on("touchBegin", probe.get(), &Probe::fail);
    tap(120, 120);
    auto lines = heard();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "mouseDown btn"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "click btn"), lines.end());
    EXPECT_EQ(lines.back(), "rollOut panel");
}

TEST_F(Pointer, AButtonRemovedWhilePressedIsNotClicked) {
    press(120, 120);
    turn([&] { btn->removeFromParent(); });
    heard();
    release(120, 120);
    auto lines = heard();
    // The prefix matches a click on any object: with btn gone the release falls on the panel
    // beneath, which must not be clicked in its place.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("click"); }), 0);
    EXPECT_EQ(lines.back(), "rollOut panel") << "the pointer still leaves what it was inside of";
}

// A picture is looks unless something listens on it: the press goes to what it lies on, and the listeners on its
// parents hear it only when nothing lies under it there.
TEST_F(Pointer, APictureThatNothingHearsLeavesThePressToWhatItLiesOn) {
    struct Case {
        const char* what;
        std::function<void(const Ref<Picture>&)> set;
        const char* target;
    };
    // The picture ends up at (110, 110) on the stage each time, over btn. In the first case btn
    // lies under it within the same panel and wins. In the last, the face that listens holds
    // nothing beneath the picture, so the picture is the target although btn lies lower down in
    // the panel.
    const Case cases[] = {
        {"over a button, in the button's panel",
         [this](const Ref<Picture>& p) { panel->addChild(p)->setPosition(10, 10); }, "btn"},
        {"over a button, in a layer of its own", [this](const Ref<Picture>& p) { stage->addChild(p); }, "btn"},
        {"over a button, heard itself",
         [this](const Ref<Picture>& p) {
             stage->addChild(p);
             watch(*p);
         },
         "picture"},
        {"in a face that hears, over a button",
         [this](const Ref<Picture>& p) {
             auto face = make<Sprite>();
             face->addChild(p)->setPosition(10, 10);
             panel->addChild(face);
             face->on(MouseEvent::CLICK, log.get(), &EventLog::hear);
         },
         "picture"},
    };
    for (const auto& c : cases) {
        auto picture = make<Picture>(make<Pixels>(40, 40, true, 0));
        picture->setName("picture");
        picture->setPosition(110, 110);  // on the stage: over the button
        c.set(picture);
        EXPECT_EQ(stage->hitTarget({120, 120})->name(), c.target) << c.what;
        picture->removeFromParent();
    }
}

// The cell's picture comes while the finger is down: the release lands on it, and the tap is still the button's.
// What lay over the button before the press keeps its own rule.
TEST_F(Pointer, WhatArrivesBetweenPressAndReleaseDoesNotTakeTheClick) {
    struct Case {
        const char* what;
        std::function<void()> between;
        Point up;
        bool clicks;
    };
    Ref<Sprite> cover;
    // Starts without pixels and is on the stage before each press, where it does not keep the
    // press from btn. In the second case it gains both a listener and pixels while the finger is
    // down.
    Ref<Picture> icon = make<Picture>();
    icon->setName("icon");
    icon->setPosition(110, 110);
    const Case cases[] = {
        {"a cover laid over the button",
         [&] {
             cover = box(*stage, "cover", {100, 100, 120, 70});
         },
         {120, 120},
         true},
        {"a heard picture whose pixels come",
         [&] {
             watch(*icon);
             icon->setPixels(make<Pixels>(40, 40, true, 0));
         },
         {120, 120},
         true},
        {"a cover laid over the button, released off it",
         [&] {
             // btn ends at x = 210, so the release at x = 260 is off it even without the cover:
             // something new on top saves a click only where the button itself lies beneath the
             // finger.
             cover = box(*stage, "cover", {100, 100, 300, 70});
         },
         {260, 120},
         false},
    };
    for (const auto& c : cases) {
        turn([&] { stage->addChild(icon); });
        press(120, 120);
        turn([&] { c.between(); });
        heard();
        release(c.up.x, c.up.y);
        auto lines = heard();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "click btn"), c.clicks ? 1 : 0) << c.what;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "touchTap btn #0*"), c.clicks ? 1 : 0) << c.what;
        turn([&] {
            if (cover) cover->removeFromParent();
            icon->removeFromParent();
            // The next case again needs an icon that cannot take the press.
            icon->setPixels({});
        });
        step(1000);
    }

    // A cover that was there before the press is a neighbour: a finger slid onto it clicks nothing.
    cover = box(*stage, "cover", {200, 100, 100, 70});
    press(120, 120);
    // x = 205 is still inside btn, which reaches to 210, but also under the cover, which starts at
    // 200. As the cover was there at the press, the release counts as one on a neighbour, unlike a
    // release on a cover laid during the gesture.
    move(205, 120);
    release(205, 120);
    auto lines = heard();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("click"); }), 0);
}
