#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/assets/IconLoader.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/guide/ArrowsPanel.h"
#include "game/view/guide/FightingGuidePanel.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"

namespace {

/// The first object under `root`, in painting order, for which `match` holds.
DisplayObject* findUnder(DisplayObject& root, const std::function<bool(DisplayObject&)>& match) {
    if (match(root)) return &root;
    auto* container = dynamic_cast<Container*>(&root);
    if (!container) return nullptr;
    for (const auto& child : container->children())
        if (auto* found = findUnder(*child, match)) return found;
    return nullptr;
}

/// Where the part shows, in the game's own 640 × 960, whatever the screen's size.
Point centreOf(const DisplayObject& o) {
    Rect r = o.visibleBounds(Kelvo::app());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An arrow's tip lies on what it points at, or this close to it: the arrow nods by ten pixels.
constexpr double ARROW_REACH = 20;

// Places far from any one control, for taps that the guide's shade must swallow.
constexpr Point ELSEWHERE[] = {{30, 480}, {610, 480}, {320, 140}, {320, 930}, {30, 930}, {610, 140}};

// The guide is played to its end within this many moves. Between moves the game plays on by itself (a battle's
// rounds, a reply), which counts against no move but may not show nothing to do for longer than a stall.
constexpr int MOST_MOVES = 120;
constexpr int MOVE_MS = 300;
constexpr int STALL_MS = 60000;
// The guide counts as resting when it has asked for nothing for this long.
constexpr int REST_MS = 4000;
// The last module of the first hour, as the server keeps it once done.
constexpr int LAST_FIRST_HOUR_MODULE = 4;

}  // namespace

// A player new to the game, on a fresh storage folder, from the login screen through the intro and role creation,
// then the whole newbie guide, tapping only what the guide lights, and then the world map on his own.
class FirstHourJourney : public Journey {
protected:
    static Ref<Main> main() { return Main::instance(); }
    static GuideManager& guide() { return GuideManager::inst(); }

    void createHero() {
        play().tap("enterBtn").until("createRole/person1");
        play().until([&] { return !play().textOf("roleName").empty(); }, "a random name");
        play().wait(500);
        play().tap("createBtn").until("frontUI");
        closeNotice();
    }
    /// The day's notice greets every entry to the world map, over the guide.
    void closeNotice() {
        play().until("NoticePanel/okBtn");
        settle();
        play().tap("NoticePanel/okBtn").wait(MOVE_MS);
    }

    /// The battle guide's card on show, or none.
    static Ref<FightingGuidePanel> card() {
        if (!main()) return {};
        for (const auto& child : main()->children())
            if (auto found = child.as<FightingGuidePanel>(); found && found->parent()) return found;
        return {};
    }
    /// The skill that the battle's own guide arrow points at: the slot holding a skill nearest its tip.
    static DisplayObject* skillPointedAt() {
        Ref<FightingPanel> battle = FightingManager::inst().panel();
        Clip* arrow = battle ? arrowUnder(*battle) : nullptr;
        if (!arrow) return nullptr;
        Point tip = tipOf(*arrow);
        DisplayObject* nearest = nullptr;
        for (int slot = 1; slot <= 4; ++slot) {
            auto* found = findUnder(*battle, [&](DisplayObject& o) {
                auto* c = dynamic_cast<Container*>(&o);
                if (!c || o.name() != "skillBtn_" + std::to_string(slot)) return false;
                const auto& held = c->children();
                return std::any_of(held.begin(), held.end(), [](const auto& child) {
                    auto picture = child.template as<IconLoader>();
                    return picture && picture->id != 0;
                });
            });
            if (found && (!nearest || reach(tip, *found) < reach(tip, *nearest))) nearest = found;
        }
        if (nearest) expectPointedAt(*arrow, *nearest);
        return nearest;
    }

    /// A shown guide arrow under `root`, or none.
    static Clip* arrowUnder(DisplayObject& root) {
        return dynamic_cast<Clip*>(findUnder(root, [](DisplayObject& o) {
            auto* clip = dynamic_cast<Clip*>(&o);
            return clip && clip->visible() && clip->stage() && clip->symbol() == ArrowsPanel::SYMBOL;
        }));
    }
    static Point tipOf(const Clip& arrow) { return Kelvo::app()->globalToLocal(ArrowsPanel::tipOf(arrow)); }
    /// How far `at` lies outside the part's box, in the game's own pixels.
    static double reach(Point at, const DisplayObject& part) {
        Rect r = part.visibleBounds(Kelvo::app());
        return std::hypot(std::max({r.x - at.x, 0.0, at.x - r.right()}),
                          std::max({r.y - at.y, 0.0, at.y - r.bottom()}));
    }
    static void expectPointedAt(const Clip& arrow, const DisplayObject& control) {
        Point tip = tipOf(arrow);
        EXPECT_LE(reach(tip, control), ARROW_REACH)
            << "the arrow of step " << guide().currentGuideId_In << " points at " << tip.x << "," << tip.y
            << ", away from " << control.name();
    }

