#include "Main.h"

#include <algorithm>

#include "framework/core/Kelvo.h"
#include "framework/ui/controls/ProgressBar.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/NameConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/OtherRoleVo.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/cfg/CfgLevelExperience.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/GuideRequest.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/sounds/SoundManager.h"
#include "game/utils/GameTimer.h"
#include "game/utils/Utils.h"
#include "game/view/guide/ArrowsPanel.h"
#include "game/view/guide/FightingGuidePanel.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "game/view/guide/GuideTalk.h"
#include "game/view/panel/NoticePanel.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/arena/ArenaPanel.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/benefits/ProfitPanel.h"
#include "game/view/panel/chat/ChatPanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/forge/ForgeMainPanel.h"
#include "game/view/panel/main/CityButton.h"
#include "game/view/panel/main/TownControls.h"
#include "game/view/panel/mall/MallPanel.h"
#include "game/view/panel/rank/RankPanel.h"
#include "game/view/panel/recharge/RechargePanel.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "game/view/panel/set/SetPanel.h"
#include "game/view/panel/skill/SkillPanelNew.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int CITIES[] = {1002, 1003, 1004};
// The level's digits: a step apart, each shrunk from its 28-pixel art to reach one pixel into the next.
constexpr double LEVEL_DIGIT_STEP = 20;
constexpr double LEVEL_DIGIT_SCALE = 0.75;
constexpr int FORGE_CITY = 1002;
constexpr int DUNGEON_CITY = 1003;
constexpr int ARENA_CITY = 1004;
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

// The guide's extra shade over the HUD's bottom bar.
constexpr double BOTTOM_BAR_Y = 800;

// The guide's names of the map's own controls: the HUD's buttons are named as the guide names them; the others
// lie on the map layer, and their steps shade the bottom bar as well.
struct GuideTarget {
    const char* guideName;
    const char* part;
};
constexpr const char* HUD_GUIDE[] = {"bagBtn", "skillBtn", "socialBtn", "homePageBtn", "mallBtn"};
constexpr GuideTarget MAP_GUIDE[] = {
    {GuideManager::ectypeBtn, "city_1003"}, {GuideManager::forgeBtn, "city_1002"},
    {GuideManager::city1004, "city_1004"},  {GuideManager::roleBtn, "roleHead"},
    {GuideManager::yewaiBtn, "yewaiBtn"},
};
constexpr const char* DUNGEON_GUIDE[] = {
    GuideManager::mission_1, GuideManager::mission_2, GuideManager::mission_3,      GuideManager::mission_4,
    GuideManager::mission_5, GuideManager::selfFtBtn, GuideManager::ectypeCloseBtn,
};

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
    wrap(frontUI_->part<Clip>("chargeBtn"))->on(MouseEvent::CLICK, this, &Main::openRecharge);
    wrap(frontUI_->part<Clip>("homePageBtn"))->on(MouseEvent::CLICK, this, &Main::openHome);
    wrap(frontUI_->part<Clip>("skillBtn"))->on(MouseEvent::CLICK, this, &Main::openSkills);
    wrap(frontUI_->part<Clip>("mallBtn"))->on(MouseEvent::CLICK, this, &Main::openMall);
    wrap(frontUI_->part<Clip>("chatBtn"))->on(MouseEvent::CLICK, this, &Main::openChat);
    wrap(frontUI_->part<Clip>("socialBtn"))->on(MouseEvent::CLICK, this, &Main::toggleSocial);
    wrap(frontUI_->part<Clip>("bagBtn"))->on(MouseEvent::CLICK, this, &Main::toggleBag);
}

