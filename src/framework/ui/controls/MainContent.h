#pragma once

#include <cstdint>

#include "DragBase.h"

/// A horizontal pager of two positions, `distance` pixels apart. A release snaps to a position; each move runs
/// from "DragPosiChangeStart" to "DragPosiChangeEnd", both bubbling from the skin.
class MainContent : public DragBase {
public:
    MainContent(Made made, Ref<Clip> skin) : DragBase(made, std::move(skin)) { speedRate = kSpeedRate; }

    /// Moves to position 0 or 1; anything else does nothing.
    void changePosi(std::int32_t posi);

    std::int32_t currentPosi = 0;

    static constexpr const char* POSI_CHANGE_START = "DragPosiChangeStart";
    static constexpr const char* POSI_CHANGE_END = "DragPosiChangeEnd";

protected:
    void onMouseUp(TouchEvent& event) override;
    void moveContinue() override;

private:
    // The content follows the finger at less than its pace.
    static constexpr double kSpeedRate = 0.4;
    // A pager move is quicker than a coast.
    static constexpr double kMoveSpeed = 60;
    // A slow release this close to the current position goes back to it.
    static constexpr double kStaySlop = 80;
    static constexpr std::int32_t kFlickSpeed = 5;

    std::int32_t maxPosi_ = 1;
    std::int32_t distance_ = 840;
};
