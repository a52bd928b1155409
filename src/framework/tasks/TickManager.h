#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ITick.h"
#include "platform/core/Object.h"

class Container;

/// Calls the listed tick objects once a frame, in list order, and keeps a time stamp for each.
class TickManager : public Object {
public:
    /// Appends the object unless it is listed; stamps it with the time when asked. True when appended.
    template <class T>
    static bool addTick(T& object, bool timeStamp = false) {
        return add(object, static_cast<ITick&>(object), timeStamp);
    }
    static bool removeTick(const Object& object);
    static void clearTick();
    /// Milliseconds since the object's stamp.
    static std::int64_t passedTime(const Object& object);
    static void clearTime(const Object& object);
    /// Hooks the app's frame tick (the framework does this when it starts).
    static void init(Container& app);

private:
    struct Entry {
        Ref<Object> object;
        ITick* tick;
    };
    static bool add(Object& object, ITick& tick, bool timeStamp);
    static TickManager& self();
    void onFrame();

    std::vector<Entry> queue_;
    std::map<const Object*, std::int64_t> stamps_;
};
