#include "Main.h"

#include "framework/core/Kelvo.h"
#include "framework/ui/controls/ProgressBar.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/NameConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/ArtFont.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/OtherRoleVo.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/cfg/CfgLevelExperience.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/sounds/SoundManager.h"
#include "game/utils/GameTimer.h"
#include "game/utils/Utils.h"
#include "game/view/panel/NoticePanel.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/main/CityButton.h"
#include "game/view/panel/main/TownControls.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace {

// The HUD buttons whose screens are still to come; the others are wrapped with their handlers.
constexpr const char* HUD_BUTTONS[] = {"homePageBtn", "skillBtn", "mallBtn", "chatBtn"};
constexpr const char* MAP_BUTTONS[] = {"giftBtn", "rankBtn", "setBtn"};
constexpr int CITIES[] = {1002, 1003, 1004};
constexpr int DUNGEON_CITY = 1003;
// A new player starts on the first chapter.
constexpr std::int32_t FIRST_CHAPTER = 2001;
// The arena's battles are fought with its panel closed.
constexpr int ARENA_BATTLE = 9;

// What each flag of the poll's red-dot list marks, by its index; the later flags belong to other screens.
struct NewsTarget {
    bool onMap;
    const char* part;
};
constexpr NewsTarget NEWS_TARGETS[] = {
    {false, "skillBtn"}, {false, "socialBtn"},   {true, "city_1003"},
    {true, "city_1004"}, {false, "homePageBtn"}, {true, "giftBtn"},
};
constexpr const char* NEWS_DOT = "helpPoint";

// The marquee runs across the top, from just past the right edge to just past the left one, and is gone before
// the next notice is due. It passes just under the experience bar, clear of the currencies, with a dark rim to
// stay readable over the sky.
constexpr double MARQUEE_WIDTH = 860;
constexpr double MARQUEE_HEIGHT = 40;
constexpr double MARQUEE_START_X = 640;
constexpr double MARQUEE_Y = 168;
constexpr std::uint32_t MARQUEE_RIM = 0x0b1718;
constexpr double MARQUEE_SECONDS = 11.5;

// Another player's character screen lies where panels do, over a veil of its own.
constexpr double OTHER_ROLE_X = 6;
constexpr double OTHER_ROLE_Y = 120;
constexpr double VEIL_WIDTH = 640;
constexpr double VEIL_HEIGHT = 960;
constexpr std::uint32_t VEIL_COLOUR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;

std::string cityPart(int id) { return "city_" + std::to_string(id); }

constexpr const char* MAP_SYMBOL = "worldUI";
constexpr const char* TOWN_SYMBOL = "townUI";

// Each town has a tune of its own; none of them is in the sound list yet, so a town is quiet.
const char* townMusic(std::int32_t townId) {
    switch (townId) {
        case 1001: return NameConst::SOUND_MINGHUCUN;
        case 1002: return NameConst::SOUND_TIANHONG;
        case 1003: return NameConst::SOUND_LANSHA;
        case 1004: return NameConst::SOUND_HONGYAN;
        default: return "";
    }
}

// The chapter the dungeon opens on: the one the mission dialog kept for after its battle, once; else the
// chapter of the next mission when the hero is up to it, else (also at the last mission) the last cleared one's.
std::int32_t openingChapter() {
    UIManager& ui = UIManager::inst();
    if (std::int32_t kept = ui.currentChooseRaidId; kept != 0) {
        ui.currentChooseRaidId = 0;
        return kept;
    }
    std::int32_t cleared = RoleData::inst().missionId;
    if (cleared == 0) return FIRST_CHAPTER;
    auto current = ConfigManager::inst().getCFGById<CfgRaidMission>(cleared);
    if (!current) {
        Debug::warn("no mission {0}", "Main", cleared);
        return FIRST_CHAPTER;
    }
    auto next = ConfigManager::inst().getCFGById<CfgRaidMission>(current->nextMissionId);
    if (next && next->needLevel <= HeroDataNew::inst().level()) return next->cfgRaidId;
    return current->cfgRaidId;
}

