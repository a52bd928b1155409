/*
 * Holds the runtime's one input method state; a mode other than ALPHANUMERIC or CHINESE, even
 * UNKNOWN, throws before mode_ changes.
 */
#include "InputMethod.h"

#include <stdexcept>

#include "platform/core/Runtime.h"

InputMethod& InputMethod::current() { return Runtime::current().single<InputMethod>(); }

void InputMethod::setConversionMode(const std::string& mode) {
    if (mode != ALPHANUMERIC && mode != CHINESE) throw std::invalid_argument("unsupported conversion: " + mode);
    mode_ = mode;
}
