#pragma once

#include <string_view>

#include "game/controls/SoundButton.h"
#include "platform/clip/Clip.h"
#include "platform/events/EventDispatcher.h"

/// What the item and equipment tips have in common: a skin centred on the document object over a veil that dims
/// the design screen and takes every tap that misses it, and closing itself. Whoever opens a tip keeps it until
/// `CLOSED` is sent; replies to its commands keep it alive until they have been applied.
class Tip : public EventDispatcher {
public:
    static constexpr const char* CLOSED = "closed";

    /// Puts the tip over everything, centred by its size as it is filled.
    void open();
    bool isOpen() const { return opened_ && !closed_; }
    const Ref<Clip>& skin() const { return skin_; }
    /// Takes the tip away; a second close does nothing.
    void close();

protected:
    explicit Tip(std::string_view symbol);

    /// A button of the skin, heard through its wrapper.
    Ref<SoundButton> button(std::string_view name);

private:
    void drawVeil();

    Ref<Clip> skin_;
    bool opened_ = false;
    bool closed_ = false;
};
