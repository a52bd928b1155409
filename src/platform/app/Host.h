#pragma once

/// The process's hold on the windowing system. Tests and the driver start it headless: no display is needed,
/// text and pictures still come out as on screen.
class Host {
public:
    static void startHeadless();
    /// Gives the windowing system a private runtime folder when the machine has none (no login session).
    static void prepareRuntimeFolder();
    /// Makes large blocks (decoded pictures, animation frames) go back to the system when freed; call before any
    /// thread starts.
    static void returnLargeBlocks();
    static bool started();
    /// Lets go of the windowing system; call before leaving `main`.
    static void stop();
};
