#pragma once

#include <string>

#include "framework/ui/core/UIComponent.h"
#include "game/controls/SoundButton.h"
#include "platform/core/Callback.h"
#include "platform/text/TextField.h"

/// The older not-enough-of-a-resource prompt on the document object: what is short, how much, and one way to get
/// more. One panel serves every caller: each answer closes it and forgets what the caller left.
class ConfirmResourcePanel : public UIComponent {
public:
    // Kinds of shortage that pick the way out; others leave the action buttons as they were.
    static constexpr int RECHARGE = 2;
    static constexpr int GO = 4;
    static constexpr int CONFIRM = 6;

    static ConfirmResourcePanel& instance();

    /// Made by `instance` only: a second one fails.
    ConfirmResourcePanel(Made made, Ref<Clip> skin);

    /// Puts the panel over everything, showing frame `type` of the resource picture and `num`. OK, go and
    /// recharge all run `okFunction(params)`, Cancel `cancelFunction(params)`, and each closes the panel. An empty
    /// `msg` leaves the text as it is.
    void show(Callback<const Value&> okFunction, int type, const std::string& msg, const std::string& num = "",
              Callback<const Value&> cancelFunction = {}, Value params = {});
    bool shown() const { return display()->parent() != nullptr; }

protected:
    void configUI() override;

private:
    Ref<SoundButton> wrap(const char* name, void (ConfirmResourcePanel::*method)());
    void showAction(int type);
    void reset();
    void onOk();
    void onCancel();
    void answer(Callback<const Value&> function);

    Ref<SoundButton> btOK_;
    Ref<SoundButton> btCancel_;
    Ref<SoundButton> btGo_;
    Ref<SoundButton> btChongZhi_;
    Ref<TextField> tfDesc_;
    Ref<TextField> tfNum_;
    Ref<Clip> mcType_;
    Callback<const Value&> okFunction_;
    Callback<const Value&> cancelFunction_;
    Value params_;
};
