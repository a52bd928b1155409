#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/events/Event.h"

/// A bubbling data event; the sender sets `obj` after making it.
class UpDataEvent : public Event {
public:
    explicit UpDataEvent(std::string type = UPDATA_EVENT) : Event(std::move(type), true, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<UpDataEvent>(*this); }

    Value obj;
    /// The record the event is about, for senders whose news is a record rather than plain data.
    Ref<Object> item;

    static constexpr const char* UPDATA_EVENT = "UPDATA_EVENT";
    static constexpr const char* UPDATA_SKILL = "UPDATA_SKILL";
    static constexpr const char* MOVE_END = "MOVE_END";
    static constexpr const char* LOOK_ROLE = "LOOK_ROLE";
    static constexpr const char* LINK_CARD = "LINK_CARD";
    static constexpr const char* SELECT_EQUIP = "SELECT_EQUIP";
    static constexpr const char* FUBEN_TIME_END = "FUBEN_TIME_END";
    static constexpr const char* UPDATA_SWORDPANEL = "UPDATA_SWORDPANEL";
};
