#include "Tavrin.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "game/configs/NameConst.h"
#include "game/events/ChangeStateEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/CommandFailure.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/KeyBoardManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SkillManager.h"
#include "game/sounds/SoundManager.h"
#include "game/view/BeginCartoon.h"
#include "game/view/Main.h"
#include "game/view/Welcome.h"
#include "game/view/compement/Alert.h"
#include "game/view/compement/ConfirmPanel.h"
#include "game/view/createRole/CreateRole.h"
#include "game/view/createRole/CreateRoleNew.h"
#include "game/view/tips/TipManager.h"
#include "platform/app/App.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Pixels.h"
#include "platform/display/Stage.h"

Tavrin::Tavrin() {
    // The stage always hands fingers over as touch points, the first one also as the mouse, and any tween can
    // scale and turn around an object's centre (`aroundCenter`): there is no input mode or tween add-on to switch on.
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
    border_ = addChild(border);
}

void Tavrin::addSounds() {
    SoundManager& sounds = SoundManager::getInstance();
    for (const char* music : {NameConst::SOUND_FIGHTING, NameConst::SOUND_SCENE, NameConst::SOUND_WORDMAP})
        sounds.addSound(music, {{"sound", soundPath(music)}, {"timesToPlay", MUSIC_PLAYS}});
    sounds.addSound(NameConst::SOUND_CLICK, {{"sound", soundPath(NameConst::SOUND_CLICK)}});
}

std::string Tavrin::soundPath(const std::string& name) { return SOUND_FOLDER + name + SOUND_ENDING; }

void Tavrin::initUI() {
    KeyBoardManager::inst();
    stateCash_.clear();
    objectCash_.clear();
    Debug::setDebug(true);
    showState<Welcome>();
}

// The requests of the account that left are dropped before another one signs in, the start-up's as well as the
// game's, so that no late answer enters the game with that account; what it had open over the screens goes too.
void Tavrin::backToWelcome() {
    CheckServerManager::inst().dropAll();
    ServerManager::inst().dropAll();
    showState<Welcome>();
    closePopups();
}

// Whatever lies over the border belongs to the account that left: message boxes, tips, confirmations, another
// player's hero, toasts. Boxes and tips are closed by those who keep them, and the rest is taken off.
void Tavrin::closePopups() {
    TipManager::getInstance().closeAll();
    Alert::closeAll();
    while (numChildren() > childIndex(border_.get()) + 1) removeChildAt(numChildren() - 1);
}

// The role must be an object: a text, a list or a number read as one would enter with a blank hero, who would then
// be told the opening story.
bool Tavrin::onEnterGame(const Value& data) {
    if (!data.toBool()) return false;
    if (!data["roleData"].isObject()) {
        CommandFailure::toast(ServerManager::CONNECT_FAILED);
        return false;
    }
    HeroManager::inst().parseRoleData(data["roleData"]);
    HeroManager::inst().parseHoleData(data["hero"]);
    ItemManager& items = ItemManager::inst();
    items.parseItem(data["itemData"]);
    items.parseEquipment(data["equipmentData"]);
    items.parseCardData(data["cardData"]);
    SkillManager::inst().parseSkill(data["skills"]);
    openMain();
    return true;
}

void Tavrin::showConfirmPanel() { addChild(ConfirmPanel::instance().display()); }

void Tavrin::openMain() { showState<Main>(); }

void Tavrin::showCreatRole(int type) {
    if (type == 0)
        showState<BeginCartoon>();
    else
        showState<CreateRole>();
}

// The character list is made anew for each hero list and kept in no cache.
void Tavrin::showCreatRoleNew(const Value& data) {
    HeroManager::inst().heroChooseData = data.isList() ? data : Value();
    heroID.clear();
    for (const Value& hero : data["heroList"].items()) heroID.push_back(hero["heroId"].toInt());
    auto list = make<CreateRoleNew>();
    setState(list);
    list->setHeadData(data);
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
    Pixels::setScreenDensity(scale);
    setPosition((w - GAME_WIDTH * scale) / 2, (h - GAME_HEIGHT * scale) / 2);
}
