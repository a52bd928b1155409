#pragma once

#include <stdexcept>
#include <string>

#include "framework/ui/core/UIComponent.h"
#include "game/controls/SoundButton.h"
#include "platform/core/Callback.h"
#include "platform/core/Runtime.h"
#include "platform/display/Container.h"

/// What the two older confirmations share: one panel of the run serves every caller, it lies on the document
/// object over a dimming, and each answer closes it and forgets what the caller left before the answer runs, so
/// that an answer may ask again through the same panel.
class Confirmation : public UIComponent {
public:
    bool shown() const { return display()->parent() != nullptr; }

protected:
    Confirmation(Made made, Ref<Clip> skin) : UIComponent(made, std::move(skin)) {}

    /// The one panel of class T, made from its skin on first use.
    template <class T>
    static T& instanceOf(const char* skin) {
        auto& slot = Runtime::current().single<Slot<T>>();
        if (!slot.panel) slot.panel = UIComponent::create<T>(skin);
        return *slot.panel;
    }
    /// Called by the constructor of T: a second panel of the class fails with `message`.
    template <class T>
    static void claimInstance(const char* message) {
        auto& slot = Runtime::current().single<Slot<T>>();
        if (slot.made) throw std::logic_error(message);
        slot.made = true;
    }

    /// Puts the dimming behind everything in the skin.
    void configUI() override;
    /// A button of the skin that answers with `method`.
    Ref<SoundButton> wrap(const char* name, void (Confirmation::*method)());
    /// Puts the panel over everything with the caller's answers.
    void open(Callback<const Value&> okFunction, Callback<const Value&> cancelFunction, Value params);
    /// Lays the panel on top of the document object.
    virtual void place(Container& app) { app.addChild(display()); }
    /// Takes the panel off and forgets the caller's answers; a subclass empties its own parts too.
    virtual void reset();

    void onOk() { answer(okFunction_); }
    void onCancel() { answer(cancelFunction_); }

private:
    template <class T>
    class Slot : public Object {
    public:
        Ref<T> panel;
        bool made = false;
    };

    void answer(Callback<const Value&> function);

    Callback<const Value&> okFunction_;
    Callback<const Value&> cancelFunction_;
    Value params_;
};
