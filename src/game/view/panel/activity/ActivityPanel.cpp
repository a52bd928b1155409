#include "ActivityPanel.h"

#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/activityData/GongListData.h"
#include "game/events/CustomEvent.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/ddz/DDZPanel.h"
#include "game/view/panel/ghoulPalace/GhoulPalacePanel.h"
#include "game/view/panel/rewardOff/RewardOff.h"
#include "game/view/panel/spaceTreasure/SpaceTreasurePanel.h"
#include "game/view/panel/union/CityWarPanel.h"
#include "game/view/panel/union/SocietyFatingPanel.h"
#include "game/view/panel/union/SocietyPrePanel.h"
#include "game/view/panel/union/WarToast.h"
#include "game/view/panel/worldBoss/WordBoosPanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
constexpr const char* SKIN = "activityPanel";
constexpr const char* NEWS_DOT = "helpPoint";
constexpr int LIST_X = 86;
constexpr int LIST_Y = 110;
constexpr int LIST_WIDTH = 500;
constexpr int LIST_HEIGHT = 540;
constexpr int LIST_GAP = 15;
// The poll's red-dot flag of each banner, in the order of the banners; the space treasure has none.
constexpr int NEWS_FLAGS[] = {7, 8, 9, 10, -1};
constexpr std::size_t SPACE_TREASURE = 4;
// The guild war's phases: declarations, then the battles.
constexpr int WAR_CLOSED = 0;
constexpr int WAR_DECLARING = 1;
constexpr int WAR_FIRST_BATTLE = 2;
constexpr int WAR_LAST_BATTLE = 4;
// Where the guild war's views lie in the hub.
constexpr double WAR_LIST_X = 30, WAR_LIST_Y = 80;
constexpr double WAR_MATCH_X = 30, WAR_MATCH_Y = 60;

// The art name of a banner's symbol, without the skin file it is drawn in.
std::string artName(const Clip& tile) {
    const std::string& symbol = tile.symbol();
    auto slash = symbol.rfind('/');
    return slash == std::string::npos ? symbol : symbol.substr(slash + 1);
}
}  // namespace

ActivityPanel::ActivityPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &ActivityPanel::onClose);

    // Before the first world poll there is no list of flags, and no banner has a dot.
    const Value& prompt = UpdateData::inst().prompt();
    std::vector<Ref<DisplayObject>> items;
    for (std::size_t i = 0; i < std::size(TILES); ++i) {
        auto tile = Library::current().create(std::string(SKIN) + "/" + TILES[i]);
        int flag = NEWS_FLAGS[i];
        if (flag >= 0 && prompt.isList() && std::size_t(flag) < prompt.size() && prompt[flag] == Value(1)) {
            double width = tile->width();
            auto dot = tile->addChild(Library::current().create(NEWS_DOT));
            dot->setMouseEnabled(false);
            dot->setPosition(width - dot->width(), 0);
        }
        tiles_.push_back(tile);
        items.push_back(tile);
    }
    spaceGuide_ = tiles_[SPACE_TREASURE];
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    list_->addItems(std::move(items));
    list_->on(CustomList::ITEM_CLICK, this, &ActivityPanel::onTap);

    UpdateData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, this, &ActivityPanel::onPoll);
    on(Event::REMOVED, this, &ActivityPanel::onRemoved);
}

void ActivityPanel::onRemoved(Event& e) {
    if (e.target() != this) return;
    UpdateData::inst().off(UpdateChangeEvent::UPDATE_CHANGE, this, &ActivityPanel::onPoll);
    off(Event::REMOVED, this, &ActivityPanel::onRemoved);
}

// A poll without the phase says that no guild war is on.
void ActivityPanel::onPoll(UpdateChangeEvent& e) {
    egionStage_ = e.data.isObject() && e.data.has("legionStage") ? UpdateData::inst().legionStage() : 0;
}

// The tap is the banner's whatever part of it was touched. The world boss opens once its reply is in; the other
// screens open at once and ask for what they show themselves.
void ActivityPanel::onTap(CustomEvent& e) {
    Ref<DisplayObject> at = e.skin();
    while (at && at->parent() != list_->holder().get()) at = Ref<DisplayObject>(at->parent());
    auto tile = at.as<Clip>();
    if (tile) openActivity(artName(*tile));
}

