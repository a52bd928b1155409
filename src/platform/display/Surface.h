#pragma once

#include "../core/Object.h"

class Stage;

/// Where the stage's frames go: the window, or an offscreen picture in tests and the driver.
class Surface : public Object {
public:
    /// Paints the whole stage now.
    virtual void present(const Stage& stage) = 0;
    /// The device's pixels to one of the stage's.
    virtual double scale() const { return 1; }
};