// Where the run keeps its world map for the other screens.
class MainSlot : public Object {
public:
    Weak<Main> main;
};

}  // namespace

Main::Main() {
    Runtime::current().single<MainSlot>().main = Weak<Main>(this);
    background_ = addChild(make<IconLoader>());
    midUI_ = addChild(Library::current().create(MAP_SYMBOL));
    frontUI_ = addChild(Library::current().create("frontUI"));
    storyLayer_ = addChild(make<Sprite>());
    wrapHud();
    RoleData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, this, &Main::onChange);
    HeroDataNew::inst().on(UpdateChangeEvent::UPDATE_CHANGE, this, &Main::onChange);
    UpdateData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, this, &Main::onChange);
    buildMap();
}

void Main::wrapHud() {
    silver_ = frontUI_->part<TextField>("silver");
    gold_ = frontUI_->part<TextField>("gold");
    bindGold_ = frontUI_->part<TextField>("bindGold");
    userName_ = frontUI_->part<TextField>("userName");
    wrap(frontUI_->part<Clip>("chargeBtn"));
    for (const char* name : HUD_BUTTONS) wrap(frontUI_->part<Clip>(name));
    wrap(frontUI_->part<Clip>("socialBtn"))->on(MouseEvent::CLICK, this, &Main::toggleSocial);
    wrap(frontUI_->part<Clip>("bagBtn"))->on(MouseEvent::CLICK, this, &Main::toggleBag);
}

void Main::buildMap() {
    mapButtons_.clear();
    cities_.clear();
    // A city's tap opens its screen once that screen is built; until then it only sounds.
    for (int id : CITIES) {
        Ref<Clip> city = midUI_->part<Clip>(cityPart(id));
        auto button = mapButtons_.emplace_back(make<SoundButton>(city));
        if (id == DUNGEON_CITY) button->on(MouseEvent::CLICK, this, &Main::ectypeLoadComplete);
        cities_.push_back(make<CityButton>(city, id));
    }
    auto roleHead = midUI_->part<Container>("roleHead");
    head_ = roleHead->addChild(make<IconLoader>());
    roleHead->on(MouseEvent::CLICK, this, &Main::openRole);
    for (const char* name : MAP_BUTTONS) mapButtons_.push_back(make<SoundButton>(midUI_->part<Clip>(name)));
    expBar_ = make<ProgressBar>(midUI_->part<DisplayObject>("expProgress"));
    lvSp_ = midUI_->part<Container>("lvSp");
}

template <class Panel>
void Main::toggle() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<Panel>(ui.isopen<Panel>());
}

void Main::toggleSocial() { toggle<SocialChoicePanel>(); }
void Main::toggleBag() { toggle<ItemPanelNew>(); }

void Main::gotoTown(std::int32_t townId) {
    // The town's skin lies over the HUD, which shows through where the skin is bare.
    replaceMapLayer(Library::current().create(TOWN_SYMBOL), true);
    background_->setUrl(Assets::bg(townId));
    SoundManager::getInstance().playSenceSound(townMusic(townId));
    initTown(townId);
}

void Main::initTown(std::int32_t townId) {
    town_ = make<TownControls>(midUI_, townId);
    town_->on(TownControls::LEAVE, this, &Main::leaveTown);
}

// Back on the world map, which goes under the HUD again and shows the hero as he stands now.
void Main::leaveTown() {
    town_.reset();
    replaceMapLayer(Library::current().create(MAP_SYMBOL), false);
    background_->clear();
    buildMap();
    head_->setUrl(Assets::bigHead(HeroDataNew::inst().job, RoleData::inst().sex));
    showLevel();
    showPrompt();
    playCurrentCitySceneSound();
}

// The new layer takes the old one's place, then trades places with the HUD when it is on the wrong side of it.
void Main::replaceMapLayer(Ref<Clip> layer, bool overHud) {
    int index = childIndex(midUI_.get());
    midUI_->removeFromParent();
    midUI_ = std::move(layer);
    addChildAt(midUI_, index);
    if ((childIndex(midUI_.get()) > childIndex(frontUI_.get())) != overHud) swapChildren(midUI_.get(), frontUI_.get());
}

