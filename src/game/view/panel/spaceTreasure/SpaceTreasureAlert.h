#pragma once

#include <cstdint>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class SoundButton;

/// The prize a draw of the vault found, on the document object over a veil: its picture, amount and name. Its
/// OK and close buttons both put it away, and only then is the prize the player's.
class SpaceTreasureAlert : public Sprite {
public:
    /// `index` names the prize in "cfg_random"; `reward` is the reward record of the draw's reply.
    SpaceTreasureAlert(std::int32_t index, Value reward);

    /// Lays it over everything, centred on the design screen.
    void open();

    const Ref<Clip>& skin() const { return skin_; }

private:
    void onDismiss();

    Ref<Clip> skin_;
    Ref<SoundButton> okBtn_;
    Ref<SoundButton> closeBtn_;
    Value reward_;
    bool dismissed_ = false;
};
