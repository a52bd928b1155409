#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class Clip;
class Event;
class FightingPanel;
class IconLoader;
class PreinstallEffectPlay;

/// The skill bar of the battle screen: the player's active preset skills in four slots, the queued skill in the
/// fifth with its ready glow, and six power pips. A skill whose power the player lacks shows grey. In a stepped
/// battle a tap on a skill queues it with the server. The skills' effects are loaded with the battle.
class FightSkillBar : public Object {
public:
    static constexpr int SLOTS = 4;
    static constexpr int PIPS = 6;
    /// The fourth preset slot opens at this level.
    static constexpr std::int32_t FOURTH_SLOT_LEVEL = 40;
    static constexpr double READY_Y = 734;

    FightSkillBar(FightingPanel& panel, const Ref<Clip>& skin);

    void setPower(std::int32_t uId, std::int32_t power);
    /// Empties the queued slot.
    void clearPreinstallSkill();
    void removePreinstallEffect();
    void guideFightGoon(std::int32_t guideId);
    /// The card of guide step `guideId`, when tapped, lets the stepping go on.
    static bool cardStepsOn(std::int32_t guideId);
    /// A new wave: the pips count from 0 again.
    void resetWave();
    /// The quit: every slot picture is cleared.
    void clear();

    /// The picture of a skill's slot, or empty.
    Ref<IconLoader> slotPicture(std::int32_t skillId) const;
    /// The queued skill's picture; its `id` is the skill, 0 for none.
    const Ref<IconLoader>& queued() const { return queued_; }
    const Ref<PreinstallEffectPlay>& readyEffect() const { return ready_; }
    std::int32_t currentPower() const { return currentPower_; }

    /// Whether a picture shows grey.
    static bool greyed(const IconLoader& picture);

private:
    void buildSlots();
    static void preload(std::int32_t id, const char* folder);
    void onSkillTap(Event& e);
    void onSkillQueued(const Value& reply);
    void playReady();
    void showGuideArrow();
    void removeGuideArrow();
    static std::int32_t powerOf(std::int32_t skillId);
    static void grey(IconLoader& picture, bool on);

    Weak<FightingPanel> panel_;
    Ref<Clip> skin_;
    Ref<Clip> arrow_;
    /// Slot clip name → the skill in it.
    std::map<std::string, std::int32_t> skillOfSlot_;
    /// Skill → its slot's picture.
    std::map<std::int32_t, Ref<IconLoader>> pictureOf_;
    Ref<IconLoader> queued_;
    Ref<PreinstallEffectPlay> ready_;
    std::int32_t currentPower_ = 0;
    std::int32_t lastPower_ = 0;
};
