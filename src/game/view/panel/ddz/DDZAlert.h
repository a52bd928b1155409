#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class Clip;
class SoundButton;

/// The slot game's prize, on the document object over a veil: the multiplier times the money, and the silver it
/// brought. OK and the close button put it away.
class DDZAlert : public Sprite {
public:
    DDZAlert(int times, std::int64_t money, std::int64_t gain);

    const Ref<Clip>& skin() const { return skin_; }

private:
    void close();

    Ref<Clip> skin_;
    Ref<SoundButton> okBtn_;
    Ref<SoundButton> closeBtn_;
};
