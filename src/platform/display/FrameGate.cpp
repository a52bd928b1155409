#include "FrameGate.h"

#include "../core/Runtime.h"
#include "../time/Clock.h"
#include "Container.h"
#include "Stage.h"

namespace {
// The frames readied in this runtime, so that each object can tell the frame after its last from a later one.
class FramesReadied : public Object {
public:
    std::uint64_t count = 0;
};

class OneOffPaints : public Object {
public:
    int open = 0;
};
}  // namespace

FrameGate::AtOnce::AtOnce() {
    if (Runtime::exists()) ++Runtime::current().single<OneOffPaints>().open;
}

FrameGate::AtOnce::~AtOnce() {
    if (Runtime::exists()) --Runtime::current().single<OneOffPaints>().open;
}

bool FrameGate::atOnce() { return Runtime::exists() && Runtime::current().single<OneOffPaints>().open > 0; }

bool FrameGate::ready(Stage& stage, double deviceScale) {
    FrameReadying readying{++Runtime::current().single<FramesReadied>().count};
    bool all = prepare(stage, Matrix{deviceScale, 0, 0, deviceScale, 0, 0}, readying);
    again_ = readying.again;
    // Readied only because it was asked again, and nothing came of it: there is nothing new to show.
    if (!stage.frameDirty()) return false;
    if (all) {
        heldSince_.reset();
        return true;
    }
    std::int64_t now = Runtime::current().clock().now();
    if (!heldSince_) heldSince_ = now;
    return now - *heldSince_ >= kHoldLimitMs;
}

// The same objects that the renderer paints, in the same places: what is hidden, a mask or wholly transparent
// is skipped with all it holds.
bool FrameGate::prepare(DisplayObject& object, const Matrix& outer, FrameReadying& frame) {
    if (!object.visible() || object.isMask() || object.alpha() <= 0) return true;
    const Matrix device = outer * object.placement();
    bool ready = object.prepareContent(device, frame);
    if (auto* container = dynamic_cast<Container*>(&object))
        for (const auto& child : container->children()) ready = prepare(*child, device, frame) && ready;
    return ready;
}
