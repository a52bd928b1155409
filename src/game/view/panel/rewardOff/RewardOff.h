#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class Event;
class IconLoader;
class MouseEvent;
class SoundButton;

/// The bounty: the day's kill task with its monster, the kills done, its rewards, and the countdown to the next
/// refresh; the player fights the monster, collects the rewards once the task is done, or pays to swap the task,
/// five bounties a day. It lies on the world map's layer as an activity screen and asks "BOUNTY" when it opens,
/// after every fight, collection and swap, and when the countdown runs out.
class RewardOff : public State {
public:
    static constexpr int BATTLE_TYPE = 12;
    static constexpr int BOUNTIES_A_DAY = 5;
    static constexpr int TILES = 4;
    /// The task state that, with `finish`, says the rewards wait.
    static constexpr int DONE = 2;

    /// The one way in: the open panel closes and a new bounty lies on the world map.
    static void open();

    RewardOff();

    /// The id of this screen's countdown among the named timers.
    const std::string& timerId() const { return timerId_; }
    /// The seconds the countdown shows next.
    double countdown() const { return countdown_; }

private:
    // A "BOUNTY" reply, read whole before anything is drawn.
    struct Bounty {
        std::int32_t taskId, type, taskMonsterId, taskAmount, taskCount;
        std::vector<std::int32_t> taskReward;
        bool finish;
        double lastRefreshTime;
    };
    static Bounty read(const Value& reply);

    void ask();
    void onBounty(const Value& reply);
    void draw(const Bounty& bounty);
    void drawTile(int tile, std::int32_t rewardId, const Value::List& ids, const Value::List& amounts);
    void emptyTile(int tile);
    void drawMonster(std::int32_t cfgMonsterId);
    void startCountdown();
    void onTick();
    void showCountdown();
    void onTileTap(MouseEvent& e);
    void onFight();
    void onBattle(const Value& reply);
    void onFetch();
    void onFetched(const Value& reply);
    void onSwap();
    void onSwapped(const Value& reply);
    void onBack();
    void onAdded(Event& e);
    void onRemoved(Event& e);

    Ref<Clip> skin_;
    Ref<IconLoader> backdrop_;
    Ref<IconLoader> monster_;
    std::vector<Ref<Clip>> tiles_;
    Ref<SoundButton> acceptBtn_;
    Ref<SoundButton> fetchBtn_;
    Ref<SoundButton> freshBtn_;
    Ref<SoundButton> backBtn_;
    std::string timerId_;
    double countdown_ = 0;
    bool drawn_ = false;
};
