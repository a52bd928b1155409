#pragma once

#include <string>

#include "Confirmation.h"
#include "platform/text/TextField.h"

/// The older OK / Cancel confirmation on the document object.
class ConfirmPanel : public Confirmation {
public:
    static ConfirmPanel& instance();

    /// Made by `instance` only: a second one fails.
    ConfirmPanel(Made made, Ref<Clip> skin);

    /// Puts the panel over everything. OK runs `okFunction(params)`, Cancel `cancelFunction(params)`, and either
    /// closes the panel. An empty `msg` leaves the text as it is.
    void show(Callback<const Value&> okFunction, const std::string& msg, Callback<const Value&> cancelFunction = {},
              Value params = {});

protected:
    void configUI() override;
    void reset() override;
    void place(Container& app) override;

private:
    Ref<SoundButton> btOK_;
    Ref<SoundButton> btCancel_;
    Ref<TextField> tfMsg_;
};
