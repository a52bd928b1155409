/*
 * Runs the dungeon screen around three values: the tab's type, the normal chapter's id and the
 * elite chapter's id. Opening the screen, changing the tab or choosing a chapter updates them and
 * ends in a request for stars; the reply rebuilds the whole map through drawMap. The seals and
 * their mission ids sit in two parallel lists, which taps and the guide both index. A tapped seal
 * opens a dialog, whose events either close this screen for a fight or put the sweep's result on
 * top of it.
 */
#include "EctypePanel.h"

#include <algorithm>

#include "AlertPanel.h"
#include "EctypeAwardAlert.h"
#include "EctypeMopUpPanel.h"
#include "RaidCell.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgNewRaid.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "ectypePanelMc";
constexpr const char* ICON = "ectypeIcon";
constexpr const char* CHALLENGES_LEFT = "总挑战次数剩余：";

// The strip lists the normal chapters, but never these two.
constexpr int STRIP_TYPE = 1;
constexpr std::int32_t UNLISTED[] = {2009, 3009};
constexpr int STRIP_X = 10, STRIP_Y = 21, STRIP_WIDTH = 640, STRIP_HEIGHT = 137;

// Seals stand on a grid of columns and rows, from 1; a mission's name hangs under its seal.
constexpr double ICON_X = 20, ICON_STEP_X = 106, ICON_Y = 90, ICON_STEP_Y = 209;
constexpr double NAME_Y = 150, NAME_CENTRE = 78;
constexpr int STARS = 3;
constexpr int STAR_WON = 1, STAR_EMPTY = 2;
// A chapter's missions are the ids from its first to its last; more than this is a broken row.
constexpr std::int32_t MOST_MISSIONS = 100;
// The guide's names of the first five seals on the map.
constexpr const char* MISSION_GUIDE[] = {GuideManager::mission_1, GuideManager::mission_2, GuideManager::mission_3,
                                         GuideManager::mission_4, GuideManager::mission_5};

// Empty for an id the table lacks; the callers below test for that.
Ref<CfgRaidMission> missionRow(std::int32_t id) { return ConfigManager::inst().getCFGById<CfgRaidMission>(id); }

bool unlisted(std::int32_t id) { return std::find(std::begin(UNLISTED), std::end(UNLISTED), id) != std::end(UNLISTED); }

}  // namespace

EctypePanel::EctypePanel(std::int32_t raidId, int type) { build(raidId, type); }

void EctypePanel::build(std::int32_t raidId, int type) {
    skin_ = addChild(Library::current().create(SKIN));
    map_ = skin_->part<Clip>("mapSp");
    boss_ = skin_->part<Container>("bossSp")->addChild(make<IconLoader>());
    boss_->setMouseEnabled(false);
    // The record counts challenges used, so 12 used shows 50 - 12 = 38 left.
    int left = CHALLENGES - RoleData::inst().raidCount;
    skin_->part<TextField>("fightTimesTxt")->setText(CHALLENGES_LEFT + std::to_string(left));
    backBtn_ = buttons_.add(*skin_, "closeBtn", this, &EctypePanel::onBack);
    buttons_.add(*skin_, "awrdBtn", this, &EctypePanel::onRewards);
    // Any type but 10 falls back to the normal tab, so the field holds one of just two values from
    // here on.
    currentRaidType = type == ELITE ? ELITE : NORMAL;
    tabs_ = make<CustomTab>(std::vector{skin_->part<Clip>("tapBtn_1"), skin_->part<Clip>("tapBtn_2")},
                            CustomTab::Chosen{this, &EctypePanel::onTab});
    tabs_->setSelectedIndex(currentRaidType == ELITE ? 1 : 0);
    buildStrip(raidId);
    currentRaidId = raidId;
    // An elite chapter's id is its normal one plus 1000: chapter 2003 pairs with 3003. Both are
    // kept, so that changing the tab needs no lookup.
    currentEliteRaidId = raidId + ELITE_OFFSET;
    // Called last and without ids: it keeps the two just set and asks for the stars of the tab's
    // chapter. The map stays undrawn until the reply comes.
    getRaidStar();
}

