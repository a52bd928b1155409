#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class CustomTab;
class MouseEvent;
class SoundButton;
class TextField;

/// The leaderboards: the players by level, the guilds and the players by combat power, one board at a time over
/// one list, with the player's own place (or the guild's) below it. A name on the level board opens that player's
/// character screen. A player without a guild has no guild tab. A board's reply that arrives once another board
/// is shown leaves that board's rows alone.
class RankPanel : public State {
public:
    enum Board { LEVEL = 1, GUILD = 2, POWER = 3 };

    RankPanel();

    int board() const { return board_; }
    const Ref<CustomList>& list() const { return list_; }

private:
    void onTab(const Ref<Clip>& tab);
    void show(int board);
    void showBlocks();
    void onRank(const Value& reply);
    void onEnterpriseRank(const Value& reply);
    void onNameTap(MouseEvent& e);
    void onPower(std::int32_t power);
    void onClose();

    // One row of a board, as its layout reads it.
    struct Entry {
        std::int32_t roleId = 0;
        std::string name;
        std::int32_t job = 0;
        std::int32_t level = 0;
        std::int32_t score = 0;
    };
    void draw(int layout, std::vector<Entry> entries);

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<CustomTab> tabs_;
    Ref<SoundButton> closeBtn_;
    Ref<Clip> myInfo_;
    Ref<Clip> unionInfo_;
    std::vector<Entry> rows_;
    int board_ = LEVEL;
};
