#include "CommandFailure.h"

#include "UIManager.h"
#include "framework/utils/Debug.h"
#include "game/utils/Utils.h"
#include "platform/core/Runtime.h"

namespace {
class ErrorTable : public Object {
public:
    CommandFailure::ErrorTexts lookup;
};

ErrorTable& table() { return Runtime::current().single<ErrorTable>(); }
}  // namespace

void CommandFailure::setErrorTexts(ErrorTexts lookup) { table().lookup = std::move(lookup); }

std::optional<std::string> CommandFailure::textOf(const Value& code) {
    if (const auto& lookup = table().lookup)
        if (auto text = lookup(code)) return text;
    // The code is the server's own text, not the game's markup.
    if (Debug::debug()) return Utils::escape(code.toText());
    return std::nullopt;
}

void CommandFailure::toastCode(const Value& code) {
    if (auto text = textOf(code)) toast(*text);
}

void CommandFailure::toast(const std::string& text) {
    UIManager::inst().info(Utils::getHtmlText(text, FAILURE_COLOR), TOAST_Y, TOAST_SECONDS);
}
