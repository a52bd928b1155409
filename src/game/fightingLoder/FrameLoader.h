#pragma once

#include <string>

#include "ActionData.h"
#include "AnimationFile.h"

class PictureDecode;

/// Decodes the atlas of one file and cuts it into the frames of its entry, which becomes ready. An atlas that is
/// no picture, or too small for its frames, leaves the entry ready with no frames, and a line in the log.
class FrameLoader : public Object {
public:
    FrameLoader(Ref<ActionData> entry, AnimationFile file);

    /// The frames are cut on a later turn; a file without frames is ready at once.
    void start();

private:
    void cut(const Ref<Pixels>& atlas);
    void failed(const std::string& why);

    Ref<ActionData> entry_;
    AnimationFile file_;
};
