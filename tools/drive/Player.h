#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DisplayObject;
class Runtime;
class Stage;
class OffscreenSurface;
class FramePump;

/// The whole client, offscreen, on the stepped clock: what the journeys and the driver play with. Positions are in
/// design pixels; a path is part or symbol names joined by "/", where levels may be skipped and the topmost match
/// wins. A symbol answers to its last name as well ("button" for "kit/button"). Every step fails with an exception that
/// says what was wrong.
class Player {
public:
    /// Starts the client with the client's options (`--gateway=URL`, `--storage=DIR`, `--size=WxH`, …).
    explicit Player(const std::vector<std::string>& options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Presses and releases on the part's centre, through real hit testing; fails when something else covers it.
    Player& tap(const std::string& path);
    /// The same for a part at hand.
    Player& tap(const DisplayObject& part);
    /// At a point of the game's own 640 × 960, whatever the screen's size.
    Player& tap(double x, double y);
    Player& drag(double x1, double y1, double x2, double y2);
    /// Commits the text as an input method would, into what has the focus.
    Player& type(const std::string& text);
    /// Steps time, frame by frame, giving requests in flight a moment of real time.
    Player& wait(std::int64_t ms);
    /// Steps time until the part is shown, or a text field shows the text; fails after two minutes of game time.
    Player& until(const std::string& path);
    Player& untilText(const std::string& text);
    /// The operator's account events: the player switched account in the SDK, or the login expired.
    Player& sdkSwitch(const std::string& account);
    Player& sdkExpire();
    /// Steps time until `done` answers true; fails after two minutes of game time.
    Player& until(const std::function<bool()>& done, const std::string& what);
    /// `count` random actions drawn from `seed` over the whole client (see `Monkey`), then the way back to the
    /// world map; fails with the seed, the last actions and what is shown when an error reaches the loop or the
    /// way back is not found.
    Player& monkey(unsigned seed, int count);

    /// What is visible: names, symbols, bounds in design pixels, and texts, one object a line.
    std::string tree() const;
    /// Writes what is on screen now as a PNG.
    void shot(const std::string& file);
    /// The frame painted last, which the window shows until the next: its pixels as 0xAARRGGBB, row by row.
    std::vector<std::uint32_t> lastFrame() const;
    /// The stage painted now, as a frame is (`whole` false) or with every object, what opaque ones hide included
    /// (`whole` true): the two are the same unless painting only what shows leaves out something that shows.
    std::vector<std::uint32_t> paintedNow(bool whole) const;
    /// The text of the text field at the path.
    std::string textOf(const std::string& path) const;
    bool shows(const std::string& path) const;

    /// Every line of the log so far (it also goes to standard error).
    const std::vector<std::string>& log() const;

    /// What one frame cost the event thread, for the benches. `ms` is the real time of the clock's step (ticks,
    /// timers, tweens and the paint, with whatever the paint waits for on other threads), the input given to the
    /// client since the last frame (taps, text, the operator's events), and the event thread's processor time
    /// while requests in flight had their moment (replies, decodes), so that the moment itself is not counted.
    /// `painted` when the step presented a new picture.
    struct FrameCost {
        double ms = 0;
        bool painted = false;
    };
    /// Called after every frame with what it cost; an empty function stops it.
    void onFrame(std::function<void(const FrameCost&)> observe);

    /// Errors that reached the top of the loop so far.
    int errors() const;
    std::string lastError() const;

    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 960;
    static constexpr std::int64_t FRAME_MS = 33;
    static constexpr std::int64_t UNTIL_LIMIT_MS = 120000;

private:
    friend class Monkey;

    /// What is shown, parents before children: the order in which it is painted.
    std::vector<DisplayObject*> shownObjects() const;
    Stage& stage() const;
    DisplayObject& find(const std::string& path) const;
    DisplayObject* search(const std::string& path) const;
    DisplayObject* searchText(const std::string& text) const;
    DisplayObject& app() const;
    void press(double x, double y, double toX, double toY);
    Player& tapCentre(const DisplayObject& target, const std::string& what);
    void frame();
    /// Gives the client input, counted in the next frame's cost.
    void input(const std::function<void()>& give);

    std::unique_ptr<Runtime> runtime_;
    struct Held;
    std::unique_ptr<Held> held_;
};
