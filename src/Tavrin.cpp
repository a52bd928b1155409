#include "Tavrin.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "game/configs/NameConst.h"
#include "game/events/ChangeStateEvent.h"
#include "game/sounds/SoundManager.h"
#include "game/view/Welcome.h"
#include "platform/app/App.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Stage.h"

Tavrin::Tavrin() {
    Kelvo::setNeedAuth(true);
    Debug::setDebug(true);
    on(ChangeStateEvent::CHANGE_STATE, this, &Tavrin::changeState);
    addSounds();
    Kelvo::init(*this, {this, &Tavrin::initUI}, {}, false, false);
    App::keepAwake(true);
    // Laid over every screen, which are always put in the place of the one they replace; pop-ups go above it.
    Ref<Clip> border = Library::current().create("border");
    border->setMouseEnabled(false);
    border->setMouseChildren(false);
    addChild(border);
}

void Tavrin::addSounds() {
    SoundManager& sounds = SoundManager::getInstance();
    for (const char* music : {NameConst::SOUND_FIGHTING, NameConst::SOUND_SCENE, NameConst::SOUND_WORDMAP})
        sounds.addSound(music, {{"sound", soundPath(music)}, {"timesToPlay", MUSIC_PLAYS}});
    sounds.addSound(NameConst::SOUND_CLICK, {{"sound", soundPath(NameConst::SOUND_CLICK)}});
}

std::string Tavrin::soundPath(const std::string& name) { return SOUND_FOLDER + name + SOUND_ENDING; }

void Tavrin::initUI() {
    stateCash_.clear();
    objectCash_.clear();
    Debug::setDebug(true);
    showState<Welcome>();
}

void Tavrin::showState(Ref<State> screen) {
    if (!screen) return;
    auto& cached = objectCash_[screen.get()];
    if (!cached) cached = screen;
    setState(cached);
}

void Tavrin::changeState(ChangeStateEvent& event) { showState(event.showClass); }

void Tavrin::handleResize() {
    Config::setGameSize(GAME_WIDTH, GAME_HEIGHT);
    Stage* s = stage();
    if (!s) return;
    double w = std::trunc(s->fullScreenWidth()), h = std::trunc(s->fullScreenHeight());
    double scale = std::min(w / GAME_WIDTH, h / GAME_HEIGHT);
    setScale(scale);
    setPosition((w - GAME_WIDTH * scale) / 2, (h - GAME_HEIGHT * scale) / 2);
}
