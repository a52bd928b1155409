/*
 * Defines the events by which a list tells its listeners what changed. A CollectionEvent names the
 * kind of change and carries the items; for a change inside an item it also carries
 * PropertyChangeEvent entries with the old and new value.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/events/Event.h"

/// The kinds of change a list reports.
struct CollectionEventKind {
    static constexpr const char* ADD = "add";
    static constexpr const char* MOVE = "move";
    static constexpr const char* REFRESH = "refresh";
    static constexpr const char* REMOVE = "remove";
    static constexpr const char* REPLACE = "replace";
    static constexpr const char* RESET = "reset";
    static constexpr const char* UPDATE = "update";
};

/// That one property of an item changed.
class PropertyChangeEvent : public Event {
public:
    static constexpr const char* PROPERTY_CHANGE = "propertyChange";
    struct Kind {
        static constexpr const char* UPDATE = "update";
        static constexpr const char* DELETE = "delete";
    };

    static PropertyChangeEvent createUpdateEvent(Ref<Object> source, std::string property, Value oldValue,
                                                 Value newValue) {
        PropertyChangeEvent e;
        e.kind = Kind::UPDATE;
        e.source = std::move(source);
        e.property = std::move(property);
        e.oldValue = std::move(oldValue);
        e.newValue = std::move(newValue);
        return e;
    }
    PropertyChangeEvent() : Event(PROPERTY_CHANGE) {}
    // Copies through the concrete type, so the fields added here survive when only an Event
    // pointer is at hand.
    std::unique_ptr<Event> clone() const override { return std::make_unique<PropertyChangeEvent>(*this); }

    std::string kind;
    std::string property;
    Value oldValue;
    Value newValue;
    // A counted reference, so the changed object lives at least as long as the event.
    Ref<Object> source;
};

/// One change of a list: its kind and the items concerned. Never bubbles.
class CollectionEvent : public Event {
public:
    static constexpr const char* COLLECTION_CHANGE = "collectionChange";

    CollectionEvent(std::string kind, std::vector<Ref<Object>> items)
        : Event(COLLECTION_CHANGE), kind(std::move(kind)), items(std::move(items)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<CollectionEvent>(*this); }

    // A string, so comparing it with a CollectionEventKind constant compares the text and not the
    // pointers.
    std::string kind;
    int location = -1;
    int oldLocation = -1;
    // The event's own vector: later edits of the list do not alter it, though the objects are
    // shared. From ArrayCollection, "reset" and "refresh" bring the whole list, the other kinds
    // just the items concerned.
    std::vector<Ref<Object>> items;
    /// For an "update": what changed on the item.
    std::vector<PropertyChangeEvent> updates;
};
