#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class Clip;
class GuidePanel;
class IconLoader;
class MouseEvent;

/// A picture card of the guided battle, over the battle screen: the step's picture and its first line. A tap on
/// the card lets the battle go on (or, for the card that opens the battle's guide, moves the guide on).
class FightingGuidePanel : public Sprite {
public:
    explicit FightingGuidePanel(std::int32_t guideCfgId);

    std::int32_t guideCfgId() const { return id_; }

    /// The card that covers the whole screen and moves the guide on.
    static constexpr std::int32_t OPENING_CARD = 73;
    /// The card that waits for a skill to be chosen; the battle takes it away.
    static constexpr std::int32_t SKILL_CARD = 77;

private:
    void onTap(MouseEvent& e);

    std::int32_t id_;
    Ref<GuidePanel> shade_;
    Ref<IconLoader> picture_;
    Ref<Clip> talk_;
};