// Chapters go by their place in the strip; the strip opens with the given chapter first.
void EctypePanel::buildStrip(std::int32_t raidId) {
    std::vector<Ref<CfgNewRaid>> chapters;
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgNewRaid>())
        if (row->type == STRIP_TYPE && !unlisted(row->cfgRaidId)) chapters.push_back(row);
    // The stable sort keeps chapters of equal index in table order.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const auto& a, const auto& b) { return a->index < b->index; });
    std::vector<Ref<DisplayObject>> items;
    int firstIndex = 0;
    for (const auto& chapter : chapters) {
        auto cell = cells_.emplace_back(make<RaidCell>(chapter->cfgRaidId, chapter->icon));
        // If the given chapter is not in the strip, no cell is marked and the strip is given 0 as
        // its first index.
        if (chapter->cfgRaidId == raidId) {
            cell->change(RaidCell::SELECTED);
            firstIndex = chapter->index;
        }
        items.push_back(cell);
    }
    strip_ = skin_->part<Container>("list_bg")->addChild(
        make<CustomList>(CustomList::HORIZONTAL, STRIP_WIDTH, STRIP_HEIGHT));
    strip_->setPosition(STRIP_X, STRIP_Y);
    strip_->addItems(std::move(items), firstIndex);
    strip_->on(CustomList::ITEM_CLICK, this, &EctypePanel::onChapter);
}

void EctypePanel::onChapter(Event& e) {
    auto* clicked = dynamic_cast<CustomEvent*>(&e);
    // The click may name something deep inside a cell, so the walk goes up through the parents
    // until one of them is a cell. An event of another kind gives null and the loop never starts.
    for (const DisplayObject* at = clicked ? clicked->skin().get() : nullptr; at; at = at->parent()) {
        for (const auto& cell : cells_) {
            if (cell.get() != at) continue;
            cell->change(RaidCell::SELECTED);
            // With a Main the choice is passed to it; without one the screen asks for the stars
            // itself. The cell chosen before is set back later, in drawMap.
            if (auto main = Main::instance())
                main->chooseRaid(cell->raidId, cell->eliteRaidId);
            else
                getRaidStar(cell->raidId, cell->eliteRaidId);
            return;
        }
    }
}

// The tabs keep still while a guide module runs: its dungeon steps light a seal of the tab shown when the map is
// drawn, and a tab changed meanwhile would have it light the other line's seal, which the server may refuse for good
// while the guide's shade lets nothing else be tapped.
void EctypePanel::onTab(const Ref<Clip>& tab) {
    if (GuideManager::inst().isGuide) return tabs_->setSelectedIndex(currentRaidType == ELITE ? 1 : 0);
    currentRaidType = tab == tabs_->tabs().back() ? ELITE : NORMAL;
    UIManager::inst().currentChooseRaidType = currentRaidType;
    // The names go at once, while the old seals stand until the stars arrive and drawMap replaces
    // them.
    clearNames();
    getRaidStar();
}

// The one place where the tab decides between the two ids; the stars request, the map and the
// rewards all go through it.
std::int32_t EctypePanel::tabChapter() const { return currentRaidType == ELITE ? currentEliteRaidId : currentRaidId; }

void EctypePanel::getRaidStar(std::int32_t raidId, std::int32_t eliteRaidId) {
    // Zero means "leave as it is", so a caller can set one id, both or neither before the request.
    if (raidId != 0) currentRaidId = raidId;
    if (eliteRaidId != 0) currentEliteRaidId = eliteRaidId;
    CheckServerManager::inst().callServer(ServiceName::RAID_STARS, {{"cfgRaidId", tabChapter()}},
                                          {this, &EctypePanel::onStars});
}

void EctypePanel::onStars(const Value& reply) {
    canGot_ = reply["canGot"].toBool();
    // The stars must be stored before drawMap, which reads them for each seal.
    stars_ = reply["star"];
    drawMap();
}

