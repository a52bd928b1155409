#include "Stage.h"

#include <algorithm>

#include "../core/Runtime.h"
#include "../time/Clock.h"
#include "FrameTicks.h"

// The stage is on itself: what is added to it is on the stage, and its changes call for a frame.
Stage::Stage() { stage_ = this; }
Stage::~Stage() = default;

void Stage::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    invalidateFrame();
    dispatch(Event(Event::RESIZE));
}

void Stage::setFrameRate(int fps) { frameRate_ = std::clamp(fps, 1, 120); }

void Stage::invalidate() { renderAsked_ = true; }

bool Stage::frame() {
    FrameTicks::send();
    if (renderAsked_) {
        renderAsked_ = false;
        // The notification reaches every object on the stage that listens for it.
        std::vector<Ref<DisplayObject>> all;
        std::vector<DisplayObject*> open{this};
        while (!open.empty()) {
            DisplayObject* at = open.back();
            open.pop_back();
            if (at->hasEventListener(Event::RENDER)) all.emplace_back(at);
            if (auto* c = dynamic_cast<Container*>(at))
                for (const auto& child : c->children()) open.push_back(child.get());
        }
        for (const auto& o : all) o->dispatch(Event(Event::RENDER));
    }
    return frameDirty_;
}

void Stage::setFocus(DisplayObject* object) { focus_ = Weak<DisplayObject>(object); }
