#pragma once

#include <cstdint>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class ArenaList;
class Clip;
class CustomEvent;
class CustomList;
class CustomTab;
class MouseEvent;
class SoundButton;
class TextField;

/// The arena: the player's rank, combat power and challenges left, with three tabs over one list: the opponents
/// to challenge, the top of the ladder and the rank rewards. A challenge closes the screen for its battle, whose
/// end opens it again; with no challenge left one is bought first. Each tab asks its list afresh, and a list that
/// arrives once another tab is shown leaves that tab's rows alone.
class ArenaPanel : public State {
public:
    static constexpr int BATTLE_TYPE = 9;
    static constexpr int STEPPED = 2;
    enum Tab { CHALLENGE = 0, TOP = 1, REWARDS = 2 };

    /// The one way in, for the arena city, the battle's end and the screens that send the player here.
    static void open();

    ArenaPanel();

    int tab() const { return tab_; }
    /// Challenges left today, as the last challenge list said.
    std::int32_t challengesLeft() const { return rankCounts_; }
    const Ref<CustomList>& list() const { return list_; }

private:
    void onTab(const Ref<Clip>& tab);
    void askChallenges();
    void onChallenges(const Value& reply);
    void onTop(const Value& reply);
    void showRewards();
    void onTopHead(MouseEvent& e);
    void onPower(std::int32_t power);
    void onFight(CustomEvent& e);
    void onBuyConfirmed(const Value& roleId);
    void onBought(const Value& reply);
    void fight(std::int32_t roleId);
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<CustomTab> tabs_;
    Ref<SoundButton> closeBtn_;
    Ref<SoundButton> freshBtn_;
    Ref<TextField> warPower_;
    Ref<TextField> myRank_;
    Ref<TextField> generalText_;
    std::vector<Ref<ArenaList>> top_;
    int tab_ = CHALLENGE;
    std::int32_t rankCounts_ = 0;
    // The opponent of a challenge being bought.
    std::int32_t buyingFor_ = 0;
};