void Main::buildMap() {
    mapButtons_.clear();
    cities_.clear();
    // A city's tap opens its screen.
    for (int id : CITIES) {
        Ref<Clip> city = midUI_->part<Clip>(cityPart(id));
        auto button = mapButtons_.emplace_back(make<SoundButton>(city));
        if (id == DUNGEON_CITY) button->on(MouseEvent::CLICK, this, &Main::ectypeLoadComplete);
        if (id == FORGE_CITY) button->on(MouseEvent::CLICK, this, &Main::openForge);
        if (id == ARENA_CITY) button->on(MouseEvent::CLICK, this, &Main::openArena);
        cities_.push_back(make<CityButton>(city, id));
    }
    auto roleHead = midUI_->part<Container>("roleHead");
    head_ = roleHead->addChild(make<IconLoader>());
    roleHead->on(MouseEvent::CLICK, this, &Main::openRole);
    mapButtons_.emplace_back(make<SoundButton>(midUI_->part<Clip>("giftBtn")))
        ->on(MouseEvent::CLICK, this, &Main::openBenefits);
    mapButtons_.emplace_back(make<SoundButton>(midUI_->part<Clip>("setBtn")))
        ->on(MouseEvent::CLICK, this, &Main::openSettings);
    mapButtons_.emplace_back(make<SoundButton>(midUI_->part<Clip>("rankBtn")))
        ->on(MouseEvent::CLICK, this, &Main::openRank);
    expBar_ = make<ProgressBar>(midUI_->part<DisplayObject>("expProgress"));
    lvSp_ = midUI_->part<Container>("lvSp");
}

template <class Panel>
void Main::toggle() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<Panel>(ui.isopen<Panel>());
}

// Each of these moves a running guide on once its own action is done.
void Main::toggleSocial() {
    toggle<SocialChoicePanel>();
    advanceGuide();
}

void Main::toggleBag() {
    toggle<ItemPanelNew>();
    advanceGuide();
}

void Main::openSkills() {
    toggle<SkillPanelNew>();
    advanceGuide();
}

void Main::openHome() {
    toggle<ActivityPanel>();
    advanceGuide();
}

void Main::openMall() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<MallPanel>(ui.isopen<MallPanel>(), MallPanel::mall());
    advanceGuide();
}

void Main::openForge() {
    UIManager::inst().openPanelInMain<ForgeMainPanel>();
    advanceGuide();
}

// While the guide shades the bottom bar the chat stays shut. Once open, the chat's veil lies over this button, and
// its own close button shuts it.
void Main::openChat() {
    if (!chatSwitch_) return;
    toggle<ChatPanel>();
}

void Main::openSettings() { UIManager::inst().openPanelInMain<SetPanel>(); }

void Main::openArena() { ArenaPanel::open(); }

void Main::openRank() { UIManager::inst().openPanelInMain<RankPanel>(); }

void Main::openBenefits() { UIManager::inst().openPanelInMain<ProfitPanel>(); }

void Main::openRecharge() { UIManager::inst().openPanelInMain<RechargePanel>(); }

void Main::advanceGuide() { GuideManager::inst().guideManeger(); }

void Main::gotoTown(std::int32_t townId) {
    // The town's skin lies over the HUD, which shows through where the skin is bare.
    replaceMapLayer(Library::current().create(TOWN_SYMBOL), true);
    background_->setUrl(Assets::bg(townId));
    SoundManager::getInstance().playSenceSound(townMusic(townId));
    initTown(townId);
    advanceGuide();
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
    if (type == UIManager::ARENAPANEL) ArenaPanel::open();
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
    GuideRequest::send(ServiceName::ITEM_LAST, Value::object(), {this, &Main::onItemLast});
}

void Main::onItemLast(const Value&) {
    UIManager::inst().openPanelInMain<RolePanelNew>();
    advanceGuide();
}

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
    GuideManager::inst().getGuideInfo(role.guideId + 1);
    head_->setUrl(Assets::bigHead(HeroDataNew::inst().job, role.sex));
    pollWorld();
    starFastBagTimer();
    addChild(make<NoticePanel>());
    nextNotice();
    GameTimer::getInstance().registerTimer(NOTICE_TIMER, NOTICE_SECONDS, 0, {this, &Main::nextNotice});
}

