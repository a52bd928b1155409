#pragma once

#include <cstdint>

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

    static constexpr const char* SYMBOL = "guideArrowsTlak";
    /// The step's angle that turns the arrow round.
    static constexpr std::int32_t MIRRORED = 2;

private:
    Ref<Clip> arrow_;
};
