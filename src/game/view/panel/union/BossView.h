#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class IconLoader;
class SoundButton;

/// The boss tab of the guild window: the guild's boss with its health left and the members' damage ranking, the
/// day's fights, bought ones, and attack bonuses bought. Made anew at every showing; it asks for the boss when
/// made and after every fight.
class BossView : public Sprite {
public:
    static constexpr int BOSS_PICTURE = 60101;
    /// The health bar's width when the boss is whole.
    static constexpr double BAR_WIDTH = 129;
    static constexpr int FREE_FIGHTS = 3;
    static constexpr int MOST_BUYS = 3;
    static constexpr int MOST_BUFFS = 3;
    static constexpr int BUFF_PERCENT = 20;
    static constexpr const char* BUFF_QUESTION = "全力奋战需要10元宝！";
    static constexpr const char* BUY_QUESTION = "花费10元宝可购买1次帮会BOSS挑战(限每日可购买3次)!";

    BossView();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    const Ref<SoundButton>& challengeBtn() const { return challengeBtn_; }
    const Ref<SoundButton>& buyBtn() const { return buyBtn_; }
    const Ref<SoundButton>& buffBtn() const { return buffBtn_; }

    /// A damage's share of the boss's health, rounded up to a tenth of a percent: 1234 of 100000 reads "1.3%".
    /// No health reads "0%".
    static std::string share(std::int64_t damage, std::int64_t healthPointMax);
    static std::string buffText(int bought);

private:
    void ask();
    void onBoss(const Value& reply);
    void showBuffs(int bought);
    void showFights(int used, int bought);
    void onChallenge();
    void onBattle(const Value& reply);
    void onBuff();
    void onBuffConfirmed(const Value&);
    void onBuffBought(const Value& reply);
    void onBuy();
    void onBuyConfirmed(const Value&);
    void onFightBought(const Value& reply);

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<IconLoader> boss_;
    Ref<SoundButton> challengeBtn_;
    Ref<SoundButton> buyBtn_;
    Ref<SoundButton> buffBtn_;
    // Once disabled in this view the challenge stays so.
    bool challengeShut_ = false;
};
