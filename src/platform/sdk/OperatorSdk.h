#pragma once

#include <string>

#include "../core/Value.h"
#include "../events/EventDispatcher.h"

/// An answer of the operator's SDK: which answer (`code`) and its result code (`level`, a whole number as text).
class SdkStatusEvent : public Event {
public:
    SdkStatusEvent(std::string code, std::string level)
        : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<SdkStatusEvent>(*this); }

    std::string code;
    std::string level;

    static constexpr const char* STATUS = "status";
};

/// The phone operator's SDK: login, account switch, login expiry and payment. The app calls its functions by
/// name; the answers come later as status events on it. Here a stand-in plays the operator.
class OperatorSdk : public EventDispatcher {
public:
    /// The SDK of this runtime.
    static OperatorSdk& current();

    /// Calls a function of the SDK; some answer at once with a value, the others later with a status event.
    virtual Value call(const std::string& function, const Value::List& args) = 0;
};
