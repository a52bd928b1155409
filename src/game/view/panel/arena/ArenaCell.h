#pragma once

#include "platform/display/Container.h"

class ArenaList;
class Clip;
class IconLoader;
class MouseEvent;
class SoundButton;

/// One opponent of the arena's challenge list as a row: the head, which opens the player's character screen, the
/// name and level, the title or the combat power, the rank, and the challenge button, which raises "arenaFight"
/// with the opponent's role id.
class ArenaCell : public Container {
public:
    static constexpr const char* ARENA_FIGHT = "arenaFight";

    explicit ArenaCell(const Ref<ArenaList>& entry);

    const Ref<ArenaList>& entry() const { return entry_; }
    const Ref<Clip>& skin() const { return skin_; }

private:
    void onFight();
    void onHead();
    bool dragged() const;

    Ref<ArenaList> entry_;
    Ref<Clip> skin_;
    Ref<IconLoader> head_;
    Ref<SoundButton> arenaBtn_;
};
