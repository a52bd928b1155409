#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Object.h"

class Clock;

/// Holds everything that would otherwise be static: the clock, the single instances, the objects waiting to be
/// collected and the trace output. One exists while the app runs; tearing it down releases the single instances in
/// the reverse order of their making, so a test can start, quit and start again in one process.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running runtime; throws `MissingError` when there is none.
    static Runtime& current();
    static bool exists() noexcept;

    Clock& clock() { return *clock_; }

    /// The single instance of T, made on first use and kept until tear-down.
    template <class T>
    T& single() {
        if (Object* found = findSingle(typeid(T))) return static_cast<T&>(*found);
        Ref<T> made = make<T>();
        T& result = *made;
        addSingle(typeid(T), std::move(made));
        return result;
    }
    template <class T>
    bool hasSingle() const {
        return findSingle(typeid(T)) != nullptr;
    }
    /// Forgets the single instance of T, so that the next `single<T>()` makes a new one.
    template <class T>
    void dropSingle() {
        dropSingle(typeid(T));
    }

    /// Runs one turn of the event loop: what it throws is logged and counted, never passed on, and what lost its
    /// last reference during the turn is collected when the outermost turn ends.
    void turn(const std::function<void()>& work);
    bool inTurn() const noexcept { return depth_ > 0; }

    /// A fault caught where it happened, so that the work around it could go on, counted and logged as if it had
    /// reached the top of the loop.
    void fault(const std::string& what) { reached(what); }

    /// Errors that reached the top of the loop. The driver and the tests fail on any.
    int errorsReached() const noexcept { return errors_; }
    const std::string& lastError() const noexcept { return lastError_; }

    /// The debug trace: one line a call. Goes to standard error unless a test takes it.
    void trace(std::string_view line);
    void setTraceSink(std::function<void(std::string_view)> sink) { traceSink_ = std::move(sink); }
    /// Also told of each error that reaches the top of the loop.
    void setErrorHook(std::function<void(const std::string&)> hook) { errorHook_ = std::move(hook); }

    /// Collects every object that has no reference left, also those that its collection frees.
    void collect();

    static void collectLater(Object* object) noexcept;

private:
    void reached(const std::string& what);
    Object* findSingle(std::type_index type) const;
    void addSingle(std::type_index type, Ref<Object> object);
    void dropSingle(std::type_index type);

    std::unique_ptr<Clock> clock_;
    std::vector<std::pair<std::type_index, Ref<Object>>> singles_;
    std::vector<Object*> graveyard_;
    std::function<void(std::string_view)> traceSink_;
    std::function<void(const std::string&)> errorHook_;
    int depth_ = 0;
    int errors_ = 0;
    std::string lastError_;
};

/// Writes a line to the debug trace of the running runtime (standard error when there is none).
void trace(std::string_view line);
