/*
 * Checks single tweens: their timing, eases, start and end values, callbacks, lifetime, and what
 * happens when several move the same number. Most tests make a tween, step the clock and compare
 * the target with a value worked out by hand. Both the probe and real sprites serve as targets,
 * the sprites for rotation and for scaling around a point.
 */
#include "TweenFixture.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

TEST_F(Tweens, ALinearTweenFollowsTheClockAndTellsItsStartUpdatesAndEnd) {
    EXPECT_FALSE(clock().nextDue()) << "something ticks before any tween runs";
    auto tween = Tween::to(probe, 1, {{"x", 100}, {"y", -50}}, told());
    EXPECT_EQ(x(), 0) << "moved inside the call that made it";
    EXPECT_TRUE(tween->isActive());
    step(500);
    EXPECT_DOUBLE_EQ(x(), 50);
    EXPECT_DOUBLE_EQ(y(), -25);
    EXPECT_DOUBLE_EQ(tween->progress(), 0.5);
    // Goes 100 ms past the end, yet the value stops at 100 and the end is logged at 1000.
    step(600);
    EXPECT_EQ(x(), 100);
    EXPECT_FALSE(tween->isActive());
    // The start is told on the first frame, at 33 ms, and not when the tween is made.
    EXPECT_EQ(probe->heard, (Heard{"start@33", "complete@1000"}));
    EXPECT_EQ(probe->updates, 30) << "one update a frame";
    EXPECT_FALSE(clock().nextDue()) << "the engine goes on ticking with nothing to run";
}

TEST_F(Tweens, EasesStartAtNothingEndAtTheWholeWayAndBendBetween) {
    struct Case {
        Ease ease;
        double t, expected;
    };
    const Case cases[] = {
        {Ease::linear, 0.3, 0.3},    {Ease::quadIn, 0.5, 0.25},     {Ease::quadOut, 0.5, 0.75},
        {Ease::cubicIn, 0.5, 0.125}, {Ease::quartOut, 0.5, 0.9375}, {Ease::quintIn, 0.5, 0.03125},
        {Ease::sineInOut, 0.5, 0.5}, {Ease::expoIn, 0, 0},          {Ease::circOut, 1, 1},
        {Ease::bounceOut, 1, 1},     {Ease::elasticOut, 1, 1},      {Ease::quadInOut, 0.25, 0.125},
    };
    // By hand: quadIn at 0.5 is 0.5 squared, 0.25, and quartOut is 1 - 0.5 to the fourth, 0.9375.
    for (const auto& c : cases) EXPECT_NEAR(eased(c.ease, c.t), c.expected, 1e-9) << static_cast<int>(c.ease);
    EXPECT_GT(eased(Ease::backOut, 0.7), 1) << "back overshoots";
    EXPECT_LT(eased(Ease::backIn, 0.2), 0) << "back pulls back first";
}

TEST_F(Tweens, RelativeTextsAndFromTweensStartFromWhereTheTargetStands) {
    probe->numbers["x"] = 10;
    probe->numbers["y"] = 10;
    Tween::to(probe, 1, {{"x", "+=50"}, {"y", "-=30"}}, linear());
    step(1000);
    EXPECT_EQ(x(), 60);
    EXPECT_EQ(y(), -20);

    // The end is the 60 where x stands now. After 1 s, half of it spent on the delay, x is halfway
    // from 0 to 60.
    Tween::from(probe, 1, {{"x", 0}}, {.ease = Ease::linear, .delay = 0.5});
    EXPECT_EQ(x(), 0) << "a tween from somewhere shows its start at once, delay or not";
    step(1000);
    EXPECT_DOUBLE_EQ(x(), 30);
    // The relative end counts from the given start of 100, not from the -20 where y stood.
    Tween::fromTo(probe, 1, {{"y", 100}}, {{"y", "+=100"}}, linear());
    EXPECT_EQ(y(), 100);
    step(1000);
    EXPECT_EQ(y(), 200);
}

TEST_F(Tweens, ADelayedTweenReadsItsStartWhenItStarts) {
    Tween::to(probe, 1, {{"x", 100}}, {.ease = Ease::linear, .delay = 1});
    step(500);
    // Changed during the delay, so the tween runs from 50 to 100 and is halfway, at 75, by 1500
    // ms.
    probe->numbers["x"] = 50;
    step(1000);
    EXPECT_DOUBLE_EQ(x(), 75);
}

TEST_F(Tweens, BadNumbersAreRefusedWhenTheTweenIsMade) {
    EXPECT_THROW(Tween::to(probe, 1, {{"width", 5}}), MissingError);
    EXPECT_THROW(Tween::to(probe, 1, {{"x", "far"}}), std::invalid_argument);
    // A probe has numbers but no centre to turn around, so the option is refused here too.
    EXPECT_THROW(Tween::to(probe, 1, {{"x", 5}}, {.aroundCenter = true}), MissingError);
    EXPECT_THROW(Tween::to(static_cast<Probe*>(nullptr), 1, {{"x", 5}}), MissingError);
}

TEST_F(Tweens, ARunningTweenHoldsItsTargetAndCallbackOwnersUntilItEnds) {
    Weak<Probe> target, owner;
    turn([&] {
        auto t = make<Probe>();
        auto o = make<Probe>();
        // Target and callback owner are separate objects, so that each hold is checked by itself.
        // The turn drops the test's own references.
        target = t, owner = o;
        Tween::to(t, 1, {{"x", 1}}, {.onComplete = {o, &Probe::completed}});
    });
    step(900);
    EXPECT_TRUE(target.alive());
    EXPECT_TRUE(owner.alive());
    step(100);
    EXPECT_FALSE(target.alive());
    EXPECT_FALSE(owner.alive());
}

