/*
 * Demangles a type's name and trims it down to the bare class name.
 */
#include "TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with `malloc`, so the buffer must go back through `free`.
    std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    // Template arguments go first, as they may hold `::` themselves: `a::Box<b::Item>` becomes
    // `a::Box`, then `Box`.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}
