/*
 * Gives the tween and timeline tests a target with named numbers and a fixture that holds one.
 * Tweens read and write the numbers through animated() and animate(), while their callbacks land
 * in a log stamped with the game time. The options offered use a linear ease, so expected values
 * follow directly from the time passed.
 */
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "RuntimeTest.h"
#include "platform/core/Animatable.h"
#include "platform/time/GameTime.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"

/// Numbers by name, and a log of the notices it was sent.
class Probe : public Object, public Animatable {
public:
    double animated(std::string_view name) const override {
        auto found = numbers.find(std::string(name));
        if (found == numbers.end()) throw MissingError("no number " + std::string(name));
        return found->second;
    }
    // Throws on an unknown name instead of adding it, so a write cannot create a number.
    void animate(std::string_view name, double value) override { numbers.at(std::string(name)) = value; }

    void started() { said("start"); }
    // Only counted, so that the log stays short enough to compare whole.
    void updated() { ++updates; }
    void completed() { said("complete"); }
    void called() { said("call"); }
    void said(const std::string& what) { heard.push_back(what + "@" + std::to_string(gameTime())); }

    std::map<std::string, double> numbers{{"x", 0}, {"y", 0}, {"rotation", 0}};
    std::vector<std::string> heard;
    int updates = 0;
};

using Heard = std::vector<std::string>;

class Tweens : public RuntimeTest {
protected:
    void TearDown() override {
        // A tween still running may go on holding the probe after this.
        probe.reset();
        RuntimeTest::TearDown();
    }

    Ref<Probe> probe = make<Probe>();
    double x() const { return probe->numbers.at("x"); }
    double y() const { return probe->numbers.at("y"); }
    TweenOptions linear() const { return {.ease = Ease::linear}; }
    TweenOptions told() {
        return {.ease = Ease::linear,
                .onStart = {probe, &Probe::started},
                .onUpdate = {probe, &Probe::updated},
                .onComplete = {probe, &Probe::completed}};
    }
};
