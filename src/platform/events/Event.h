#pragma once

#include <memory>
#include <string>

class EventDispatcher;

/// An event: delivered synchronously to the listeners of its target, then, when it bubbles, to those of each
/// display parent in turn.
class Event {
public:
    enum class Phase { None, AtTarget, Bubbling };

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const noexcept { return type_; }
    bool bubbles() const noexcept { return bubbles_; }
    bool cancelable() const noexcept { return cancelable_; }
    Phase phase() const noexcept { return phase_; }

    /// The object the event was sent to, and the one whose listeners run now. Valid during delivery only.
    EventDispatcher* target() const noexcept { return target_; }
    EventDispatcher* currentTarget() const noexcept { return currentTarget_; }

    /// The listeners of the current object still run; no further object is reached.
    void stopPropagation() noexcept { stopped_ = true; }
    /// Not even the remaining listeners of the current object run.
    void stopImmediatePropagation() noexcept { stopped_ = stoppedNow_ = true; }
    void preventDefault() noexcept {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const noexcept { return prevented_; }

    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    // The types the runtime sends.
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RENDER = "render";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
    Phase phase_ = Phase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};