// A battle ended here may reopen the dungeon screen, which goes with the rest. The guide's module and story end
// too, and the red dots, the notices and the head go: the next account starts with its own.
void Main::destroy() {
    FightingManager::inst().closeFighting();
    if (ectypePanel_ && ectypePanel_->parent()) ectypePanel_->removeFromParent();
    ectypePanel_.reset();
    ItemCenter::inst().reset();
    UIManager::inst().skillIdArr.clear();
    SkillManager::inst().skillIdArr.clear();
    SkillPanelNew::skill_IdDic() = {};
    stopFastBagTimer();
    GameTimer::getInstance().removeTimer(NOTICE_TIMER);
    removeAllGuide();
    if (auto open = story()) open->dispose();
    GuideManager::inst().endRun();
    UIManager::inst().closeAllOpenPanel();
    forgetDungeon();
    clearNews();
    clearNotices();
    head_->clear();
}

// The chapter and the tab the dungeon opens on were the account's own: a new hero opening it on the elite tab that
// the last one left would have the guide light a mission the server keeps locked.
void Main::forgetDungeon() {
    UIManager& ui = UIManager::inst();
    ui.currentChooseRaidId = 0;
    ui.currentChooseRaidType = EctypePanel::NORMAL;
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

// One picture a digit, a fixed step apart. The digit art is drawn wider than the step, so each digit is shrunk
// until its outline just touches the next one's, as the digit symbols do elsewhere.
void Main::showLevel() {
    lvSp_->removeChildren();
    const std::string digits = std::to_string(HeroDataNew::inst().level());
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (digits[at] < '0' || digits[at] > '9') continue;
        auto digit = lvSp_->addChild(make<IconLoader>(Assets::font(digits[at] - '0')));
        digit->setX(LEVEL_DIGIT_STEP * static_cast<double>(at));
        digit->setScaleX(LEVEL_DIGIT_SCALE);
        digit->setScaleY(LEVEL_DIGIT_SCALE);
    }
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
    if (!prompt.isList()) return clearNews();
    // In a town the cities are not there to mark; the town's own gift button takes its dot.
    for (std::size_t i = 0; i < prompt.size() && i < std::size(NEWS_TARGETS); ++i) {
        const NewsTarget& target = NEWS_TARGETS[i];
        if (auto part = (target.onMap ? midUI_ : frontUI_)->findPart<Container>(target.part))
            markNews(*part, prompt[i]);
    }
}

