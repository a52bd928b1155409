#pragma once

#include "game/core/State.h"

class Clip;
class Event;
class MouseEvent;
class SoundButton;

/// The small chooser that rises from the HUD's social button: friends, guild or mail. Made anew on each opening;
/// a tap anywhere but on its buttons closes it.
class SocialChoicePanel : public State {
public:
    SocialChoicePanel();

    /// Where the chooser sits once it is on the display, just over the social button.
    static constexpr double X = 270;
    static constexpr double Y = 730;

private:
    void onAdded(Event& e);
    void onTap(MouseEvent& e);
    bool onButton(const MouseEvent& e) const;
    void markMail();

    Ref<Clip> skin_;
    Ref<SoundButton> friendBtn_;
    Ref<SoundButton> unionBtn_;
    Ref<SoundButton> homeBtn_;
};
