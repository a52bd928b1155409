#include "Welcome.h"

#include "AneManager.h"
#include "game/configs/NameConst.h"
#include "game/file/UserProfile.h"
#include "game/sounds/SoundManager.h"
#include "platform/app/LaunchOptions.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

void Welcome::initialize() {
    State::initialize();
    skin_ = Library::current().create("welcome");
    addChild(skin_);
    skin_->part<TextField>("versionNumber")->setText(LaunchOptions::version());
    UserProfile::inst().readRole();
    on(Event::ADDED_TO_STAGE, this, &Welcome::shown);
}

void Welcome::shown() {
    AneManager::getInstance().initSDK();
    SoundManager::getInstance().playSenceSound(NameConst::SOUND_WORDMAP);
}
