#pragma once

#include <functional>
#include <optional>
#include <string>

class Stage;
class Value;

/// The program's window and its event loop. `run` starts the windowing system, a runtime and a stage, opens a
/// resizable window titled "Tavrin" on it (`--size=WxH`, or 640 x 960 fitted into the screen), hands the stage
/// to `start`, and runs until the window closes or `exit` is called. The stage is painted only when something on
/// it changed, at most 30 frames a second; the game clock follows real time and nothing runs between its due
/// times. Pointer, touch, keys and input methods go to the stage, and so do the window's size (as the device's
/// screen) and its going to the background and back.
class App {
public:
    using Start = std::function<void(Stage&)>;

    /// Returns the exit code. Without a display it says so and returns 1, before anything else is made.
    static int run(int argc, char** argv, const Start& start);
    /// Ends the loop after the current turn; the code is what `run` returns.
    static void exit(int code);
    /// The code `exit` was called with, once it was; outside `run`, where no loop is there to end, this is all
    /// that the call leaves.
    static std::optional<int> exitCode();

    static std::string version();
    /// The `--key=value` arguments, as an object of texts.
    static const Value& parameters();

    /// Keeps the screen from dimming while the game plays. The windowing system gives no portable way to do
    /// that, so it is noted once and otherwise ignored.
    static void keepAwake(bool on);
};
