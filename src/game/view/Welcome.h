#pragma once

#include <cstdint>
#include <string>

#include "../core/State.h"
#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"

/// The login screen: the title scene, with the app's version in its corner. Each time it is shown it starts the
/// operator's login and plays the world map's music; its one button brings the tables up to date, logs in to the
/// gateway and enters the game.
class Welcome : public State {
public:
    void initialize() override;
    /// Leaving the title, for the game or because the account left: an entry under way is given up, and the next
    /// tap of the button starts one afresh.
    void destroy() override;

    static constexpr const char* BAD_ADDRESS = "请输入正确的外网地址！！";
    static constexpr std::uint32_t BAD_ADDRESS_COLOR = 0xFF3300;
    static constexpr const char* ADDRESS_CHARS = "0-9a-zA-Z";
    static constexpr const char* DEFAULT_SERVER = "127.0.0.1";

    /// The gateway behind a server address.
    static std::string gatewayOf(const std::string& address);

private:
    void buildSkin();
    Ref<SoundButton> hiddenButton(const char* name);
    void shown();

    void enter();
    void onTables();
    void onLogin();
    void onLoginFailed();
    void onEntered(const Value& reply);
    void onEnterFailed(const Value& code);
    void onEnterTurnedAway();

    Ref<Clip> skin_;
    Ref<SoundButton> enterBtn_;
    Ref<TextField> account_;
    Ref<TextField> httpIP_;
    Ref<SoundButton> bt77_;
    Ref<SoundButton> go200Btn_;
    // A second entry while the first is unanswered would enter the game twice over one inventory.
    bool entering_ = false;
};
