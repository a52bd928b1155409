/*
 * Checks how a timeline places tweens, holds, callbacks and nested timelines on its own time, and
 * how pause, finish and kill reach its children. The tests use linear eases where they check
 * halfway values, so that each one can be worked out from the time passed. They step the clock by
 * hand and also check that finished or paused lines leave no work on it.
 */
#include "TweenFixture.h"

class Timelines : public Tweens {};

TEST_F(Timelines, TweensRunOneAfterAnotherWithOffsetsHoldsAndCalls) {
    auto line = make<Timeline>(TimelineOptions{.onComplete = {probe, &Probe::completed}});
    line->append(Tween::to(probe, 1, {{"x", 100}}, linear()))
        .append(Tween::to(probe, 1, {{"x", 0}}, linear()), 0.5)  // waits half a second first
        .appendHold(1)
        .addCallback(probe.get(), &Probe::called, 2);
    // The tweens run from 0 to 1 and from 1.5 to 2.5, and the hold lasts until 3.5. The callback's
    // 2 is a time on the line, not a gap after the hold, so it adds no length.
    EXPECT_DOUBLE_EQ(line->duration(), 3.5);
    step(500);
    EXPECT_DOUBLE_EQ(x(), 50);
    step(1000);
    EXPECT_EQ(x(), 100) << "the second tween started before its offset";
    step(500);
    EXPECT_DOUBLE_EQ(x(), 50);
    step(1000);
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(line->isActive()) << "the hold was skipped";
    step(500);
    EXPECT_FALSE(line->isActive());
    EXPECT_EQ(probe->heard, (Heard{"call@2000", "complete@3500"}));
    EXPECT_FALSE(clock().nextDue());
}

TEST_F(Timelines, InsertedTweensOverlapAndTheirOwnDelaysCount) {
    auto line = make<Timeline>(TimelineOptions{.delay = 1});
    line->insert(Tween::to(probe, 2, {{"x", 100}}, linear()), 0);
    line->insert(Tween::to(probe, 1, {{"y", 100}}, {.ease = Ease::linear, .delay = 0.5}), 0.5);
    // The second tween begins at 0.5 + 0.5 = 1 and ends at 2, together with the first. The line's
    // own delay is not part of its duration.
    EXPECT_DOUBLE_EQ(line->duration(), 2);
    step(1000);
    EXPECT_EQ(x(), 0) << "the timeline's delay was skipped";
    // The clock is at 2.5 s and the line, after its delay, at 1.5 s: x is three quarters through
    // its 2 s and y halfway through its 1 s.
    step(1500);
    EXPECT_DOUBLE_EQ(x(), 75);
    EXPECT_DOUBLE_EQ(y(), 50);
}

TEST_F(Timelines, PauseHoldsEveryChildAndPlayGoesOnWhereItStood) {
    auto inner = make<Timeline>();
    inner->append(Tween::to(probe, 1, {{"y", 100}}, linear()));
    auto line = make<Timeline>();
    line->append(Tween::to(probe, 1, {{"x", 100}}, linear())).append(inner);
    step(500);
    line->pause();
    EXPECT_TRUE(line->paused());
    step(5000);
    EXPECT_DOUBLE_EQ(x(), 50);
    EXPECT_FALSE(clock().nextDue()) << "a paused timeline keeps the engine ticking";
    line->play();
    // The line goes on from 0.5 s to 1.5 s, which ends the first tween and brings the nested one
    // halfway.
    step(1000);
    EXPECT_EQ(x(), 100);
    EXPECT_DOUBLE_EQ(y(), 50) << "a nested timeline is not driven by its parent's time";
    step(500);
    EXPECT_EQ(y(), 100);
    EXPECT_FALSE(line->isActive());
    EXPECT_FALSE(inner->isActive());
}

TEST_F(Timelines, FinishRunsEveryChildToItsEndAndKillStopsThemAll) {
    auto line = make<Timeline>(TimelineOptions{.onComplete = {probe, &Probe::completed}});
    line->append(Tween::to(probe, 1, {{"x", 100}}, told()))
        .addCallback(probe.get(), &Probe::called, 0.5)
        .append(Tween::to(probe, 1, {{"y", 100}}, linear()));
    line->finish();
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(y(), 100);
    // Finishing keeps the order of the line: the call at 0.5 s comes before the tween's end at 1
    // s, and the line's own notice comes last. All carry time 0 because the clock has not moved.
    EXPECT_EQ(probe->heard, (Heard{"start@0", "call@0", "complete@0", "complete@0"}));

    probe->heard.clear();
    Weak<Probe> owner;
    Ref<Tween> child;
    turn([&] {
        auto o = make<Probe>();
        owner = o;
        auto killed = make<Timeline>(TimelineOptions{.onComplete = {o, &Probe::completed}});
        child = Tween::to(probe, 1, {{"x", 0}}, told());
        killed->append(child).addCallback(o.get(), &Probe::called, 0.5);
        step(100);
        killed->kill();
    });
    EXPECT_FALSE(child->isActive());
    EXPECT_FALSE(owner.alive()) << "a killed timeline still holds what it would have called";
    step(1000);
    // Only the child's start was heard, on the first frame; neither its end nor the call at 0.5 s
    // follows the kill.
    EXPECT_EQ(probe->heard, (Heard{"start@33"}));
}

TEST_F(Timelines, AChildBelongsToOneTimeline) {
    auto tween = Tween::to(probe, 1, {{"x", 1}});
    auto line = make<Timeline>();
    line->append(tween);
    EXPECT_THROW(make<Timeline>()->append(tween), std::logic_error);
    EXPECT_THROW(line->append(line), std::logic_error);
}

TEST_F(Timelines, AnOwnerAndThePausedTimelineItHoldsDoNotOutliveTheRuntime) {
    // The owner keeps the timeline and the timeline keeps the owner for its call: tear-down breaks the ring.
    struct Panel : Probe {
        Ref<Timeline> intro;
    };
    auto panel = make<Panel>();
    // Being paused, the line cannot end and let go of the panel by itself. The check is the count
    // of live objects in the base fixture's destructor, so the test needs no expectation of its
    // own.
    panel->intro = make<Timeline>(TimelineOptions{.onComplete = {panel, &Probe::completed}, .paused = true});
    panel->intro->append(Tween::to(panel, 1, {{"x", 10}}));
}