    /// What a tap anywhere but the lit control would change: the step, the lit control, the open panel, the tips
    /// and the story (toasts come and go by themselves).
    std::tuple<int, DisplayObject*, Sprite*, int, bool> guideScene() {
        return {guide().currentGuideId_In, main()->litControl().get(), UIManager::inst().getCurOpenPanel().get(),
                TipManager::getInstance().openCount(), bool(main()->story())};
    }
    /// A tap far from the lit control does nothing at all.
    void tapElsewhere(const DisplayObject& lit) {
        Point control = centreOf(lit);
        Point far = *std::max_element(std::begin(ELSEWHERE), std::end(ELSEWHERE),
                                      [&](Point a, Point b) { return distance(a, control) < distance(b, control); });
        auto before = guideScene();
        play().tap(far.x, far.y);
        play().wait(MOVE_MS);
        settle();
        EXPECT_EQ(guideScene(), before) << "a tap at " << far.x << "," << far.y << " beside " << lit.name()
                                        << " at step " << guide().currentGuideId_In << " changed something";
    }

    /// One move of the guide's asking, read from what it shows; false when it shows nothing to do.
    bool followOnce(std::set<int>& steps) {
        int step = guide().currentGuideId_In;
        bool firstSight = steps.insert(step).second;
        if (firstSight && std::getenv("TAVRIN_SHOTS")) {
            play().wait(MOVE_MS);
            shot("guide-step-" + std::to_string(step) + ".png");
        }
        if (main()->story()) {
            play().tap("guideStoryPanel");
            return true;
        }
        if (auto shown = card(); shown && shown->guideCfgId() != FightingGuidePanel::SKILL_CARD) {
            play().tap(*shown->childAt(shown->numChildren() - 1));
            return true;
        }
        if (Ref<DisplayObject> lit = main()->litControl()) {
            if (Clip* arrow = arrowUnder(*Kelvo::app())) expectPointedAt(*arrow, *lit);
            if (firstSight) tapElsewhere(*lit);
            play().tap(*lit);
            return true;
        }
        if (auto* skill = skillPointedAt()) {
            play().tap(*skill);
            return true;
        }
        return false;
    }

    /// Plays the guide to its rest and answers the steps it showed.
    std::set<int> followTheGuide() {
        std::set<int> steps;
        int moves = 0, stalled = 0, idle = 0;
        while (moves < MOST_MOVES && idle < REST_MS && stalled < STALL_MS) {
            bool moved = followOnce(steps);
            play().wait(MOVE_MS);
            settle();
            moves += moved;
            stalled = moved ? 0 : stalled + MOVE_MS;
            idle = moved || guide().isGuide ? 0 : idle + MOVE_MS;
        }
        EXPECT_FALSE(guide().isGuide) << "the guide still runs at step " << guide().currentGuideId_In << " after "
                                      << moves << " moves, showing nothing to do for " << stalled << " ms";
        return steps;
    }

    nlohmann::json gameNow() {
        auto base = gateway->url().substr(0, gateway->url().find("/gateway"));
        auto answer = httplib::Client(base).Get("/practice/state?account=player");
        return answer ? nlohmann::json::parse(answer->body) : nlohmann::json();
    }
};

TEST_F(FirstHourJourney, ANewPlayerFollowsTheLitControlsThroughTheWholeGuideAndThenPlaysOnHisOwn) {
    createHero();
    std::set<int> steps = followTheGuide();
    for (int step : {1, 2, 13, 14, 15, 16, 17, 31, 32, 37, 38, 40, 41})
        EXPECT_TRUE(steps.contains(step)) << "step " << step << " was never shown";
    EXPECT_EQ(gameNow()["roleData"]["guideId"], LAST_FIRST_HOUR_MODULE);
    EXPECT_EQ(play().errors(), 0) << play().lastError();

    // The world map's screens answer the player now that the guide rests.
    play().tap("bagBtn").wait(MOVE_MS);
    EXPECT_TRUE(UIManager::inst().isopen<ItemPanelNew>());
    play().tap("itemPanelNew/closeBtn").wait(MOVE_MS);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    play().tap("roleHead").until([] { return UIManager::inst().isopen<RolePanelNew>(); }, "the character screen");
    play().wait(1000);
    shot("first-hour-role.png");
    play().tap("closeBtn").wait(MOVE_MS);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    play()
        .tap("city_1003")
        .until([] { return main()->ectypePanel() && main()->ectypePanel()->parent(); }, "the dungeon city");
    settle();
    shot("first-hour-dungeon.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();

    // Played again on the same storage and account, nothing of the guide comes back.
    quit();
    play().tap("enterBtn").until("frontUI");
    closeNotice();
    play().wait(REST_MS);
    EXPECT_FALSE(main()->story()) << "a told story is told again";
    EXPECT_FALSE(main()->litControl()) << "a done step is lit again";
    EXPECT_FALSE(guide().isGuide);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
