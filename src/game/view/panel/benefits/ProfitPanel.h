#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class Event;

/// The benefits: the seven-day sign-in, the level packages and the daily tasks, one section at a time in one list.
/// A section's tap area asks the server for the player's standing and the reply redraws the whole list; a collect
/// credits the reply's yuanbao, silver and goods and asks the standing again. A daily task not yet done has a go
/// button to the screen where it is done. Built anew at every opening; nothing outlives it.
class ProfitPanel : public State {
public:
    enum Section { SIGN_IN = 1, PACKAGES = 2, TASKS = 3 };
    static constexpr int DAYS = 7, BAGS = 10, MOST_REWARDS = 4;
    /// What a task's count reads once its reward was taken.
    static constexpr std::int32_t TAKEN = 9999;
    /// The daily tasks whose go buttons lead somewhere.
    static constexpr std::int32_t DUNGEON_TASK = 1001, ARENA_TASK = 1002, FORGE_TASK = 1003, SLOT_TASK = 1004,
                                  GHOUL_TASK = 1005, BOUNTY_TASK = 1006, FRIENDS_TASK = 1007, BOSS_TASK = 1008;

    ProfitPanel();

    /// The section whose standing came last; none before the first reply.
    int section() const { return section_; }
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    /// The row drawn for a day, a package (both from 1) or a task id; empty when the list shows none.
    Ref<Clip> row(std::int32_t name) const;

    /// Opens a section as its tap area does.
    void showSection(int section);

private:
    void onSignIn(const Value& reply);
    void onPackages(const Value& reply);
    void onTasks(const Value& reply);
    void onCollected(const Value& reply);
    void onBoss(const Value& reply);
    void onSectionTap(Event& e);
    void onFetchTap(Event& e);
    void onGoTap(Event& e);
    void onClose();

    Ref<SoundButton> button(const Ref<Clip>& row, const char* part, std::int32_t place);
    void showRows(int section, std::vector<Ref<DisplayObject>> rows);
    /// The row a control of the list stands for, or none while the list is dragged.
    std::optional<std::int32_t> placeOf(Event& e) const;

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<SoundButton> closeBtn_;
    std::vector<Ref<DisplayObject>> sections_;
    SoundButtons buttons_;
    int section_ = 0;
};
