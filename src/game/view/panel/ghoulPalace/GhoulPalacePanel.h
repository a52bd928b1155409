#pragma once

#include <string>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class IconLoader;
class SoundButton;
class TextField;

/// The ghoul palace, an activity screen on the map layer: the player spends the moves of the current reset, five
/// of them, on the three doors. Each move meets what the server decides: a monster, whose battle is fought at once
/// and kept for the player to watch or escape from, or items, experience or skill points, collected at once. The
/// moves used are `zombieCount` of `RoleData`, which the world poll also keeps.
class GhoulPalacePanel : public State {
public:
    static constexpr int BATTLE_TYPE = 6;
    static constexpr int MOVES = 5;
    /// What a move meets.
    static constexpr int MONSTER = 1, ITEMS = 2, EXPERIENCE = 3, SKILL_POINTS = 4;
    /// The move doors shown, or the fight and the escape.
    static constexpr int MOVING = 1, ENCOUNTER = 2;

    /// The one way in: the open panel closes and a new palace lies on the map layer.
    static void open();

    GhoulPalacePanel();

    int scene() const { return scene_; }
    /// The battle of the monster met, until it is watched or escaped from; absent otherwise.
    const Value& pendingBattle() const { return battle_; }
    const Ref<IconLoader>& monster() const { return monster_; }

    /// The toast of an items reward, read before the store takes it: each item by the gain over the stack held,
    /// each piece of equipment and card once. Names are escaped for the markup they join.
    static std::string rewardText(const Value& reward);

private:
    void showMoves();
    void showScene(int scene, int face = 0);
    void onMove();
    void onEvent(const Value& reply);
    void onBattle(const Value& reply);
    void onReward(const Value& reply);
    void onFight();
    void onEscape();
    void onInfo();
    void onBack();

    Ref<IconLoader> backdrop_;
    Ref<Clip> skin_;
    Ref<IconLoader> monster_;
    Ref<TextField> leftTime_;
    Ref<Clip> moveList_;
    Ref<Clip> encounterList_;
    std::vector<Ref<SoundButton>> moveBtns_;
    Ref<SoundButton> fightBtn_;
    Ref<SoundButton> escapeBtn_;
    Ref<SoundButton> infoBtn_;
    Ref<SoundButton> backBtn_;
    Value battle_;
    int scene_ = MOVING;
};
