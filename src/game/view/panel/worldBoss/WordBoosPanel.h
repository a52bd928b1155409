#pragma once

#include <cstdint>
#include <string>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class IconLoader;
class MouseEvent;
class SoundButton;

/// The world boss: today's boss, the damage ranking, the fights left with the offers of a bought fight and of an
/// attack bonus, and a page of rank rewards; its fight button starts the boss battle at once. It draws the counts
/// of the "DRAGON_BOSS" reply it was made with and of the buy replies, and never asks them again itself.
class WordBoosPanel : public State {
public:
    static constexpr int BATTLE_TYPE = 4;
    static constexpr int FREE_FIGHTS = 3;
    static constexpr int MOST_BUYS = 3;
    static constexpr int MOST_BUFFS = 3;
    static constexpr int BUFF_PERCENT = 20;

    /// The one way in: opens the screen in the panel slot with a "DRAGON_BOSS" reply, once its counts read well.
    static void open(const Value& reply);

    explicit WordBoosPanel(const Value& data = Value());

    /// The bonus line for `bought` bonuses.
    static std::string buffText(int bought);
    /// The damage ranking, a row a player, named with the player's id.
    const Ref<CustomList>& rankList() const { return rankList_; }

private:
    void showFightRule(int used, int bought);
    void showBuffRule(int bought);
    void buildRewards();
    void onRanking(const Value& reply);
    void onRankTap(MouseEvent& e);
    void onBuyFight();
    void onBuyFightConfirmed(const Value&);
    void onFightBought(const Value& reply);
    void onBuyBuff();
    void onBuyBuffConfirmed(const Value&);
    void onBuffBought(const Value& reply);
    void onFight();
    void onBattle(const Value& reply);
    void showRewards();
    void showFight();
    void showPage(bool rewards);
    void onClose();

    Value data_;
    Ref<Clip> skin_;
    Ref<Clip> ftPage_;
    Ref<Clip> rewardPage_;
    Ref<IconLoader> boss_;
    Ref<CustomList> rankList_;
    Ref<CustomList> rewardList_;
    Ref<SoundButton> closeBtn_;
    Ref<SoundButton> ftBoosBtn_;
    Ref<SoundButton> getRewardBtn_;
    Ref<SoundButton> buffBtn_;
    Ref<SoundButton> checkRewardbtn_;
    Ref<SoundButton> backBtn_;
};
