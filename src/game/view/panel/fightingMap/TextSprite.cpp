/*
 * Shows a single picture, whose asset name comes from the type number.
 */
#include "TextSprite.h"

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"

TextSprite::TextSprite(int type) { addChild(make<IconLoader>(picture(type))); }

std::string TextSprite::picture(int type) { return Assets::fightingText(std::to_string(type)); }
