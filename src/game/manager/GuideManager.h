#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class CfgGuide;
class Cfg_newbie_guide;

/// The newbie guide: runs one module of the guide table at a time, takes its steps off the front one by one,
/// sends each to the world map or to the screen that owns the button it names, and tells the server when the
/// module counts as done. Every guided control calls `guideManeger` right after its own action.
class GuideManager : public Object {
public:
    static GuideManager& inst();

    /// Starts module `moduleId` at its first step. Unknown modules and those of a dungeon mission start nothing.
    void getGuideInfo(std::int32_t moduleId);
    /// Moves the guide on: the overlays of the last step go, the next step runs; a module that has run out of
    /// steps hands over to the next one by id. Outside a module only the overlays go.
    void guideManeger();
    /// The hero has risen to `level`: a module waiting for that level starts, over whatever was open.
    void levelUpGuide(std::int32_t level);
    /// A dungeon mission was won: its module becomes the current one and, when the server says the mission is
    /// new to the player, its story is told.
    void ectypeOverGuide(std::int32_t missionId);
    /// Lights the control of highlight step `step` once more, when it is still the step shown: a request its tap
    /// made has failed, and the tap may be made again. Nothing is reported or taken off the module.
    void relight(std::int32_t step);
    /// The player leaves the world map: the module that was running and any story still open end here, and the
    /// guide's table is read again from its cache file, so that the next account starts clean.
    void endRun();

    /// A module is running.
    bool isGuide = false;
    /// The running module's id.
    std::int32_t currentGuideId = 0;
    /// The step that ran last.
    std::int32_t currentGuideId_In = 0;

    // Module start conditions.
    static constexpr std::int32_t TERMS_MISSION = 2;
    static constexpr std::int32_t TERMS_LEVEL = 3;
    // Step kinds.
    static constexpr std::int32_t STEP_HIGHLIGHT = 1;
    static constexpr std::int32_t STEP_STORY = 2;
    static constexpr std::int32_t STEP_CARD = 3;
    static constexpr std::int32_t STEP_BATTLE = 4;
    /// The battle step that ends the battle's own guided play.
    static constexpr std::int32_t LAST_BATTLE_STEP = 80;

    // The controls that steps name.
    static constexpr const char* bagBtn = "bagBtn";
    static constexpr const char* skillBtn = "skillBtn";
    static constexpr const char* yewaiBtn = "yewaiBtn";
    static constexpr const char* roleBtn = "roleBtn";
    static constexpr const char* mallBtn = "mallBtn";
    static constexpr const char* forgeBtn = "forgeBtn";
    static constexpr const char* socialBtn = "socialBtn";
    static constexpr const char* story = "story";
    static constexpr const char* homePageBtn = "homePageBtn";
    static constexpr const char* bagBtnEquipBtn = "bagBtnEquipBtn";
    static constexpr const char* item = "item";
    static constexpr const char* equipTipsUseBtn = "equipTipsUseBtn";
    static constexpr const char* ItemTipsUseBtn = "ItemTipsUseBtn";
    static constexpr const char* closeBtn = "closeBtn";
    static constexpr const char* okBtn = "okBtn";
    static constexpr const char* skill = "skill";
    static constexpr const char* skillTipsUseBtn = "skillTipsUseBtn";
    static constexpr const char* skillTipsUpBtn = "skillTipsUpBtn";
    static constexpr const char* ectypeBtn = "ectypeBtn";
    static constexpr const char* city1003 = "1003";
    static constexpr const char* city1004 = "1004";
    static constexpr const char* mission_1 = "mission_1";
    static constexpr const char* mission_2 = "mission_2";
    static constexpr const char* mission_3 = "mission_3";
    static constexpr const char* mission_4 = "mission_4";
    static constexpr const char* mission_5 = "mission_5";
    static constexpr const char* selfFtBtn = "selfFtBtn";
    static constexpr const char* ectypeCloseBtn = "ectypeCloseBtn";
    static constexpr const char* fightingPanel = "fightingPanel";
    static constexpr const char* skillBtnFt = "skillBtnFt";
    static constexpr const char* quitBtn = "quitBtn";
    static constexpr const char* armsGrid = "armsGrid";
    static constexpr const char* tipsTakeOffBtn = "tipsTakeOffBtn";
    static constexpr const char* buyBtn = "buyBtn";
    static constexpr const char* mall_type3 = "mall_type3";
    static constexpr const char* mallOkBtn = "mallOkBtn";
    static constexpr const char* forgeGrid1 = "forgeGrid1";
    static constexpr const char* forgeGrid2 = "forgeGrid2";
    static constexpr const char* forgeGrid3 = "forgeGrid3";
    static constexpr const char* forgeGrid4 = "forgeGrid4";
    static constexpr const char* needEquip = "needEquip";
    static constexpr const char* forgeInBtn = "forgeInBtn";
    static constexpr const char* strengthBtn = "strengthBtn";
    static constexpr const char* composeBtn = "composeBtn";
    static constexpr const char* decomposeBtn = "decomposeBtn";
    static constexpr const char* composeGrid1 = "composeGrid1";
    static constexpr const char* composeInBtn = "composeInBtn";
    static constexpr const char* emailPanelBtn = "emailPanelBtn";
    static constexpr const char* fetchBtn_1 = "fetchBtn_1";
    static constexpr const char* fetchBtn_2 = "fetchBtn_2";
    static constexpr const char* fetchBtn_3 = "fetchBtn_3";
    static constexpr const char* allFetchBtn = "allFetchBtn";
    static constexpr const char* spaceGuide = "spaceGuide";
    static constexpr const char* spaceTab2 = "spaceTab2";
    static constexpr const char* spaceStarBtn = "spaceStarBtn";

private:
    void runStep(std::int32_t id);
    void route(const Cfg_newbie_guide& step);
    void routeToScreen(const std::string& panelName, const std::string& buttonName);
    void report();
    void rest();
    void onGuide(const Value& reply);
    void onStoryId(const Value& reply);

    // The running module's row: its step list is taken from the row itself, so a module's steps are spent until
    // the player leaves the world map, when the table is read again as it arrived.
    Ref<CfgGuide> module_;
    std::int32_t reportStep_ = 0;
    std::int32_t storyStep_ = 0;
};
