#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

class DisplayObject;
class Player;

/// Random play over the whole client, to find what crashes it or leaves the player stuck. Each action is drawn
/// from a seeded generator: a tap on something that takes taps now (buttons, and what has not been tapped lately,
/// come first; under the guide's shade, the control it raises), a tap anywhere, a drag or a swipe, Chinese or
/// Latin text into the field that has the focus, a wait, and now and then the operator switching the account or
/// letting the login expire. After every action no error may have reached the loop; at checkpoints and at the end
/// the player must find the way back to the world map.
class Monkey {
public:
    Monkey(Player& player, unsigned seed);

    /// Performs `count` actions. A failed check throws, telling the seed, the last actions and the display tree.
    void run(int count);

    /// Closes, confirms and goes back, waits out the wait indicator, plays a story through, follows the guide and
    /// logs in again until the world map shows with nothing over it; false when it has not within `RECOVERY_STEPS`.
    bool recover();
    /// The world map is up and its bag button takes taps: no screen, message, shade or indicator lies over it.
    bool atWorldMap() const;

    static constexpr int RECENT_ACTIONS = 50;
    static constexpr int CHECKPOINT_EVERY = 500;
    static constexpr int RECOVERY_STEPS = 150;
    /// How often the way back taps one part before it looks elsewhere. What the guide lights or points at may be
    /// the way on again and again (a battle's guide points at the same skill round after round), so it is tried
    /// longer.
    static constexpr int TAPS_BACK_A_PART = 3;
    static constexpr int TAPS_BACK_A_GUIDED_PART = 12;

private:
    struct Target {
        DisplayObject* object = nullptr;
        /// Where to tap, in design pixels, once placed.
        double x = 0, y = 0;
        std::string key;
        double weight = 1;
    };

    void act();
    void tapSomething();
    void tapAnywhere();
    void dragSomewhere();
    void typeSomething();
    void waitAWhile();
    void switchAccount();
    void expireLogin();

    /// The shown parts that listen for taps, each with how strongly it draws the monkey; `place` tells whether a
    /// tap reaches one where it is, `choose` draws one that it does, `topmost` takes the one painted last.
    std::vector<Target> targets(const std::vector<DisplayObject*>& order);
    bool place(Target& target);
    std::optional<Target> choose(std::vector<Target> pool);
    std::optional<Target> topmost(std::vector<Target> pool);
    /// The controls the guide's shade leaves usable, when a shade is up.
    std::vector<Target> guided(const std::vector<DisplayObject*>& order, const std::vector<Target>& all) const;
    std::vector<Target> pointedAt(const std::vector<DisplayObject*>& order, const std::vector<Target>& all) const;
    std::size_t pick(const std::vector<Target>& from);
    void tap(const Target& target, const std::string& why);
    std::string someText();

    bool recoveryStep(int& idle);
    bool playStory();
    std::vector<Target> named(const std::vector<Target>& all, const std::vector<std::string>& names) const;
    std::vector<Target> fresh(std::vector<Target> pool, int most = TAPS_BACK_A_PART) const;

    void record(const std::string& action);
    void check(const std::string& after);
    [[noreturn]] void fail(const std::string& what) const;

    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    double between(double low, double high);
    bool chance(int percent) { return below(100) < percent; }

    Player& player_;
    unsigned seed_;
    std::mt19937 random_;
    int done_ = 0;
    int errorsBefore_ = 0;
    std::deque<std::string> recent_;
    // How often each part was tapped lately; it cools down with every action.
    std::map<std::string, double> heat_;
    // What the way back tapped, part by part, since it started.
    std::map<std::string, int> tappedBack_;
};
