/*
 * Fills the hero cards from a server reply and turns button presses into requests for the hero
 * picked. initialize has to run before setHeadData, which writes into the cards bound there. A tap
 * sets highlighted_, and chosenHero turns it into an id from the Shell's heroID list, so that list
 * has to keep the order of heroList. Deleting and entering share asking_: while one is unanswered,
 * neither sends. A reply clears the flag before the Shell takes over.
 */
#include "CreateRoleNew.h"

#include "framework/net/connector/Connector.h"
#include "game/core/Shell.h"
#include "game/manager/ServerManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

void CreateRoleNew::initialize() {
    State::initialize();
    skin_ = Library::current().create("chooseRole");
    addChild(skin_);
    deleteHeroBtn_ = make<SoundButton>(skin_->part<Clip>("deleteHeroBtn"));
    deleteHeroBtn_->on(MouseEvent::CLICK, this, &CreateRoleNew::deleteHero);
    setRoleBtn_ = make<SoundButton>(skin_->part<Clip>("setRoleBtn"));
    setRoleBtn_->on(MouseEvent::CLICK, this, &CreateRoleNew::createAnother);
    enterGameBtn_ = make<SoundButton>(skin_->part<Clip>("enterGameBtn"));
    enterGameBtn_->on(MouseEvent::CLICK, this, &CreateRoleNew::enter);
    for (int i = 0; i < HEADS; ++i) {
        // The parts are named head_1 to head_3, one above the index.
        heads_[i] = skin_->part<Clip>("head_" + std::to_string(i + 1));
        heads_[i]->part<DisplayObject>("selectHead")->setVisible(false);
        heads_[i]->on(MouseEvent::CLICK, this, &CreateRoleNew::onHead);
    }
}

const char* CreateRoleNew::jobName(int job) {
    switch (job) {
        case 1001: return "战士";
        case 1002: return "法师";
        case 1003: return "道士";
        default: return "";
    }
}

// Names are the players' own: they show as typed, never as markup.
void CreateRoleNew::setHeadData(const Value& data) {
    const Value& heroes = data["heroList"];
    for (int i = 0; i < HEADS; ++i) {
        bool shown = static_cast<std::size_t>(i) < heroes.size();
        heads_[i]->setVisible(shown);
        // The list is read only below this check, so a short one is not read past its end: with
        // two heroes the third card is hidden and keeps its old texts.
        if (!shown) continue;
        const Value& hero = heroes[i];
        heads_[i]->part<TextField>("role_name")->setText(hero["name"].toText());
        heads_[i]->part<TextField>("job")->setText(jobName(hero["job"].toInt()));
        heads_[i]->part<TextField>("level")->setText(Value::numberToText(hero["level"].toInt()));
    }
}

void CreateRoleNew::onHead(MouseEvent& e) {
    for (int i = 0; i < HEADS; ++i) {
        // The listener sits on the card itself, so currentTarget is the card whichever of its
        // parts was touched.
        bool tapped = e.currentTarget() == heads_[i].get();
        heads_[i]->part<DisplayObject>("selectHead")->setVisible(tapped);
        // Counted from 1, as 0 stands for no tap: the second card gives 2, which chosenHero turns
        // back into index 1.
        if (tapped) highlighted_ = i + 1;
    }
}

// The hero of the card last tapped, or the first; 0 when the list holds none.
std::int32_t CreateRoleNew::chosenHero() const {
    const auto& ids = Shell::current().heroID;
    std::size_t index = highlighted_ > 0 ? static_cast<std::size_t>(highlighted_ - 1) : 0;
    // An index past the end gives 0 as well, and deleteHero and enter then send nothing: a
    // highlighted_ of 3 with two ids looks for index 2 and finds none.
    return index < ids.size() ? ids[index] : 0;
}

void CreateRoleNew::deleteHero() {
    std::int32_t hero = chosenHero();
    if (asking_ || hero == 0) return;
    asking_ = true;
    auto request = ServerManager::inst().callServer("DELETE", {{"heroId", hero}}, {this, &CreateRoleNew::onDeleted},
                                                    {this, &CreateRoleNew::onEnded});
    request->on(Connector::CLOSE, this, &CreateRoleNew::onClosed);
}

// With no hero left the account starts over with the intro.
void CreateRoleNew::onDeleted(const Value& reply) {
    asking_ = false;
    if (reply["heroList"].empty())
        Shell::current().showCreatRole(0);
    else
        Shell::current().showCreatRoleNew(reply);
}

void CreateRoleNew::createAnother() {
    if (Shell::current().heroID.size() >= MOST_HEROES) return;
    Shell::current().showCreatRole(0);
}

void CreateRoleNew::enter() {
    std::int32_t hero = chosenHero();
    if (asking_ || hero == 0) return;
    asking_ = true;
    auto request = ServerManager::inst().callServer("ENTER_GAME", {{"heroId", hero}}, {this, &CreateRoleNew::onEntered},
                                                    {this, &CreateRoleNew::onEnded});
    request->on(Connector::CLOSE, this, &CreateRoleNew::onClosed);
}

void CreateRoleNew::onEntered(const Value& reply) {
    asking_ = false;
    Shell::current().onEnterGame(reply);
}

// The flag has to drop here and in onClosed too, or a request that brings no reply would leave
// both buttons dead on this screen.
void CreateRoleNew::onEnded(const Value&) { asking_ = false; }

void CreateRoleNew::onClosed() { asking_ = false; }
