#pragma once

#include <string>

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

    /// The guide's step on the mail button: it lights up, and a tap beside the buttons no longer closes the
    /// chooser.
    void guide(const std::string& button);

    /// Where the chooser sits once it is on the display, just over the social button.
    static constexpr double X = 270;
    static constexpr double Y = 730;

private:
    void onAdded(Event& e);
    void onTap(MouseEvent& e);
    void onFriends();
    void onGuild();
    void onMail();
    bool onButton(const MouseEvent& e) const;
    void markMail();

    Ref<Clip> skin_;
    Ref<SoundButton> friendBtn_;
    Ref<SoundButton> unionBtn_;
    Ref<SoundButton> homeBtn_;
    bool isGuide_ = false;
};