// The dungeon screen lies over the HUD, outside the panel slot: the open panel stays under it.
void Main::ectypeLoadComplete() {
    std::int32_t chapter = openingChapter();
    ectypePanel_ = frontUI_->addChild(make<EctypePanel>(chapter, UIManager::inst().currentChooseRaidType));
}

void Main::selfMotionOpenPanel(const std::string& type) {
    if (type == UIManager::ECTYPEPANEL) ectypeLoadComplete();
}

void Main::chooseRaid(std::int32_t id, std::int32_t eliteRaidId) {
    if (ectypePanel_) ectypePanel_->getRaidStar(id, eliteRaidId);
}

void Main::fightingStar(int type, int fbtype, std::int32_t index) {
    if (fbtype == ARENA_BATTLE) UIManager::inst().openPanelInMain<Sprite>(true);
    CheckServerManager::inst().callServer(ServiceName::BATTLE, {{"battleType", type}, {"type", fbtype}, {"idx", index}},
                                          {this, &Main::reidBattleBattle});
}

void Main::reidBattleBattle(const Value& data) { FightingManager::inst().setFighting(data, currentEctypeID); }

// The head is raised over the map's other parts at once; the screen waits for the server's word.
void Main::openRole() {
    midUI_->setChildIndex(midUI_->part<DisplayObject>("roleHead").get(), 1);
    CheckServerManager::inst().callServer(ServiceName::ITEM_LAST, Value::object(), {this, &Main::onItemLast});
}

void Main::onItemLast(const Value&) { UIManager::inst().openPanelInMain<RolePanelNew>(); }

void Main::getOtherPlayerInfo(std::int32_t roleId) {
    CheckServerManager::inst().callServer(ServiceName::OTHER_ROLE_DATA, {{"roleId", roleId}},
                                          {this, &Main::onOtherRole});
}

void Main::onOtherRole(const Value& reply) {
    Container* app = Kelvo::app();
    if (!app) return;
    auto other = make<OtherRoleVo>();
    other->parse(reply);
    auto panel = make<RolePanelNew>(other);
    panel->setPosition(OTHER_ROLE_X, OTHER_ROLE_Y);
    Graphics& veil = panel->graphics();
    veil.beginFill(VEIL_COLOUR, VEIL_ALPHA);
    veil.drawRect(-OTHER_ROLE_X, -OTHER_ROLE_Y, VEIL_WIDTH, VEIL_HEIGHT);
    veil.endFill();
    app->addChild(panel);
}

Ref<Main> Main::instance() { return Runtime::current().single<MainSlot>().main.lock(); }

Ref<SoundButton> Main::wrap(const Ref<Clip>& clip) { return buttons_.emplace_back(make<SoundButton>(clip)); }

void Main::initialize() {
    RoleData& role = RoleData::inst();
    silver_->setText(std::to_string(role.silver()));
    gold_->setText(std::to_string(role.gold()));
    bindGold_->setText(std::to_string(role.bindGold()));
    userName_->setText(role.name);
    playCurrentCitySceneSound();
    changed("level");
    changed("experience");
    head_->setUrl(Assets::bigHead(HeroDataNew::inst().job, role.sex));
    pollWorld();
    starFastBagTimer();
    addChild(make<NoticePanel>());
    nextNotice();
    GameTimer::getInstance().registerTimer(NOTICE_TIMER, NOTICE_SECONDS, 0, {this, &Main::nextNotice});
}

// A battle ended here may reopen the dungeon screen, which goes with the rest.
void Main::destroy() {
    FightingManager::inst().closeFighting();
    if (ectypePanel_ && ectypePanel_->parent()) ectypePanel_->removeFromParent();
    ectypePanel_.reset();
    ItemCenter::inst().reset();
    UIManager::inst().skillIdArr.clear();
    SkillManager::inst().skillIdArr.clear();
    stopFastBagTimer();
    GameTimer::getInstance().removeTimer(NOTICE_TIMER);
    UIManager::inst().closeAllOpenPanel();
}

void Main::starFastBagTimer() {
    GameTimer::getInstance().registerTimer(POLL_TIMER, POLL_SECONDS, 0, {this, &Main::pollWorld});
}