TEST_F(Tweens, KillStopsAndLetsGoFinishJumpsToTheEndAndCallsWhatItWould) {
    auto killed = Tween::to(probe, 1, {{"x", 100}}, told());
    step(500);
    killed->kill();
    step(1000);
    // Killing leaves x where it stood and sends no end notice.
    EXPECT_DOUBLE_EQ(x(), 50);
    EXPECT_EQ(probe->heard, (Heard{"start@33"}));
    EXPECT_FALSE(killed->target()) << "a killed tween still holds its target";

    probe->heard.clear();
    auto finished = Tween::to(probe, 1, {{"y", 100}}, told());
    finished->finish();
    EXPECT_EQ(y(), 100);
    // finish() tells both the start and the end at once, at the current time, though no frame has
    // run.
    EXPECT_EQ(probe->heard, (Heard{"start@1500", "complete@1500"}));
    step(1000);
    EXPECT_EQ(probe->heard.size(), 2u);
}

TEST_F(Tweens, ANewTweenTakesTheNumbersItMovesFromTheOlderOnes) {
    auto older = Tween::to(probe, 2, {{"x", 100}, {"y", 100}}, linear());
    step(500);
    auto newer = Tween::to(probe, 1, {{"x", 0}}, linear());
    step(500);
    // The newer tween takes over only x; the older one keeps y, which is halfway at 1 s of 2.
    EXPECT_EQ(older->moving(), std::vector<std::string>{"y"});
    EXPECT_DOUBLE_EQ(y(), 50);
    EXPECT_LT(x(), 25) << "the older tween still moves x";
    Tween::to(probe, 1, {{"x", 30}}, linear());
    // Just long enough for one more frame, in which the newer tween, having lost x, ends.
    step(34);
    EXPECT_FALSE(newer->isActive()) << "a tween with nothing left to move goes on";
    EXPECT_TRUE(older->isActive());
    // With true the tweens jump to their ends before they go, hence 30 and 100 below.
    Tween::killTweensOf(probe, true);
    EXPECT_EQ(x(), 30);
    EXPECT_EQ(y(), 100);
    EXPECT_FALSE(older->isActive());
    EXPECT_FALSE(clock().nextDue()) << "the engine ticks on with nothing to run";
}

TEST_F(Tweens, ShortRotationTurnsTheShortWayRound) {
    auto sprite = make<Sprite>();
    for (bool asOption : {false, true}) {
        sprite->setRotation(170);
        Value vars = asOption ? Value{{"rotation", -170}} : Value{{"shortRotation", {{"rotation", -170}}}};
        Tween::to(sprite, 1, vars, {.ease = Ease::linear, .shortRotation = asOption});
        step(500);
        // From 170 the short way to -170 is 20 degrees, through 180, where the long way is 340 and
        // passes 0. 180 and -180 are the same angle, so the sign is dropped.
        EXPECT_DOUBLE_EQ(std::abs(sprite->rotation()), 180) << (asOption ? "as an option" : "in the numbers");
        step(500);
        EXPECT_DOUBLE_EQ(sprite->rotation(), -170);
    }
}

TEST_F(Tweens, TurningAroundAPointKeepsThatPointWhereItIs) {
    auto popup = make<Sprite>();
    popup->graphics().beginFill(0xffffff);
    popup->graphics().drawRect(0, 0, 200, 100);
    popup->setPosition(20, 40);
    // The box is 200 by 100 at (20, 40), so its middle is (20 + 100, 40 + 50).
    Point centre{120, 90};
    Tween::from(popup, 1, {{"scale", 0.1}}, {.ease = Ease::backOut, .aroundCenter = true});
    for (int i = 0; i <= 4; ++i, step(250)) {
        // To keep the middle still, the position has to move with the scale: at 0.1 the middle is
        // only 10 from the origin, so x must be 110. It returns to 20 as the scale reaches 1.
        Point seen = popup->matrix().map({100, 50});
        EXPECT_NEAR(seen.x, centre.x, 1e-9) << i;
        EXPECT_NEAR(seen.y, centre.y, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(popup->scaleX(), 1);
    EXPECT_NEAR(popup->x(), 20, 1e-9);

    // This point is the popup's own origin, so local (0, 0) must stay on it while the popup turns
    // and grows.
    Point corner{20, 40};
    Tween::to(popup, 1, {{"rotation", 90}, {"scale", 2}}, {.aroundPoint = corner});
    step(500);
    Point seen = popup->matrix().map({0, 0});
    EXPECT_NEAR(seen.x, corner.x, 1e-9);
    EXPECT_NEAR(seen.y, corner.y, 1e-9);
}

TEST_F(Tweens, RepeatWithYoyoGoesThereAndBack) {
    auto tween = Tween::to(probe, 1, {{"x", 100}}, {.ease = Ease::linear, .repeat = 1, .yoyo = true});
    EXPECT_DOUBLE_EQ(tween->duration(), 2);
    // The second run goes backwards, so 1.5 s is halfway home.
    step(1500);
    EXPECT_DOUBLE_EQ(x(), 50);
    step(500);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(tween->isActive());
}