void ActivityPanel::openActivity(const std::string& name) {
    if (name == "activity_boss")
        CheckServerManager::inst().callServer(ServiceName::DRAGON_BOSS, Value(), {this, &ActivityPanel::onBoss});
    else if (name == "activity_reward")
        RewardOff::open();
    else if (name == "activity_ddz")
        DDZPanel::open();
    else if (name == "activity_shiwangdian")
        GhoulPalacePanel::open();
    else if (name == "spaceTreasure")
        openSpaceTreasure();
    else if (name == "activity_unionFight")
        openGuildWar();
    else if (name == "activity_gongcheng")
        openCitySiege();
}

void ActivityPanel::openCitySiege() {
    if (RoleData::inst().legionId == 0) return warToast(NO_GUILD_TEXT);
    CheckServerManager::inst().callServer(ServiceName::CITY_DECLARE, Value::object(),
                                          {this, &ActivityPanel::onCityDeclared});
}

void ActivityPanel::openGuildWar() {
    if (RoleData::inst().legionId == 0) return warToast(NO_GUILD_TEXT);
    if (egionStage_ == WAR_CLOSED) return warToast(NOT_OPEN_TEXT);
    if (egionStage_ == WAR_DECLARING)
        return CheckServerManager::inst().callServer(ServiceName::LEGION_BATTLE_LIST, Value::object(),
                                                     {this, &ActivityPanel::onWarList});
    if (egionStage_ >= WAR_FIRST_BATTLE && egionStage_ <= WAR_LAST_BATTLE)
        CheckServerManager::inst().callServer(ServiceName::LEGION_BATTLE_INFO, Value::object(),
                                              {this, &ActivityPanel::onWarInfo});
}

// The guilds in the reply's order; every entry is read before the list is made.
void ActivityPanel::onWarList(const Value& reply) {
    using R = ReplyReader;
    std::vector<Ref<GongListData>> guilds;
    for (const Value& value : R::list(R::object(reply, "guild war list")["legions"], R::ENTRIES, "legions")) {
        const Value& e = R::record(value, "guild war entry");
        auto guild = make<GongListData>();
        guild->Gname = R::text(e["name"], R::NAME_CHARS, "guild war name");
        guild->level = R::number(e["level"], R::COUNT, "guild war level");
        guild->num = R::number(e["number"], R::COUNT, "guild war number");
        guild->numOfpeople = guild->num;
        guild->Rname = R::text(e["leaderName"], R::NAME_CHARS, "guild war leaderName");
        guild->societyId = R::number(e["legionId"], R::COUNT, "guild war legionId");
        guilds.push_back(guild);
    }
    auto view = make<SocietyFatingPanel>();
    view->addItem(std::move(guilds));
    showWarView(view, WAR_LIST_X, WAR_LIST_Y);
}

void ActivityPanel::onWarInfo(const Value& reply) {
    auto view = make<SocietyPrePanel>();
    view->setInfo(reply);
    showWarView(view, WAR_MATCH_X, WAR_MATCH_Y);
}

// One view of the war at a time, and none on a hub that has closed meanwhile.
void ActivityPanel::showWarView(Ref<Sprite> view, double x, double y) {
    if (!stage()) return;
    if (warView_) warView_->removeFromParent();
    warView_ = std::move(view);
    warView_->setPosition(x, y);
    addChild(warView_);
}

// The siege's panel takes the hub's place, unless the hub has gone meanwhile.
void ActivityPanel::onCityDeclared(const Value&) {
    if (UIManager::inst().getCurOpenPanel().get() == this) UIManager::inst().openPanelInMain<CityWarPanel>();
}

// The space treasure takes the hub's place in the slot, and a guide that pointed at its banner moves on.
void ActivityPanel::openSpaceTreasure() {
    isGuide_ = false;
    UIManager::inst().openPanelInMain<SpaceTreasurePanel>();
    GuideManager::inst().guideManeger();
}

void ActivityPanel::onBoss(const Value& reply) { WordBoosPanel::open(reply); }

void ActivityPanel::onClose() {
    if (isGuide_) return;
    UIManager::inst().openPanelInMain<ActivityPanel>(true);
}

void ActivityPanel::guide(const std::string& button) {
    if (button != GuideManager::spaceGuide) return;
    isGuide_ = true;
    if (auto main = Main::instance()) main->guide(spaceGuide_);
}
