#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DisplayObject.h"

/// The display objects that listen for an event the whole app hears at once, on the stage or off it: the app
/// going to the background ("deactivate") and coming back ("activate").
class Broadcasts : public Object {
public:
    /// Whether events of this type are sent to everyone who listens.
    static bool carries(const std::string& type);
    static void join(const std::string& type, DisplayObject& object);
    /// Sends the event to each that still listens, in the order they began to; those that no longer do, or are
    /// gone, leave the list.
    static void send(const std::string& type);

private:
    std::map<std::string, std::vector<Weak<DisplayObject>>, std::less<>> listening_;
};
