#pragma once

#include <vector>

#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class TextField;

/// The gift-code dialog, on the document object over a veil: a code of letters and digits, sent as typed; the
/// items it yields go into the bag. It stays open until its own buttons or a good code close it, or the account
/// leaves, which takes whatever lies over the screens away.
class ExchangePanel : public Sprite {
public:
    static constexpr const char* CODE_CHARACTERS = "a-zA-Z0-9";
    static constexpr const char* EMPTY = "兑换码不能为空!";
    static constexpr const char* REDEEMED = "领取物品成功，请进入背包查看！";

    ExchangePanel();

    /// Lays it over everything, centred on the design screen.
    void open();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<TextField>& input() const { return input_; }

private:
    void onInputFocus();
    void redeem();
    void onRedeemed(const Value& reply);
    void close();

    Ref<Clip> skin_;
    Ref<TextField> input_;
    SoundButtons buttons_;
};
