#pragma once

#include <cstdint>
#include <vector>

#include "game/controls/SoundButton.h"
#include "platform/clip/Clip.h"
#include "platform/events/EventDispatcher.h"

class IconLoader;

/// The controls of a town's skin: the hero's head, the way back to the world map, the buttons the map also has,
/// the town's own shops with their fold button, and one button for each raid of the town's row in cfg_city.
/// Sends LEAVE when the player heads back to the world map.
class TownControls : public EventDispatcher {
public:
    TownControls(Ref<Clip> skin, std::int32_t townId);

    /// The town's own buttons show on the fold button's frame 1 and are folded away on its frame 2.
    void toggleFold();
    bool folded() const;

    /// The raid buttons, top to bottom, each named by its raid id.
    const std::vector<Ref<Clip>>& raidButtons() const { return raids_; }
    const Ref<IconLoader>& head() const { return head_; }

    static constexpr const char* LEAVE = "LEAVE_TOWN";
    static constexpr const char* RAID_PREFIX = "com.velkor.assets.fbs";
    // The raid buttons run down the left from under the head, one row apart.
    static constexpr double RAID_TOP = 110;
    static constexpr double RAID_ROW = 72;
    static constexpr int SHOWN = 1;
    static constexpr int FOLDED = 2;

private:
    void placeOwnButtons(std::int32_t townId);
    void showOwnButtons();
    void buildRaids(std::int32_t townId);

    void leave();
    void closeSocial();
    // Wired to the screens each opens; a screen's line comes with that screen.
    void toggleGrocery();
    void openForge();
    void openMarket();
    void openRank();
    void openSettings();
    void openBenefits();

    Ref<Clip> skin_;
    Ref<Clip> fold_;
    Ref<IconLoader> head_;
    SoundButtons buttons_;
    std::vector<Ref<Clip>> own_;
    std::vector<Ref<Clip>> raids_;
};
