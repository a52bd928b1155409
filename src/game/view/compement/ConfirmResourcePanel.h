#pragma once

#include <string>

#include "Confirmation.h"
#include "platform/text/TextField.h"

/// The older not-enough-of-a-resource prompt on the document object: what is short, how much, and one way to get
/// more.
class ConfirmResourcePanel : public Confirmation {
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

protected:
    void configUI() override;
    void reset() override;

private:
    void showAction(int type);

    Ref<SoundButton> btOK_;
    Ref<SoundButton> btCancel_;
    Ref<SoundButton> btGo_;
    Ref<SoundButton> btChongZhi_;
    Ref<TextField> tfDesc_;
    Ref<TextField> tfNum_;
    Ref<Clip> mcType_;
};
