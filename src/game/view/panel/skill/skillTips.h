#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class MouseEvent;
class SkillPanelNew;
class SoundButton;
class TextField;
class skillDataNew;

/// The tip of one learned skill on the skill screen: what it is and does, what its next level asks, and the
/// buttons that place it in the first free preset slot of its group or raise it a level. A tap on it hides it.
/// Made at the screen's first skill tap and kept for the screen's life.
class skillTips : public Sprite {
public:
    static constexpr const char* SKILL_UP_EVENT = "SKILL_UP_EVENT";
    static constexpr const char* REPEAT_TOAST = "您不能重复添加预设技能！！！";
    static constexpr const char* PLACED_TOAST = "添加预设技能成功！";
    static constexpr const char* RAISED_TOAST = "升级成功！！！";
    static constexpr const char* TOP_LEVEL = "满级";
    static constexpr const char* POWER_LABEL = "消耗怒气：";
    static constexpr std::uint32_t WARN_COLOUR = 0xFF6600;
    static constexpr std::uint32_t RAISED_COLOUR = 0x00FF00;

    explicit skillTips(SkillPanelNew& panel);

    /// Shows the tip for a learned skill; a guide step's hold on it ends.
    void show(const Ref<skillDataNew>& skill);
    void hide() { setVisible(false); }
    /// Fills the texts for the skill the tip shows.
    void setTipsPanel();
    std::int32_t skillId() const;

    /// The description of a skill at a level: the first at sign stands for that level's number.
    static std::string getSkillDes(const std::string& desc, const Value::List& numbers, std::int32_t level);
    /// What the next level asks, "满级" at the top, or nothing when the level has no row.
    static std::string setSkillExpNeed(std::int32_t level);

    /// A guide step lights one of the buttons: until the tip is next shown, taps leave it open.
    Ref<DisplayObject> guideButton(const std::string& buttonName);
    /// Off the screen for good, as a guided upgrade leaves it.
    bool gone() const { return gone_; }

    const Ref<Clip>& skin() const { return skin_; }

private:
    void onTap(MouseEvent& e);
    void useBtnClick();
    void onUpClick();
    void onPlaced(const Value& reply);
    void onRaised(const Value& reply);
    /// The first free slot of the skill's group, 0 when the group is full.
    std::int32_t freeSlot() const;

    Weak<SkillPanelNew> panel_;
    Ref<Clip> skin_;
    Ref<SoundButton> useBtn_;
    Ref<SoundButton> skillUpBtn_;
    Ref<TextField> name_, power_, level_, explain_, need_;
    Ref<skillDataNew> skill_;
    bool held_ = false;
    bool gone_ = false;
};
