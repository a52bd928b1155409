#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Shape.h"

/// Turns a full-length bar picture into a progress bar: a mask inside the picture is shortened to the fraction
/// shown, from one side, at once or with a tween. A plain object, not a component.
class ProgressBar : public Object {
public:
    /// `align` is the side the bar grows from: "left", "right", "top" or "buttom". Fails when the target is no
    /// container, since the mask lives inside it.
    explicit ProgressBar(Ref<DisplayObject> target, std::string align = "left");

    /// Negative and not-a-number show as 0; above 1 shows a full bar.
    void setProgress(double ratio);
    double progress() const { return ratio_; }
    /// The full bar at once.
    void reset();

    /// Animate changes, a change of the whole bar taking `tweenRatio` seconds.
    bool tween = false;
    double tweenRatio = 5;

    const Ref<Shape>& mask() const { return mask_; }

private:
    void resizeMask(double x, double y, double width, double height, double change);

    std::int32_t totalWidth_;
    std::int32_t totalHeight_;
    Ref<Shape> mask_;
    std::string align_;
    double ratio_ = 1;
    Ref<DisplayObject> t_;
};
