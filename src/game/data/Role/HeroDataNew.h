#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.h"

/// The player's one hero. Level and experience announce every assignment with "UPDATE_CHANGE"; a rise of the
/// level over a known one plays the level-up effect first.
class HeroDataNew : public EventDispatcher {
public:
    static constexpr int EQUIPMENT_PARTS = 8;
    static constexpr int CARD_SLOTS = 4;

    static HeroDataNew& inst();

    std::int32_t heroId = 0;
    /// 1001, 1002 or 1003.
    std::int32_t job = 0;

    std::int32_t level() const noexcept { return level_; }
    void setLevel(std::int32_t value);
    /// The level an entry to the game brings: announced, but never a rise, whatever stood before.
    void enterLevel(std::int32_t value);
    /// Within the current level.
    std::int32_t experience() const noexcept { return experience_; }
    void setExperience(std::int32_t value);

    /// What part 1 … 8 wore at entry to the game (0 = empty); the live map of worn equipment is the hero
    /// manager's.
    std::int32_t equipment(int part) const;
    void setEquipment(int part, std::int32_t equipmentId);
    /// The card in slot 1 … 4, 0 for none.
    std::int32_t card(int slot) const;
    void setCard(int slot, std::int32_t cardId);

    /// "战士", "法师", "降魔师" for the three jobs, the empty text for anything else.
    static std::string getJobName(std::int32_t jobId);

private:
    void storeLevel(std::int32_t value);
    void announce(const char* key, std::int32_t value);

    std::int32_t level_ = 0;
    std::int32_t experience_ = 0;
    std::array<std::int32_t, EQUIPMENT_PARTS> equipment_{};
    std::array<std::int32_t, CARD_SLOTS> cards_{};
};