void EctypePanel::drawMap() {
    for (const auto& cell : cells_)
        if (cell->raidId != currentRaidId) cell->change(RaidCell::NORMAL);
    clearNames();
    map_->removeChildren();
    // Both lists are emptied along with the map's children, since their entries must match the
    // seals on show one for one.
    icons_.clear();
    missions_.clear();
    auto chapter = ConfigManager::inst().getCFGById<CfgNewRaid>(tabChapter());
    if (!chapter) {
        // A missing or broken chapter leaves the map empty, but the boss picture and the guide
        // below are still brought up to date.
        Debug::warn("no chapter {0}", this, tabChapter());
    } else if (chapter->endMissionId - chapter->startMissionId >= MOST_MISSIONS) {
        Debug::warn("chapter {0} runs from {1} to {2}", this, chapter->cfgRaidId, chapter->startMissionId,
                    chapter->endMissionId);
    } else {
        // k counts ids, not seals: a missing row still advances it, so the stars stay with their
        // missions. From 200101 with 200102 missing, 200103 still reads stars_[2]. A list that is
        // too short, or no list at all, counts as 0 stars.
        int k = 0;
        for (std::int32_t m = chapter->startMissionId; m <= chapter->endMissionId; ++m, ++k) {
            auto mission = missionRow(m);
            if (!mission) {
                Debug::warn("no mission {0}", this, m);
                continue;
            }
            int stars = stars_.isList() && std::size_t(k) < stars_.size() ? stars_[k].toInt() : 0;
            setCheckpoint(m, mission->x, mission->y, stars);
        }
    }
    // The picture goes by the normal chapter's id on both tabs.
    boss_->setUrl(Assets::ectypeBoosIcon(currentRaidId));
    // The guide comes last because ectypeGuideBtn looks its seals up in icons_, which must be
    // filled by then.
    GuideManager::inst().guideManeger();
}

void EctypePanel::clearNames() {
    // Each loader is cleared before its reference is dropped. A second call finds the list empty
    // and does nothing, so leave, onTab and drawMap can each call it freely.
    for (const auto& name : names_) name->clear();
    names_.clear();
}

void EctypePanel::setCheckpoint(std::int32_t missionId, int column, int row, int stars) {
    auto icon = map_->addChild(Library::current().create(ICON));
    // The two lists grow together; onMission uses the seal's index to find the mission.
    icons_.push_back(icon);
    missions_.push_back(missionId);
    showMarks(*icon, missionId);
    if (auto mission = missionRow(missionId)) {
        auto name = icon->addChild(make<IconLoader>(Assets::ectypeName(mission->icon)));
        name->setMouseEnabled(false);
        name->setY(NAME_Y);
        name->on(IconLoader::LOAD_COMPLETE, this, &EctypePanel::centreName);
        names_.push_back(name);
    }
    // Columns and rows count from 1: column 3, row 2 stands at x = 20 + 106 * 2 = 232 and y = 90 +
    // 209 = 299.
    icon->setPosition(ICON_X + ICON_STEP_X * (column - 1), ICON_Y + ICON_STEP_Y * (row - 1));
    for (int i = 1; i <= STARS; ++i) {
        auto star = icon->part<Clip>("star" + std::to_string(i));
        // Without stars all three are hidden. With 2, all three show: the first two on frame 1 and
        // the third on frame 2.
        star->setVisible(stars > 0);
        star->gotoAndStop(i <= stars ? STAR_WON : STAR_EMPTY);
    }
    icon->on(MouseEvent::CLICK, this, &EctypePanel::onMission);
}

void EctypePanel::centreName(Event& e) {
    // Centring waits for the load, as it needs the picture's width: a name 60 wide goes to x = 78
    // - 30 = 48.
    if (auto* name = dynamic_cast<IconLoader*>(e.target())) name->setX(NAME_CENTRE - name->width() / 2);
}

