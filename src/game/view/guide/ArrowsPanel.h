#pragma once

#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/display/Container.h"

class Clip;

/// The guide's arrow with its caption, over every screen, at the place the step gives on the design screen.
class ArrowsPanel : public Sprite {
public:
    ArrowsPanel();

    /// Shows the arrow of step `guideCfgId`, in place of the one shown before; a step the table lacks shows
    /// none. The button's box is taken for the caller's convenience only: the step alone says where to point.
    void setArrowsInfo(std::int32_t guideCfgId, double buttonX = 0, double buttonY = 0, double buttonWidth = 0,
                       double buttonHeight = 0);

    /// The arrow shown now, or empty.
    const Ref<Clip>& arrow() const { return arrow_; }

    /// Where an arrow made of SYMBOL points, on the stage: the tip of its picture, however it is turned.
    static Point tipOf(const Clip& arrow);
    /// Turns an arrow made of SYMBOL to point up from the top middle of its box, its caption under it.
    static void turnUp(Clip& arrow);

    static constexpr const char* SYMBOL = "guideArrowsTlak";
    /// The step's angles that turn the arrow round, or up, about its own box.
    static constexpr std::int32_t MIRRORED = 2;
    static constexpr std::int32_t UPWARD = 3;

private:
    Ref<Clip> arrow_;
};
