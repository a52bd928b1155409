#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "game/core/State.h"
#include "platform/core/Value.h"

class AlertPanel;
class Clip;
class CustomList;
class CustomTab;
class Event;
class IconLoader;
class MouseEvent;
class RaidCell;

/// The dungeon screen: the strip of chapters, the normal and elite tabs, the chosen chapter's map of missions
/// with their locks and stars, the challenges left today and the chapter's rewards. A mission opens its dialog;
/// a fight started there closes the screen, and the world map opens it again on the same chapter and tab when
/// the battle is over.
class EctypePanel : public State {
public:
    static constexpr int NORMAL = 1;
    static constexpr int ELITE = 10;
    /// Dungeon challenges a day, of which the player's record counts those used.
    static constexpr int CHALLENGES = 50;
    static constexpr std::int32_t FIRST_MISSION = 200101;
    static constexpr std::int32_t FIRST_ELITE_MISSION = 300101;
    static constexpr std::int32_t ELITE_OFFSET = 1000;

    /// Opens on chapter `raidId`, on the elite tab for type 10 and on the normal one otherwise.
    EctypePanel(std::int32_t raidId, int type);

    /// Chooses the chapter (each id when not 0) and asks for the stars of the current tab's chapter.
    void getRaidStar(std::int32_t raidId = 0, std::int32_t eliteRaidId = 0);
    /// The guide's steps on this screen: a mission's seal ("mission_1" …), the dialog's manual fight
    /// ("selfFtBtn") or the back button ("ectypeCloseBtn").
    void ectypeGuideBtn(const std::string& button);
    /// Adds the seal of one mission to the map at its column and row, showing its marks and stars.
    void setCheckpoint(std::int32_t missionId, int column, int row, int stars);

    int currentRaidType = NORMAL;
    std::int32_t currentRaidId = 0;
    std::int32_t currentEliteRaidId = 0;

    /// The seals on show, in mission order, and the mission each stands for.
    const std::vector<Ref<Clip>>& missionIcons() const { return icons_; }
    const std::vector<std::int32_t>& missions() const { return missions_; }
    const std::vector<Ref<RaidCell>>& chapters() const { return cells_; }
    /// The open mission dialog, or empty.
    Ref<AlertPanel> dialog() const;

private:
    void build(std::int32_t raidId, int type);
    void buildStrip(std::int32_t raidId);
    void onChapter(Event& e);
    void onTab(const Ref<Clip>& tab);
    std::int32_t tabChapter() const;

    void onStars(const Value& reply);
    void drawMap();
    void clearNames();
    void showMarks(Clip& icon, std::int32_t missionId);
    void centreName(Event& e);
    void onMission(MouseEvent& e);
    void onFightStarted();
    void onMopUp();

    void onBack();
    Ref<SoundButton> backBtn_;
    void onRewards();
    void leave();

    Ref<Clip> skin_;
    Ref<Clip> map_;
    Ref<IconLoader> boss_;
    Ref<CustomList> strip_;
    Ref<CustomTab> tabs_;
    SoundButtons buttons_;
    std::vector<Ref<RaidCell>> cells_;
    std::vector<Ref<Clip>> icons_;
    std::vector<std::int32_t> missions_;
    std::vector<Ref<IconLoader>> names_;
    Weak<AlertPanel> dialog_;
    Value stars_;
    bool canGot_ = false;
};
