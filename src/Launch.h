#pragma once

#include <optional>
#include <string>

class Stage;

/// What the program and the driver share about starting the client.
class Launch {
public:
    /// The help text of the client's options.
    static const char* usage();
    /// The first signing setting that is not set, if any.
    static std::optional<std::string> missingSetting();
    /// Applies the launch options (storage folder) and puts the document class on the stage.
    static void start(Stage& stage);
};
