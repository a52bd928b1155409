#pragma once

#include <string>

#include "ActionData.h"
#include "AnimationFile.h"
#include "platform/core/Callback.h"

class PictureDecode;

/// Decodes the atlas of one file and cuts it into the packed frames of its entry, which becomes ready. An atlas that
/// is no picture, or too small for its frames, leaves the entry ready with no frames, and a line in the log.
class FrameLoader : public Object {
public:
    FrameLoader(Ref<ActionData> entry, AnimationFile file);

    /// Whether there is an atlas to decode; without one `start` makes the entry ready at once and `done` never runs.
    bool decodes() const { return !file_.frames.empty(); }
    /// `done` runs once the entry is ready, on a later turn.
    void start(Callback<> done = {});

private:
    void cut(const Ref<Pixels>& atlas);
    void failed(const std::string& why);
    void finish();

    Ref<ActionData> entry_;
    AnimationFile file_;
    Callback<> done_;
};
