/*
 * Carries the player from the title scene into the game as a chain of events: a tap checks the
 * account and server address and loads the tables, their completion starts the login, and its
 * success sends ENTER_GAME. Each handler starts the next step, so the tables are complete before
 * the login goes out. The first handlers hang on the shared ConfigManager and ServerManager, which
 * is why leaving the screen takes them off again. `entering_` covers the stretch from the login's
 * success to the end of the enter request.
 */
#include "Welcome.h"

#include "AneManager.h"
#include "compement/WaitDataPanel.h"
#include "framework/core/Config.h"
#include "framework/net/connector/Connector.h"
#include "game/configs/NameConst.h"
#include "game/controls/SoundButton.h"
#include "game/core/Shell.h"
#include "game/file/UserProfile.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/UIManager.h"
#include "game/sounds/SoundManager.h"
#include "game/utils/Utils.h"
#include "platform/app/LaunchOptions.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Settings.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

void Welcome::initialize() {
    State::initialize();
    buildSkin();
    UserProfile::inst().readRole();
    // The SDK login and the music wait for the stage event instead of running here, so they start
    // again each time the screen is put on the stage.
    on(Event::ADDED_TO_STAGE, this, &Welcome::shown);
}

void Welcome::destroy() {
    // Both managers are shared with the rest of the program, so a table or login event arriving
    // after the screen was left would otherwise still run its handlers.
    ConfigManager::inst().offAll(this);
    ServerManager::inst().offAll(this);
    entering_ = false;
}

void Welcome::buildSkin() {
    skin_ = Library::current().create("welcome");
    addChild(skin_);
    enterBtn_ = make<SoundButton>(skin_->part<Clip>("enterBtn"));
    enterBtn_->on(MouseEvent::CLICK, this, &Welcome::enter);
    account_ = skin_->part<TextField>("account");
    account_->setRestrict(ADDRESS_CHARS);
    account_->setVisible(false);
    httpIP_ = skin_->part<TextField>("httpIP");
    // The field is hidden but still in use: `enter` reads the server address back from it, so the
    // launch setting or the default reaches the gateway this way.
    httpIP_->setText(Settings::get("TAVRIN_SERVER").value_or(DEFAULT_SERVER));
    httpIP_->setVisible(false);
    skin_->part<TextField>("versionNumber")->setText(LaunchOptions::version());
    bt77_ = hiddenButton("bt77");
    go200Btn_ = hiddenButton("go200Btn");
}

Ref<SoundButton> Welcome::hiddenButton(const char* name) {
    auto button = make<SoundButton>(skin_->part<Clip>(name));
    button->setVisible(false);
    return button;
}

void Welcome::shown() {
    AneManager::getInstance().initSDK();
    SoundManager::getInstance().playSenceSound(NameConst::SOUND_WORDMAP);
}

std::string Welcome::gatewayOf(const std::string& address) { return "http://" + address + ":808/gateway"; }

void Welcome::enter() {
    if (entering_) return;
    // Without an account there is nothing to log in with: the tap only starts the SDK login again
    // and ends there.
    if (UserProfile::inst().account.empty()) {
        AneManager::getInstance().initSDK();
        return;
    }
    if (httpIP_->text().empty()) {
        UIManager::inst().info(Utils::getHtmlText(BAD_ADDRESS, BAD_ADDRESS_COLOR));
        return;
    }
    // A gateway given at launch is taken before this one.
    Config::setConfig("gateway", gatewayOf(httpIP_->text()));
    ConfigManager& tables = ConfigManager::inst();
    // Listening comes before `getConfig`, so a COMPLETE sent from within that call is not missed.
    tables.on(ConfigManager::COMPLETE, this, &Welcome::onTables);
    tables.getConfig();
}

void Welcome::onTables() {
    ServerManager& server = ServerManager::inst();
    server.on(ServerManager::LOGIN_SUCCESS, this, &Welcome::onLogin);
    server.on(ServerManager::LOGIN_FAILED, this, &Welcome::onLoginFailed);
    server.login({{"account", UserProfile::inst().account}});
}

// The failure has told the player already; the button works again.
void Welcome::onLoginFailed() { WaitDataPanel::instance().removeAlert(); }

void Welcome::onLogin() {
    UserProfile& profile = UserProfile::inst();
    // Raised before the request goes out, so an answer that comes at once can lower it; raised
    // afterwards, it would stay up and `enter` would ignore every tap.
    entering_ = true;
    auto request = ServerManager::inst().callServer("ENTER_GAME", {{"AppID", ""}, {"AccessToken", profile.token}},
                                                    {this, &Welcome::onEntered}, {this, &Welcome::onEnterFailed});
    // A closed connection lowers `entering_` just as a reply or a failure does, so the button can
    // start another entry.
    request->on(Connector::CLOSE, this, &Welcome::onEnterTurnedAway);
    profile.saveRole();
    WaitDataPanel::instance().removeAlert();
}

// Only a missing, null or false role means the account has no hero yet; any other role that is no object is a
// failed reply, which the document class tells.
void Welcome::onEntered(const Value& reply) {
    entering_ = false;
    Shell& shell = Shell::current();
    const Value& role = reply["roleData"];
    // A null or false role leads to hero creation, while a role of 0 or an empty text is no flag
    // and goes on to `onEnterGame`.
    if (role.isNone() || (role.isFlag() && !role.toBool())) {
        shell.setAccont(UserProfile::inst().account);
        shell.showCreatRole(0);
        WaitDataPanel::instance().removeAlert();
        return;
    }
    shell.onEnterGame(reply);
}

void Welcome::onEnterFailed(const Value&) { entering_ = false; }

void Welcome::onEnterTurnedAway() { entering_ = false; }
