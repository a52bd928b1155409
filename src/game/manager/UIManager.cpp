/*
 * Swaps panels in the single slot of the world map's front layer, stacks activity screens on its
 * map layer and floats short messages over the whole app. Opening either kind of screen first runs
 * closeActivityManage, which needs the old panel still in the slot to tell what is being left, and
 * only then empties the slot. The world map is found through Main::instance(), while the named
 * layers come from the public members, which stay unused until someone sets them.
 */
#include "UIManager.h"

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "game/configs/ServiceName.h"
#include "game/manager/CheckServerManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/panel/main/NoticePanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeName.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* TOAST_SYMBOL = "info";
// Each toast still showing pushes a new one this far down.
constexpr double TOAST_LINE = 36;
// The background reaches this much past the text.
constexpr double TOAST_MARGIN = 12;
constexpr double RISE_SECONDS = 0.7;
constexpr const char* RISE = "-=20";
constexpr double FADE_SECONDS = 0.3;
constexpr const char* FADE_RISE = "-=30";

// The veil under every panel: the whole design screen, dimmed in the map's brown.
constexpr double VEIL_WIDTH = 640;
constexpr double VEIL_HEIGHT = 960;
constexpr std::uint32_t VEIL_COLOUR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;

// The activity hub and the city-war team screen, known here by their names only: they belong to the activities.
constexpr const char* ACTIVITY_PANEL = "ActivityPanel";
// Compared with the open panel's class name as text, so renaming that class without this constant
// ends the match silently.
constexpr const char* CITY_WAR_PANEL = "CityWarPanel";
constexpr const char* TEAM_QUIT_TEXT = "您已退出组队！！！";
constexpr std::uint32_t TEAM_QUIT_COLOUR = 0xFF6600;
constexpr double TEAM_QUIT_SECONDS = 2;

Main& worldMap() {
    Ref<Main> main = Main::instance();
    if (!main) throw MissingError("panels open on the world map, and there is none");
    return *main;
}
}  // namespace

UIManager& UIManager::inst() { return Runtime::current().single<UIManager>(); }

void UIManager::closeCurrent() {
    if (!curopenPanel_) return;
    // The slot is emptied before the panel leaves the display, so code that runs on its removal
    // already finds no open panel; the local reference keeps the panel alive until then.
    Ref<Sprite> panel = std::move(curopenPanel_);
    panel->removeFromParent();
}

void UIManager::show(Ref<Sprite> panel) {
    // Fetched first because a missing map throws, and the panel now open should then stay open.
    Ref<Clip> front = worldMap().frontUI();
    closeCurrent();
    curopenPanel_ = panel;
    panel->setPosition(PANEL_X, PANEL_Y);
    front->addChild(panel);
    // Drawn after the panel is added, since a panel may move itself once it is on the display; the veil starts
    // from wherever it went.
    Graphics& veil = panel->graphics();
    veil.beginFill(VEIL_COLOUR, VEIL_ALPHA);
    // The rectangle is in the panel's own coordinates: a panel still at (6, 120) draws from (-6,
    // -120), which puts the veil's corner on the layer's origin.
    veil.drawRect(-panel->x(), -panel->y(), VEIL_WIDTH, VEIL_HEIGHT);
    veil.endFill();
}

void UIManager::closeAllOpenPanel() {
    if (curopenPanel_) {
        // Has to come before closeCurrent, since it looks at the class of the panel in the slot.
        closeActivityManage();
        closeCurrent();
    }
    // The list is taken over whole, so a screen that calls closeSpecialPanel while it is removed
    // cannot change the list being walked. The newest screen may be in it twice; the second time
    // its parent is no longer the map layer and it is passed over.
    std::vector<Ref<DisplayObject>> screens = std::move(specialPanels_);
    if (specialPanel) screens.push_back(std::move(specialPanel));
    Ref<Main> main = Main::instance();
    for (const Ref<DisplayObject>& screen : screens)
        if (main && screen->parent() == main->midUI().get()) screen->removeFromParent();
}

void UIManager::openSpecialPanel(const Ref<DisplayObject>& screen) {
    Main& map = worldMap();
    closeActivityManage();
    closeCurrent();
    // A screen opened again moves to the newest end instead of being listed twice: A, B becomes B,
    // A.
    std::erase(specialPanels_, screen);
    specialPanels_.push_back(screen);
    specialPanel = screen;
    map.midUI()->addChild(screen);
}

