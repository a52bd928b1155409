#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class DisplayObject;

/// The game's short floating messages, and a few values that screens hand to one another.
class UIManager : public Object {
public:
    static UIManager& inst();

    /// Shows a one-line message of the game's markup that rises, holds and fades. It starts at `y`, one line
    /// lower for each message still showing, and holds for `seconds` whole seconds.
    void info(const std::string& htmlText, double y = 200, double seconds = 2);

    /// Takes `target` off its parent, when it has one.
    void close(DisplayObject& target);

    /// Messages now on screen.
    int toastCount() const noexcept { return toastCount_; }

    // Screen ids, as the newbie guide's table names the screens.
    static constexpr const char* MAIN = "main";
    static constexpr const char* ECTYPEPANEL = "ectypePanel";
    static constexpr const char* ARENAPANEL = "arenaPanel";
    static constexpr const char* ROLEPANEL = "rolePanel";
    static constexpr const char* ACTIVITYPANEL = "activityPanel";
    static constexpr const char* BAGPANEL = "bagPanel";
    static constexpr const char* SKILLPANEL = "skillPanel";
    static constexpr const char* UNIONBASEPANEL = "unionBasePanel";
    static constexpr const char* SOCIALCHOICEPANEL = "socialChoicePanel";
    static constexpr const char* FRIENDSPANEL = "friendsPanel";
    static constexpr const char* EMAILPANEL = "EmailPanel";
    static constexpr const char* SHOPPANEL = "shopPanel";
    static constexpr const char* WORDMAP = "wordMap";
    static constexpr const char* FORGEPANEL = "forgePanel";
    static constexpr const char* FORGECHOICEPANEL = "forgeChoicePanel";
    static constexpr const char* COMPOSEPANEL = "composePanel";
    static constexpr const char* MALLPANEL = "mallPanel";
    static constexpr const char* BAG_EQUIPE_TIPS = "bagEquipeTips";
    static constexpr const char* BAG_ITEM_TIPS = "bagItemTips";
    static constexpr const char* SKILL_TIPS_PANEL = "skillTipsPanel";
    static constexpr const char* FIGHTINGPANEL = "fightingPanel";
    static constexpr const char* SPACETREASUREPANEL = "spaceTreasurePanel";

    /// Set by the city-war screen when the player creates or joins a team; nothing clears it.
    bool isCityWarTeam = false;
    /// The chapter the next opening of the dungeon screen shows; 0 for none.
    int currentChooseRaidId = 0;
    /// 1 normal, 10 elite.
    int currentChooseRaidType = 1;
    /// The last sweep reply, for the sweep-result view.
    Value ectypeMopUpReward;
    std::vector<int> skillIdArr;
    /// The text scroller's last drag step, which the notice dialog applies to its thumb.
    int noticeBarMoveY = 0;

private:
    void onToastEnded();

    int toastCount_ = 0;
};
