/*
 * Finds the running app's document object by a cast and throws rather than answer null.
 */
#include "Shell.h"

#include "framework/core/Kelvo.h"
#include "platform/core/Object.h"
#include "platform/display/Container.h"

Shell& Shell::current() {
    auto* shell = dynamic_cast<Shell*>(Kelvo::app());
    if (!shell) throw MissingError("the app has no document class to show its screens");
    return *shell;
}
