#include "TextSprite.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"

TextSprite::TextSprite(int type) { addChild(make<IconLoader>(Assets::fightingText(std::to_string(type)))); }
