#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class Event;
class Container;
class IconLoader;
class MouseEvent;
class SoundButton;
class TextField;

/// The once-a-day slot game: three slots each hold a monster the server drew, whose place in that slot's list of
/// the table is the slot's digit. A slot is redrawn for yuanbao and fought for; the prize is silver, the beaten
/// slots' digits read as one number (slot 3 in the hundreds) times the money of the hero's level, which two lucky
/// sets of monsters multiply. It lies on the world map's layer under the HUD and asks for the day's game once.
class DDZPanel : public State {
public:
    static constexpr int SLOTS = 3;
    static constexpr int BATTLE_TYPE = 5;
    static constexpr int FIRST_PRICE = 5;
    static constexpr int MONEY_A_LEVEL = 2;

    /// The one way in: the open panel closes and a new game lies on the world map.
    static void open();

    DDZPanel();

    /// A slot's redraw price: 5, 10 and 20 yuanbao.
    static int price(int slot) { return FIRST_PRICE << (slot - 1); }
    /// The digit of a monster in a slot: its place in the slot's list, 0 when it is not there.
    static int digitOf(int slot, std::int32_t monster);
    /// The names of a lucky set's monsters, in the order of slot 3's list, then slot 2's and slot 1's.
    static std::string setNames(const Value& monsters);

    int rate() const { return rate_; }
    bool fightable(int slot) const { return fightable_[std::size_t(slot - 1)]; }
    int digit(int slot) const { return digit_[std::size_t(slot - 1)]; }
    const Ref<Clip>& skin() const { return skin_; }

private:
    void onGame(const Value& reply);
    void drawSlot(int slot, std::int32_t monster);
    void drawMoney();
    void closeSlots();

    void onRedraw(Event& e);
    void onRedrawConfirmed(const Value& slot);
    void askRedraw(int slot);
    void onRedrawn(const Value& reply);

    void onChallenge(MouseEvent& e);
    void onChallengeConfirmed(const Value& slot);
    void onBattle(const Value& reply);

    void onFetch();
    void onFetchConfirmed(const Value&);
    void onFetched(const Value& reply);

    void onInfo();
    void onBack();

    int slotOf(const Event& e) const;
    Ref<SoundButton>& freshBtn(int slot) { return freshBtns_[std::size_t(slot - 1)]; }

    Value game_;
    bool drawn_ = false;
    std::array<bool, SLOTS> fightable_{};
    std::array<int, SLOTS> digit_{};
    int rate_ = 1;

    Ref<IconLoader> backdrop_;
    Ref<Clip> skin_;
    Ref<SoundButton> backBtn_;
    Ref<SoundButton> infoBtn_;
    Ref<SoundButton> fetchBtn_;
    std::array<Ref<SoundButton>, SLOTS> freshBtns_;
};
