#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class DisplayObject;
class Main;
namespace panel::main {
class NoticePanel;
}

/// The one slot of the screens opened inside the world map, the game's short floating messages, and a few values
/// that screens hand to one another.
class UIManager : public Object {
public:
    static UIManager& inst();

    /// Opens a panel of class `T` on the world map's front layer in place of the one open, or with `close`
    /// closes the open one, whatever `T` is. A panel of `T` already open stays as it is and `data` is dropped.
    /// The new panel is made (with `data` when it is not null) while the old one is still open, so that its
    /// constructor can see it. The panel lies at (6, 120) over a veil that dims the whole screen and takes
    /// every tap outside its skin.
    template <class T>
    void openPanelInMain(bool close = false, const Value& data = Value()) {
        static_assert(std::is_base_of_v<Sprite, T>, "a panel draws its veil into its own graphics");
        closeActivityManage();
        if (close) return closeCurrent();
        if (isopen<T>()) return;
        if constexpr (std::is_constructible_v<T, const Value&>) {
            if (!data.isNone()) return show(make<T>(data));
        }
        show(make<T>());
    }
    /// Whether the open panel is a `T`, or made from one.
    template <class T>
    bool isopen() const {
        return dynamic_cast<const T*>(curopenPanel_.get()) != nullptr;
    }
    const Ref<Sprite>& getCurOpenPanel() const { return curopenPanel_; }
    /// Closes the open panel and takes every activity screen off the map layer.
    void closeAllOpenPanel();
    /// Shows `screen` as the activity screen of the run: the open panel closes, `screen` becomes `specialPanel`
    /// and goes on top of the world map's map layer, under the HUD. Activity screens already there stay under it.
    void openSpecialPanel(const Ref<DisplayObject>& screen);
    /// Takes `screen` off the map layer when it is there, and clears `specialPanel` when it holds `screen`.
    void closeSpecialPanel(DisplayObject& screen);
    /// Leaving the hub while queued for the guild war leaves the queue, once; leaving the city-war screen while in
    /// a city-war team quits the team on the server (the screen clears its flag as it goes).
    void closeActivityManage();

    /// Shows the one kept `T` of the run (made on first use) on the layer named `layer` ("main", "panel" or
    /// "alert"), emptied first with `remove`, on top or at `index`, then hands it `data` when there is some.
    /// `T` is a component: it has `display()` and `setData(data)`. Without the layer nothing is shown.
    template <class T>
    Ref<T> openPanel(const Value& data = Value(), std::string_view layer = "panel", bool remove = true,
                     int index = -1) {
        Ref<Object>& kept = panelCache_[std::type_index(typeid(T))];
        if (!kept) kept = make<T>();
        Ref<T> instance = kept.as<T>();
        place(instance->display(), layer, remove, index);
        if (!data.isNone()) instance->setData(data);
        return instance;
    }
    /// Adds `target` on top of the layer named `layer`.
    void open(const Ref<DisplayObject>& target, std::string_view layer = "panel");
    void hideMoney() { showFront("money", false); }
    void showMoney() { showFront("money", true); }
    void hideRole() { showFront("role", false); }
    void showRole() { showFront("role", true); }
    /// The layers of `openPanel` and `open`, and the map whose front layer the money and role bars lie on.
    Ref<Main> main;
    Ref<Container> panel;
    Ref<Container> alert;

    /// The activity screen opened last on the world map's map layer.
    Ref<DisplayObject> specialPanel;

    static constexpr double PANEL_X = 6;
    static constexpr double PANEL_Y = 120;

    /// Shows a one-line message of the game's markup that rises, holds and fades. It starts at `y`, one line
    /// lower for each message still showing, and holds for `seconds` whole seconds.
    void info(const std::string& htmlText, double y = 200, double seconds = 2);
    /// A third of the way down the design screen, where the notices that answer the player start. Pop-ups are
    /// placed on the design screen, so this is the same place on every window.
    static int thirdOfScreen();

    /// Passes an announcement to the marquee strip; without a strip it is dropped.
    void notice(const std::string& msg);
    /// The marquee strip of the server's announcements, set by whoever lays one out.
    Ref<panel::main::NoticePanel> np;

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

    /// Set by the city-war screen while the player is in a team there; the screen clears it when it leaves.
    bool isCityWarTeam = false;
    /// Set by the guild war's match panel while the player waits in the match queue.
    bool isSocietyPre = false;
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
    Container* layerNamed(std::string_view layer) const;
    void place(const Ref<DisplayObject>& view, std::string_view layer, bool remove, int index);
    void showFront(const char* child, bool shown);
    void onTeamQuit(const Value& reply);
    bool current(const char* panelClass) const;
    void closeCurrent();
    void show(Ref<Sprite> panel);
    void onToastEnded();

    Ref<Sprite> curopenPanel_;
    // Every activity screen opened on the map layer and not yet closed, oldest first.
    std::vector<Ref<DisplayObject>> specialPanels_;
    std::map<std::type_index, Ref<Object>> panelCache_;

    int toastCount_ = 0;
};