void Main::clearNews() {
    for (const NewsTarget& target : NEWS_TARGETS)
        if (auto part = (target.onMap ? midUI_ : frontUI_)->findPart<Container>(target.part)) markNews(*part, Value(0));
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

// The notice dialogs, the notices crossing the map and those waiting their turn.
void Main::clearNotices() {
    for (const Ref<TextField>& text : marquee_) {
        Tween::killTweensOf(text);
        text->removeFromParent();
    }
    marquee_.clear();
    UpdateData::inst().notices().clear();
    for (const auto& child : std::vector(children()))
        if (auto dialog = child.as<NoticePanel>()) dialog->removeFromParent();
}

void Main::noticeGone() {
    if (marquee_.empty()) return;
    marquee_.front()->removeFromParent();
    marquee_.erase(marquee_.begin());
}

void Main::guide(const Ref<DisplayObject>& button, bool isAddOtherShade, const Ref<Container>& otherMc, int otherNum,
                 bool isIndex) {
    if (!button || !button->parent()) return;
    Container& parent = *button->parent();
    removeOtherShade();
    if (isAddOtherShade) layOtherShade(otherMc, otherNum, isIndex);
    putBack();
    if (!shade_) shade_ = make<GuidePanel>();
    shade_->removeFromParent();
    lit_ = button;
    litFrom_ = parent.childIndex(button.get());
    parent.addChild(shade_);
    shade_->setPosition(GuidePanel::OFFSET_X, GuidePanel::OFFSET_Y);
    auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(currentGuideCfgId);
    if (!arrow_ && step) {
        arrow_ = make<ArrowsPanel>();
        arrow_->setArrowsInfo(currentGuideCfgId);
        if (Container* app = Kelvo::app()) app->addChild(arrow_);
    }
    setGuideTalk();
    parent.setChildIndex(shade_.get(), parent.numChildren() - 1);
    parent.setChildIndex(button.get(), parent.numChildren() - 1);
}

// Without a container the extra shade covers the bottom bar, and the chat rests until the guide moves on.
void Main::layOtherShade(const Ref<Container>& otherMc, int otherNum, bool isIndex) {
    otherShade_ = make<GuidePanel>();
    if (!otherMc) {
        frontUI_->addChild(otherShade_);
        otherShade_->setPosition(GuidePanel::OFFSET_X, BOTTOM_BAR_Y);
        chatSwitch_ = false;
        return;
    }
    if (isIndex)
        otherShade_->setPosition(0, 0);
    else
        otherShade_->setPosition(GuidePanel::OFFSET_X, GuidePanel::OFFSET_Y);
    if (otherNum == 0)
        otherMc->addChild(otherShade_);
    else
        otherMc->addChildAt(otherShade_, std::min(otherNum, otherMc->numChildren()));
}

void Main::removeOtherShade() {
    if (otherShade_) otherShade_->removeFromParent();
    otherShade_.reset();
    chatSwitch_ = true;
}

// The bubble only speaks: it never stands between the player and the button it talks about.
void Main::setGuideTalk() {
    quitTalk();
    auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(currentGuideCfgId);
    if (!step) return;
    talk_ = GuideTalk::create(step->spirit);
    if (!talk_) return;
    talk_->setMouseEnabled(false);
    talk_->setMouseChildren(false);
    addChild(talk_);
}

void Main::quitGuide() {
    putBack();
    if (shade_) shade_->removeFromParent();
    shade_.reset();
    quitArrow();
}

// The control the guide raised goes back to its place among its parent's parts, under whatever screen was laid
// over them since, unless it has been moved on its own since.
void Main::putBack() {
    Ref<DisplayObject> button = lit_.lock();
    lit_ = nullptr;
    if (!button || button != litControl()) return;
    Container& parent = *button->parent();
    parent.setChildIndex(button.get(), std::min(litFrom_, parent.numChildren() - 1));
}

void Main::quitArrow() {
    if (arrow_) arrow_->removeFromParent();
    arrow_.reset();
}

void Main::quitTalk() {
    if (talk_) talk_->removeFromParent();
    talk_.reset();
}

void Main::storyTalk(std::int32_t guideCfgId) {
    auto story = storyLayer_->addChild(make<GuideStoryPanel>());
    story_ = Weak<GuideStoryPanel>(story.get());
    story->getTalk(guideCfgId);
}

Ref<DisplayObject> Main::litControl() const {
    Container* parent = shade_ ? shade_->parent() : nullptr;
    if (!parent) return {};
    int above = parent->childIndex(shade_.get()) + 1;
    return above < parent->numChildren() ? parent->childAt(above) : Ref<DisplayObject>();
}

Ref<GuideStoryPanel> Main::story() const {
    auto open = story_.lock();
    return open && open->parent() ? open : Ref<GuideStoryPanel>();
}

void Main::fightingGuide(std::int32_t id) {
    closeFightingGuide();
    fightingGuide_ = addChild(make<FightingGuidePanel>(id));
}

void Main::closeFightingGuide() {
    if (fightingGuide_) fightingGuide_->removeFromParent();
    fightingGuide_.reset();
}

void Main::removeAllGuide() {
    closeFightingGuide();
    removeOtherShade();
    quitTalk();
    quitGuide();
}

void Main::guideMain_button(const std::string& button) {
    for (const char* name : HUD_GUIDE)
        if (button == name) return guide(frontUI_->findPart<DisplayObject>(name));
    for (const GuideTarget& target : MAP_GUIDE)
        if (button == target.guideName) return guide(midUI_->findPart<DisplayObject>(target.part), true);
    for (const char* name : DUNGEON_GUIDE)
        if (button == name && ectypePanel_) return ectypePanel_->ectypeGuideBtn(button);
}
