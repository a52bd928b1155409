/*
 * Turns a refusal's code into text, error table first, and shows it as a coloured toast through
 * `UIManager`.
 */
#include "CommandFailure.h"

#include "ConfigManager.h"
#include "UIManager.h"
#include "framework/utils/Debug.h"
#include "game/data/cfg/CfgError.h"
#include "game/utils/Utils.h"

std::optional<std::string> CommandFailure::textOf(const Value& code) {
    // A row with empty content counts as missing.
    if (auto row = ConfigManager::inst().getCFGById<CfgError>(code.toInt()); row && !row->content.empty())
        return row->content;
    // The code is the server's own text, not the game's markup.
    if (Debug::debug()) return Utils::escape(code.toText());
    // With logging off an unknown code gives no text, so `toastCode` shows nothing.
    return std::nullopt;
}

void CommandFailure::toastCode(const Value& code) {
    if (auto text = textOf(code)) toast(*text);
}

void CommandFailure::toast(const std::string& text) {
    UIManager::inst().info(Utils::getHtmlText(text, FAILURE_COLOR), TOAST_Y, TOAST_SECONDS);
}