void Main::stopFastBagTimer() { GameTimer::getInstance().removeTimer(POLL_TIMER); }

void Main::playCurrentCitySceneSound() { SoundManager::getInstance().playSenceSound(NameConst::SOUND_WORDMAP); }

void Main::onChange(UpdateChangeEvent& e) {
    if (!e.data.isObject()) return;
    for (const std::string& key : e.data.keys()) changed(key);
}

void Main::changed(const std::string& key) {
    if (key == "silver")
        silver_->setText(std::to_string(RoleData::inst().silver()));
    else if (key == "gold")
        gold_->setText(std::to_string(RoleData::inst().gold()));
    else if (key == "bindGold")
        bindGold_->setText(std::to_string(RoleData::inst().bindGold()));
    else if (key == "level")
        showLevel();
    else if (key == "experience")
        showExperience();
    else if (key == "prompt")
        showPrompt();
}

void Main::showLevel() {
    lvSp_->removeChildren();
    lvSp_->addChild(make<ArtFont>(HeroDataNew::inst().level()));
    showExperience();
}

// A level the table does not know, or one that needs nothing, shows an empty bar rather than a full one.
void Main::showExperience() {
    const HeroDataNew& hero = HeroDataNew::inst();
    auto row = ConfigManager::inst().getCFGById<CfgLevelExperience>(hero.level());
    bool known = row && row->expNeed > 0;
    expBar_->setProgress(known ? double(hero.experience()) / row->expNeed : 0);
}

// Until the first poll reply there is no list, and no button has news.
void Main::showPrompt() {
    const Value& prompt = UpdateData::inst().prompt();
    if (!prompt.isList()) return;
    // In a town the cities are not there to mark; the town's own gift button takes its dot.
    for (std::size_t i = 0; i < prompt.size() && i < std::size(NEWS_TARGETS); ++i) {
        const NewsTarget& target = NEWS_TARGETS[i];
        if (auto part = (target.onMap ? midUI_ : frontUI_)->findPart<Container>(target.part))
            markNews(*part, prompt[i]);
    }
}

void Main::markNews(Container& target, const Value& flag) {
    auto top = target.childAt(target.numChildren() - 1).as<Clip>();
    Ref<Clip> dot = top && top->symbol() == NEWS_DOT ? top : Ref<Clip>();
    if (flag == Value(1) && !dot) {
        // Measured before the dot joins, so the dot itself does not widen the button.
        double width = target.width();
        auto fresh = target.addChild(Library::current().create(NEWS_DOT));
        fresh->setMouseEnabled(false);
        fresh->setPosition(width - fresh->width(), 0);
    } else if (flag == Value(0) && dot) {
        dot->removeFromParent();
    }
}

// No error callback: a failed poll has shown its toast, and the next tick asks again.
void Main::pollWorld() {
    ServerManager::inst().callServer(ServiceName::WORLD_INFO, {{"mesId", UpdateData::inst().lastMesId()}},
                                     {this, &Main::onWorld});
}

void Main::onWorld(const Value& reply) { UpdateData::inst().updateTo(reply); }

void Main::nextNotice() {
    auto& notices = UpdateData::inst().notices();
    if (notices.empty()) return;
    std::string notice = notices.front();
    notices.pop_front();
    auto text = addChild(make<TextField>());
    text->setSelectable(false);
    text->setMouseEnabled(false);
    text->setSize(MARQUEE_WIDTH, MARQUEE_HEIGHT);
    text->setOutline(MARQUEE_RIM);
    text->setHtmlText("<font color='#ffcc33' size='24'>" + Utils::escape(notice) + "</font>");
    text->setPosition(MARQUEE_START_X, MARQUEE_Y);
    marquee_.push_back(text);
    Tween::to(text, MARQUEE_SECONDS, {{"x", -text->width()}},
              {.ease = Ease::linear, .onComplete = {this, &Main::noticeGone}});
}

void Main::noticeGone() {
    if (marquee_.empty()) return;
    marquee_.front()->removeFromParent();
    marquee_.erase(marquee_.begin());
}
