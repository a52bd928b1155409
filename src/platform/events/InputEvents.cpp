#include "InputEvents.h"

#include "../display/DisplayObject.h"

namespace {
// Outside delivery there is no current target, and the stage's pixels are all there is.
Point inCurrentTarget(const Event& event, double stageX, double stageY) {
    auto* space = dynamic_cast<const DisplayObject*>(event.currentTarget());
    if (!space) return {stageX, stageY};
    return space->globalToLocal({stageX, stageY});
}
}  // namespace

double MouseEvent::localX() const { return inCurrentTarget(*this, stageX, stageY).x; }
double MouseEvent::localY() const { return inCurrentTarget(*this, stageX, stageY).y; }
double TouchEvent::localX() const { return inCurrentTarget(*this, stageX, stageY).x; }
double TouchEvent::localY() const { return inCurrentTarget(*this, stageX, stageY).y; }
