#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class Event;
class SoundButton;

/// The search tab of space treasure: the guards of the last search, the four of the higher chance first, each
/// with a fight button; the draws held and the free searches left today. A fight past the free ones is bought
/// for 20 yuanbao first, when the player agrees. Made anew at every showing; it asks its list when made.
class SpaceSearchView : public Sprite {
public:
    /// Said once a fight's battle has gone to the battle screen: the screen builds a fresh search under it.
    static constexpr const char* FOUGHT = "fought";
    static constexpr int HIGHER_CHANCE = 13;
    static constexpr int NORMAL_CHANCE = 14;
    static constexpr int FREE_SEARCHES = 5;
    static constexpr const char* BUY_QUESTION = "是否花费20元宝购买一次搜寻？";

    SpaceSearchView();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }

private:
    void ask();
    void onList(const Value& reply);
    void onFightTap(Event& e);
    void onBuyConfirmed(const Value& fight);
    void onBought(const Value& reply);
    void fight(const Value& fight);
    void onBattle(const Value& reply);
    void openMall();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<SoundButton> chargeBtn_;
    Ref<SoundButton> freshBtn_;
    // The searches used, as the last list said.
    std::int32_t spCounts_ = 0;
    std::vector<Ref<SoundButton>> fightBtns_;
    // The battle type of each guard's row, by the row's name.
    std::map<std::string, int> types_;
    // The fight the player is buying a search for: {type, idx}.
    Value bought_;
};
