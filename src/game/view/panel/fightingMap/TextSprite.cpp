#include "TextSprite.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "platform/time/Timer.h"

TextSprite::TextSprite(std::int32_t type) {
    addChild(make<IconLoader>())->setUrl(Assets::fightingText(std::to_string(type)));
    startFloating();
}
