#pragma once

#include <string>

#include "framework/ui/core/UIComponent.h"
#include "game/controls/SoundButton.h"
#include "platform/core/Callback.h"
#include "platform/text/TextField.h"

/// The older OK / Cancel confirmation on the document object. One panel serves every caller: each answer closes
/// it and forgets what the caller left.
class ConfirmPanel : public UIComponent {
public:
    static ConfirmPanel& instance();

    /// Made by `instance` only: a second one fails.
    ConfirmPanel(Made made, Ref<Clip> skin);

    /// Puts the panel over everything. OK runs `okFunction(params)`, Cancel `cancelFunction(params)`, and either
    /// closes the panel. An empty `msg` leaves the text as it is.
    void show(Callback<const Value&> okFunction, const std::string& msg, Callback<const Value&> cancelFunction = {},
              Value params = {});
    bool shown() const { return display()->parent() != nullptr; }

protected:
    void configUI() override;

private:
    void reset();
    void onOk();
    void onCancel();
    void answer(Callback<const Value&> function);

    Ref<SoundButton> btOK_;
    Ref<SoundButton> btCancel_;
    Ref<TextField> tfMsg_;
    Callback<const Value&> okFunction_;
    Callback<const Value&> cancelFunction_;
    Value params_;
};
