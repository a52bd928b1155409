#pragma once

#include <string>

#include "game/controls/SoundButton.h"
#include "platform/clip/Clip.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"

/// One open message box: its frame, its three buttons and what they answer. It lives until one of its buttons is
/// tapped; whoever opens it keeps it until `closed` is sent.
class AlertBox : public EventDispatcher {
public:
    static constexpr const char* CLOSED = "closed";

    AlertBox(const std::string& str, int type, Callback<const Value&> okFunction, Callback<const Value&> cancelFunction,
             Value param);

    /// Puts the box over everything on the document object.
    void open();
    Clip& frame() { return *frame_; }
    Ref<Clip> okClip() const { return okBtn_->display(); }
    /// Takes the box away unanswered; a second close does nothing.
    void closeBox();

private:
    void setText(const std::string& str);
    void layButtons();
    void drawVeil();
    void onOk();
    void onCancel();
    void onClose();

    Ref<Clip> frame_;
    Ref<SoundButton> okBtn_;
    Ref<SoundButton> cancelBtn_;
    Ref<SoundButton> closeBtn_;
    Callback<const Value&> okFunction_;
    Callback<const Value&> cancelFunction_;
    Value param_;
    int type_;
    // Measured before the veil widens the frame to the whole screen.
    double builtWidth_;
    double builtHeight_;
    bool closed_ = false;
};
