#pragma once

#include "platform/core/Callback.h"

class Container;
class Stage;
class Task;

/// The framework's start: records the app and its frame rate, hooks the frame tick, loads the signing settings,
/// and completes: at once when neither start-up file is asked for, else once the configuration file and the
/// language file have been read (or have failed to load).
class Kelvo {
public:
    static void init(Container& app, Callback<> complete, Callback<Task&> progress = {}, bool config = true,
                     bool locale = true);

    static Container* app();
    static Stage* stage();
    static int targetFrameRate();
    static bool initialized();
    /// Whether the app runs from local files rather than from the network; always true here.
    static bool isLocal() { return true; }

    /// Set when the framework starts; nothing reads it.
    static bool needAuth();
    static void setNeedAuth(bool on);
};
