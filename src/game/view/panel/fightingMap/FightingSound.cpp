/*
 * Registers the mp3 named after the id under that same id and plays it if asked, so 12 stands for
 * assets/fightingSound/12.mp3; the second parameter is ignored.
 */
#include "FightingSound.h"

#include <string>

#include "game/sounds/SoundManager.h"
#include "platform/core/Runtime.h"

FightingSound& FightingSound::getInstance() { return Runtime::current().single<FightingSound>(); }

void FightingSound::playFightSound(std::int32_t id, std::int32_t, bool play) {
    std::string name = std::to_string(id);
    SoundManager& sounds = SoundManager::getInstance();
    sounds.addSound(name, Value::object({{"sound", "assets/fightingSound/" + name + ".mp3"}}));
    if (play) sounds.playSound(name);
}
