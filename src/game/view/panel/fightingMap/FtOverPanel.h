#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class Event;
class SoundButton;
class TextField;

/// The end of a battle: victory or defeat, the stars of a victory, and what the battle gained. A reward is
/// credited to the player's records as the panel is made. It dims the battle and takes every tap but those on
/// its quit button, which announces "quitBtn" and hides the panel.
class FtOverPanel : public Sprite {
public:
    static constexpr const char* QUIT = "quitBtn";
    static constexpr std::size_t MAX_CELLS = 6;
    static constexpr double SKIN_Y = 200;
    static constexpr double STARS_X = 185;
    static constexpr double STARS_Y = 20;
    static constexpr double CELLS_X = 35;
    static constexpr double CELLS_Y = 335;

    /// `reward` is the mission reward of the reply, or none; `stars` (1 to 3) only shows on a victory.
    FtOverPanel(const Value& reward, bool result, int stars);

    /// The stars of a figure that ends the wave with `remaining` of the `start` HP it began with: above 70 % three,
    /// above 40 % two, else one, also when nothing is known of its HP.
    static int starsFor(std::int64_t remaining, std::int64_t start);

    /// The control a guide step names, for the guide to light up: the quit button for "quitBtn", else empty.
    Ref<Clip> fightingGuide(std::string_view button) const;

    const Ref<Clip>& skin() const { return skin_; }
    /// The stars clip of a victory; empty for a defeat.
    const Ref<Clip>& stars() const { return stars_; }
    /// The reward cells, in the order they were added.
    const std::vector<Ref<Clip>>& cells() const { return cells_; }

private:
    void dim();
    void showStars(int stars);
    void onStarFrame(Event& e);
    void onQuit(Event& e);
    void creditReward(const Value& reward);
    void showReward(const Value& reward);
    void addCell(int kind, std::int32_t cfgId);

    Ref<Clip> skin_;
    Ref<SoundButton> quitBtn_;
    Ref<Clip> stars_;
    int lastStarFrame_ = 0;
    std::vector<Ref<Clip>> cells_;
};
