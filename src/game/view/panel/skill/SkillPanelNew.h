#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class Container;
class MouseEvent;
class Sprite;
class SoundButton;
class TextField;
class skillTips;
class skillUpEvent;

/// The skill screen: the skill points left, the learned skills in twenty cells, and the eight preset slots
/// whose skills battles offer, 1 to 4 active and 5 to 8 passive. A cell's tap opens the skill's tip; pressing
/// an occupied slot and letting go takes its skill out. Built anew at each opening, when it rebuilds the preset
/// list that battles read from the skills' slots.
class SkillPanelNew : public State {
public:
    static constexpr int CELLS = 20;
    static constexpr int FIRST_ACTIVE_SLOT = 1;
    static constexpr int FIRST_PASSIVE_SLOT = 5;
    static constexpr int LAST_SLOT = 8;
    static constexpr int SLOTS_A_GROUP = 4;
    /// The last slot of each group stays shut below this level.
    static constexpr int LAST_SLOTS_LEVEL = 40;
    static constexpr int ACTIVE = 1;
    /// Where a picture sits in a cell's and in a slot's holder.
    static constexpr double CELL_ICON_X = 2, CELL_ICON_Y = 3;
    static constexpr double SLOT_ICON_X = 3, SLOT_ICON_Y = 2;
    /// The skin's width, whose halves decide the tip's side.
    static constexpr double SKIN_WIDTH = 628;
    /// The tip lies this far right of and below the cell's corner.
    static constexpr double TIP_OFFSET = 40;
    /// A dragged skill's picture hangs this far up and left of the finger.
    static constexpr double PROXY_OFFSET = 10;
    static constexpr const char* LOCKED_TOAST = "该技能栏尚未开放！！";
    static constexpr std::uint32_t LOCKED_COLOUR = 0xFF3300;

    SkillPanelNew();

    /// Preset slot ("skill_1" … "skill_8") → the skill placed there, 0 for an empty slot. One for the whole run,
    /// shared by the screen and its tip; each opening and each logout empty it.
    static std::map<std::string, std::int32_t>& skill_IdDic();
    static std::string slotName(int slot) { return "skill_" + std::to_string(slot); }

    /// Places a learned skill in preset slot `index` of its group, records and picture: a skill that was there
    /// leaves the preset. Whether a slot of the skill's group took it.
    bool setSkillYushe(std::int32_t skillId, std::int32_t index);
    /// The records of that alone, for a reply whose screen has gone: the slot's name, empty when none took it.
    static std::string placeSkill(std::int32_t skillId, std::int32_t index);

    /// The newbie guide's hook for the steps of this screen.
    void skillGuideBtn(const std::string& buttonName);
    /// While it is on only the close button and the tip's buttons work.
    bool guideLock() const { return guideLock_; }

    const Ref<Clip>& skin() const { return skin_; }
    /// Cell n, 1 … 20, and preset slot n, 1 … 8.
    Ref<Clip> cell(int n) const;
    Ref<Clip> slot(int n) const;
    /// The tip, empty until the first skill tap.
    const Ref<skillTips>& tip() const { return tip_; }

private:
    void setSkillGrid(std::int32_t skillId);
    void onCellTap(MouseEvent& e);
    void placeTip(const Clip& cell, double tapX);
    void onSkillUp(skillUpEvent& e);

    void onSlotPress(MouseEvent& e);
    void onFingerMove(MouseEvent& e);
    void onFingerUp(MouseEvent& e);
    void stopFollowing();
    void removeSucces(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    Ref<TextField> points_;
    Ref<skillTips> tip_;
    Ref<Sprite> proxy_;
    int nextCell_ = 1;
    int currentCell_ = 0;
    std::string pressedSlot_;
    std::int32_t takeOutId_ = 0;
    double pressX_ = 0, pressY_ = 0;
    bool following_ = false;
    bool guideLock_ = false;
};