// The marks only tell the player: a locked mission can be tapped like any other, and the server decides.
void EctypePanel::showMarks(Clip& icon, std::int32_t m) {
    // Marks are only ever hidden here, never shown again; that works because each seal is a newly
    // created clip.
    auto hide = [&](const char* mark) { icon.part<DisplayObject>(mark)->setVisible(false); };
    const RoleData& role = RoleData::inst();
    bool elite = currentRaidType == ELITE;
    std::int32_t progress = elite ? role.areaMissionId : role.missionId;
    std::int32_t first = elite ? FIRST_ELITE_MISSION : FIRST_MISSION;
    // A player with no progress on this tab gets the first mission unlocked, whatever the level.
    // The others fail the `reached` test below and keep their lock.
    if (progress == 0 && m == first) return hide("icon_lock");
    // Missions up to the progress id count as passed, which relies on ids rising in playing order.
    // Of the two pass marks one is hidden: a normal seal keeps "icon_pass", an elite one
    // "icon_elite".
    if (m <= progress) {
        hide("icon_lock");
        hide("icon_nopass");
        return hide(elite ? "icon_pass" : "icon_elite");
    }
    auto mission = missionRow(m);
    bool reached = progress != 0 && missionRow(progress);
    if (!mission || !reached || mission->needLevel > HeroDataNew::inst().level()) return;
    // Past the progress, a mission opens only if it names the progress id as its predecessor. With
    // normal progress 200103, a mission whose lastMissionId is 200103 loses its lock, given the
    // level, and later ones keep theirs. An elite mission also needs the normal line to have
    // reached its lastMissionId.
    bool opened = elite ? mission->lastMissionId2 == progress && mission->lastMissionId <= role.missionId
                        : mission->lastMissionId == progress;
    if (opened) hide("icon_lock");
}

void EctypePanel::onMission(MouseEvent& e) {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (e.currentTarget() != icons_[i].get()) continue;
        // At most one dialog is open: the one before is removed first. The reference is weak, so
        // this field does not keep a closed dialog alive.
        if (auto open = dialog_.lock()) open->removeFromParent();
        auto dialog = addChild(make<AlertPanel>(missions_[i], currentRaidId));
        dialog->raidType = currentRaidType;
        dialog->on(AlertPanel::STAR_FIGHTING, this, &EctypePanel::onFightStarted);
        dialog->on(AlertPanel::MOP_UP_REWARD, this, &EctypePanel::onMopUp);
        dialog_ = Weak<AlertPanel>(dialog.get());
        // The count's reply goes straight to the dialog, not through this screen.
        CheckServerManager::inst().callServer(ServiceName::RAID_COUNT_NUM, {{"cfgRaidMissionId", missions_[i]}},
                                              {dialog, &AlertPanel::onCount});
        // By now dialog_ is set, so a guide step for the fight button can find the dialog through
        // dialog().
        GuideManager::inst().guideManeger();
        return;
    }
}

Ref<AlertPanel> EctypePanel::dialog() const {
    auto open = dialog_.lock();
    // A dialog that was closed may still be held elsewhere, so being alive is not enough; it must
    // also still hang on this screen.
    return open && open->parent() == this ? open : Ref<AlertPanel>();
}

void EctypePanel::onFightStarted() { leave(); }

// The result is read from UIManager when the event arrives, so it must be stored there before the
// dialog sends the event.
void EctypePanel::onMopUp() { addChild(make<EctypeMopUpPanel>(UIManager::inst().ectypeMopUpReward)); }

void EctypePanel::onBack() {
    leave();
    GuideManager::inst().guideManeger();
}

void EctypePanel::ectypeGuideBtn(const std::string& button) {
    auto main = Main::instance();
    if (!main) return;
    for (std::size_t n = 1; n <= std::size(MISSION_GUIDE); ++n) {
        if (button != MISSION_GUIDE[n - 1]) continue;
        // The guide's numbers count from 1, so the third name lights icons_[2]. With fewer seals
        // on the map the step does nothing.
        if (n > icons_.size()) return;
        // The map is raised above its siblings so that none of them covers the seal being pointed
        // at.
        map_->parent()->setChildIndex(map_.get(), map_->parent()->numChildren() - 1);
        return main->guide(icons_[n - 1]);
    }
    if (button == GuideManager::selfFtBtn) {
        if (auto open = dialog()) open->guide();
    } else if (button == GuideManager::ectypeCloseBtn) {
        main->guide(backBtn_->display());
    }
}

void EctypePanel::leave() {
    // Shared by the back button and a started fight: the name and boss pictures are cleared before
    // the screen leaves its parent.
    clearNames();
    boss_->clear();
    removeFromParent();
}

void EctypePanel::onRewards() {
    // The alert is added to the application's container rather than to this screen, and shows the
    // chapter of the current tab. Without an application nothing opens.
    if (Container* app = Kelvo::app()) app->addChild(make<EctypeAwardAlert>(tabChapter()));
}
