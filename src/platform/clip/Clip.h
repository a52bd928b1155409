#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../display/Container.h"

struct ClipNode;

/// A display object made from a baked skin or movie: its parts, bottom to top, on a timeline of frames counted
/// from 1. A playing clip moves on one frame a frame tick; a still one costs nothing.
///
/// A part is one object for the clip's whole life: leaving its frames takes it off the clip, and coming back puts
/// the same object back, with whatever code did to it. On each frame the keys set the numbers they drive (x, y,
/// scaleX, scaleY, rotation, alpha); the rest is left as code set it. Children that code adds stay above the
/// timeline's parts.
class Clip : public Container {
public:
    /// A clip of `node`, which it shares; `node` must be a clip part.
    explicit Clip(std::shared_ptr<const ClipNode> node);
    ~Clip() override;

    /// The qualified name of its symbol ("kit/button"), a movie's path, or empty for a group.
    const std::string& symbol() const;

    int totalFrames() const;
    int currentFrame() const { return frame_; }
    bool isPlaying() const { return playing_; }
    /// Whether it starts again at frame 1 after its last one, or stops there.
    bool loops() const { return loops_; }
    void setLoops(bool on) { loops_ = on; }

    void play();
    void stop();
    /// Frames outside 1 to `totalFrames` are taken as the nearest end.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// One frame on or back, stopping; neither passes an end.
    void nextFrame();
    void prevFrame();

    /// The named part among the descendants, breadth first, also one that is off its frames now. Throws
    /// `MissingError` when there is none of that name and kind.
    template <class T>
    Ref<T> part(std::string_view name) const {
        Ref<T> found = findPart<T>(name);
        if (!found) missingPart(name);
        return found;
    }
    /// Like `part`, but empty instead of throwing.
    template <class T>
    Ref<T> findPart(std::string_view name) const {
        return findNamed(name).template as<T>();
    }

private:
    struct Slot {
        const ClipNode* node;
        Ref<DisplayObject> object;
        bool offFrame = false;  // taken off by the timeline, to be put back when its frames come
    };

    void build();
    void show(int frame);
    void place(size_t index);
    void tick();
    Ref<DisplayObject> findNamed(std::string_view name) const;
    [[noreturn]] void missingPart(std::string_view name) const;

    std::shared_ptr<const ClipNode> node_;
    std::vector<Slot> slots_;
    int frame_ = 1;
    bool playing_ = false;
    bool loops_ = true;
};