void UIManager::closeSpecialPanel(DisplayObject& screen) {
    if (Ref<Main> main = Main::instance(); main && screen.parent() == main->midUI().get()) screen.removeFromParent();
    // Compared by address, as only a reference is at hand. An older screen left in the list does
    // not become specialPanel again.
    std::erase_if(specialPanels_, [&](const Ref<DisplayObject>& open) { return open.get() == &screen; });
    if (specialPanel.get() == &screen) specialPanel.reset();
}

bool UIManager::current(const char* panelClass) const {
    // Takes the panel's actual class, so a class derived from the named one does not match, unlike
    // in isopen.
    return curopenPanel_ && shortTypeName(typeid(*curopenPanel_)) == panelClass;
}

void UIManager::closeActivityManage() {
    if (isSocietyPre && current(ACTIVITY_PANEL)) {
        // Cleared before the command goes out, so a further call while the panel is still open
        // sends nothing.
        isSocietyPre = false;
        CheckServerManager::inst().callServer(ServiceName::LEGION_MATCH_QUIT, Value::object(),
                                              {this, &UIManager::onTeamQuit});
    }
    if (isCityWarTeam && current(CITY_WAR_PANEL))
        CheckServerManager::inst().callServer(ServiceName::CITY_TEAM_QUIT, Value::object(),
                                              {this, &UIManager::onTeamQuit});
}

void UIManager::onTeamQuit(const Value& /*reply*/) {
    info(Utils::getHtmlText(TEAM_QUIT_TEXT, TEAM_QUIT_COLOUR), thirdOfScreen(), TEAM_QUIT_SECONDS);
}

// An unknown name and a layer not yet set both give null, which the callers take as nothing to do.
Container* UIManager::layerNamed(std::string_view layer) const {
    if (layer == "main") return main.get();
    if (layer == "panel") return panel.get();
    if (layer == "alert") return alert.get();
    return nullptr;
}

void UIManager::place(const Ref<DisplayObject>& view, std::string_view layer, bool remove, int index) {
    Container* into = layerNamed(layer);
    if (!into || !view) return;
    if (remove) into->removeChildren();
    // Counted after the emptying: with `remove` the count is 0, so index 3 simply puts the view on
    // top.
    if (index == -1 || index >= static_cast<int>(into->numChildren()))
        into->addChild(view);
    else
        into->addChildAt(view, index);
}

void UIManager::open(const Ref<DisplayObject>& target, std::string_view layer) {
    if (Container* into = layerNamed(layer); into && target) into->addChild(target);
}

void UIManager::showFront(const char* child, bool shown) {
    if (!main || !main->frontUI()) return;
    if (auto bar = main->frontUI()->findPart<DisplayObject>(child)) bar->setVisible(shown);
}

void UIManager::info(const std::string& htmlText, double y, double seconds) {
    Ref<Clip> toast = Library::current().create(TOAST_SYMBOL);
    // Taps go through a toast to whatever lies under it.
    toast->setMouseEnabled(false);
    toast->setMouseChildren(false);

    auto text = toast->part<TextField>("text");
    text->setHtmlText("  " + htmlText + "  ");
    // With two messages showing, a start of 200 becomes 200 + 2 * 36 = 272.
    toast->setY(static_cast<int>(y) + TOAST_LINE * toastCount_);
    toast->setX((Config::gameWidth() - toast->width()) / 2);

    auto bg = toast->part<DisplayObject>("bg");
    bg->setWidth(text->textWidth() + TOAST_MARGIN);
    bg->setX((text->width() - text->textWidth()) / 2);

    Container* app = Kelvo::app();
    // Thrown before the count goes up, so a message that never showed does not push later ones
    // down.
    if (!app) throw MissingError("a toast needs the document object to lie on");
    ++toastCount_;
    app->addChild(toast);

    // For 2 seconds the line runs 0.7 + 2 + 0.3 = 3 seconds and rises 20, then 30. The hold drops
    // fractions, so 2.9 also holds for 2.
    auto line = make<Timeline>(TimelineOptions{.onComplete = {toast.get(), &DisplayObject::removeFromParent}});
    line->append(Tween::to(toast, RISE_SECONDS, {{"alpha", 1}, {"y", RISE}}))
        .appendHold(static_cast<int>(seconds))
        .append(Tween::to(toast, FADE_SECONDS, {{"alpha", 0}, {"y", FADE_RISE}}));
    // Added last because the duration is read here and covers only what has been appended so far.
    // It brings the count down again, once for each message.
    line->addCallback(this, &UIManager::onToastEnded, line->duration());
}

int UIManager::thirdOfScreen() { return Config::gameHeight() / 3; }

void UIManager::notice(const std::string& msg) {
    if (np) np->startShow(msg);
}

void UIManager::close(DisplayObject& target) { target.removeFromParent(); }

void UIManager::onToastEnded() { --toastCount_; }
