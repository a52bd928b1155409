#pragma once

#include <cstdint>
#include <string>

#include "../core/Callback.h"
#include "../core/Object.h"
#include "../display/Pixels.h"

/// Decodes PNG, JPEG or GIF bytes (of a GIF, its first frame) on a worker; the pixels, or why there are none,
/// arrive on a later turn. A PNG text key `density` (2 for a picture made at twice its design size) becomes the
/// pixels' density; a picture denser than the screen (`Pixels::screenDensity`) is shrunk to it. Broken bytes are an
/// ordinary failure and leave a line in the log. While it runs it keeps itself and the owners of its answers alive;
/// after `cancel()` nothing arrives.
class PictureDecode : public Object {
public:
    /// `name` says in the log which picture failed.
    explicit PictureDecode(std::string bytes, std::string name = "picture");

    PictureDecode& onComplete(Callback<const Ref<Pixels>&> answer);
    PictureDecode& onError(Callback<const std::string&> answer);

    void start();
    void cancel();
    bool running() const noexcept { return job_ != 0; }

    /// What the worker hands back; known only inside the decoder.
    struct Outcome;

private:
    void arrive(Outcome& outcome);
    void end();

    std::string bytes_;
    std::string name_;
    std::uint64_t job_ = 0;
    bool started_ = false;
    Callback<const Ref<Pixels>&> onComplete_;
    Callback<const std::string&> onError_;
};
