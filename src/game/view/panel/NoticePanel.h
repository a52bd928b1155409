#pragma once

#include "platform/display/Container.h"

class Clip;
class Event;
class MouseEvent;
class SoundButton;
class Stage;
class TextFieldScroll;

/// The announcement the world map lays over itself on every show: a dragged text with a scroll bar beside it,
/// over a veil that keeps the map from being touched until the player presses OK.
class NoticePanel : public Sprite {
public:
    NoticePanel();

    static constexpr double TRACK = 412;
    static constexpr double THUMB_TOP = 4.5;
    static constexpr double THUMB_MIN = 20;
    static constexpr double LINE_HEIGHT = 35;
    static constexpr double VIEW_WIDTH = 400;
    static constexpr double VIEW_HEIGHT = 440;

    /// How far the thumb moves for each pixel the text moves.
    double ratio() const { return ratio_; }
    const Ref<Clip>& thumb() const { return thumb_; }

    /// The thumb's height and ratio for a text this many lines long, as {height, ratio}.
    static std::pair<double, double> measure(int lines);

private:
    void buildText();
    void onOk();
    void onTop();
    void onBottom();
    void onPress();
    void onFrame();
    void stopThumb();
    double lowest() const;

    Ref<Clip> skin_;
    Ref<SoundButton> okBtn_;
    Ref<Clip> thumb_;
    Ref<TextFieldScroll> scroll_;
    // Held weakly: the stage holds the dialog while the thumb follows a drag.
    Weak<Stage> stage_;
    double ratio_ = 0;
};
