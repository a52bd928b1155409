#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Container.h"

class CardData;
class Clip;
class SoundButton;
class TextField;

/// The tip of one card on the card screen: its name, what it adds, and what its whole suit would add, with the
/// buttons that strengthen it ("strengthClick") and wear it ("useClick", whose data is the card's id). The text
/// wraps and the ground stretches to hold it.
class MagicCardsTip : public Sprite {
public:
    static constexpr const char* STRENGTH_CLICK = "strengthClick";
    static constexpr const char* USE_CLICK = "useClick";
    /// The buttons stand this far below the text, and the ground ends this far below them.
    static constexpr double MARGIN = 20;

    MagicCardsTip();

    /// Fills the tip for a card.
    void show(const Ref<CardData>& card);
    /// The tip's markup for a card of this row and suit, by the hero's job.
    static std::string text(std::int32_t cfgCardId, std::int32_t job);

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CardData>& card() const { return card_; }

private:
    void onStrength();
    void onUse();
    void fit();

    Ref<Clip> skin_;
    Ref<TextField> txt_;
    Ref<SoundButton> strengthBtn_;
    Ref<SoundButton> useBtn_;
    Ref<CardData> card_;
};
