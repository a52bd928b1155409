/*
 * Wraps a text in the notice colour as HTML and hands it to UIManager with place and duration.
 */
#include "WarToast.h"

#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"

namespace {
constexpr std::uint32_t NOTICE_COLOUR = 0xFF6600;
constexpr double NOTICE_SECONDS = 2;
}  // namespace

void warToast(std::string_view text) {
    UIManager::inst().info(Utils::getHtmlText(text, NOTICE_COLOUR), UIManager::thirdOfScreen(), NOTICE_SECONDS);
}
