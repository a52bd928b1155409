/*
 * Lays the guild's raid missions out as pages of a horizontal list and starts the battle of the
 * one tapped. What is open depends on the guild level in `InfoView::unionInfo`, looked up once at
 * construction, so the guild should have been read before this view is made. A tap leads through
 * two server calls, first to enter the mission and then to fetch the battle, with `entering_`
 * carrying the mission's id to the end. The count of fights lives in `RoleData` and so outlasts
 * the view.
 */
#include "InstanceView.h"

#include <algorithm>
#include <string>

#include "InfoView.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgNewRaid.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "unionFB";
constexpr const char* PAGE = "unionFBList";
constexpr int LIST_X = 13, LIST_Y = 70, LIST_WIDTH = 550, LIST_HEIGHT = 534, LIST_GAP = 14;
constexpr int COMPUTED = 1;
constexpr int BATTLE_TYPE = 2;
}  // namespace

InstanceView::InstanceView() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::HORIZONTAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    level_ = ConfigManager::inst().getCFGById<CfgLegionLevel>(InfoView::unionInfo.level);
    showLeftTimes();
    build();
}

// Without the guild level's row the line stays empty.
void InstanceView::showLeftTimes() {
    if (!level_) return;
    // A level that allows 5 raids, with 2 already fought, shows 3 after the label.
    skin_->part<TextField>("leftTimes")
        ->setText(LEFT_TIMES + std::to_string(level_->raidCount - RoleData::inst().legionRaidCount));
}

// A mission id of a chapter's range without its row is left out; without the guild level's row every mission is
// locked.
void InstanceView::build() {
    auto& config = ConfigManager::inst();
    std::vector<Ref<CfgRaidMission>> missions;
    // The missions are looked up among those the table has, so that a chapter's range, however wide, costs no
    // more than the table.
    for (const auto& chapter : config.getCFGCache<CfgNewRaid>()) {
        if (chapter->type != GUILD_CHAPTER) continue;
        for (const auto& mission : config.getCFGCache<CfgRaidMission>())
            if (mission->cfgRaidMissionId >= chapter->startMissionId &&
                mission->cfgRaidMissionId <= chapter->endMissionId)
                missions.push_back(mission);
    }
    // Pages run by ascending mission id, whatever order the tables have. The stable sort keeps
    // equal ids in the order they were collected, which matters if two chapters' ranges overlap
    // and bring the same mission twice.
    std::stable_sort(missions.begin(), missions.end(),
                     [](const auto& a, const auto& b) { return a->cfgRaidMissionId < b->cfgRaidMissionId; });
    // A mission is open when its id is listed in the level row's `raids`. The entries are loose
    // values, so one that is not a number is passed over before it is converted.
    auto open = [this](std::int32_t id) {
        if (!level_) return false;
        return std::any_of(level_->raids.begin(), level_->raids.end(),
                           [id](const Value& raid) { return raid.isNumber() && raid.toInt() == id; });
    };

    std::vector<Ref<DisplayObject>> pages;
    // Each step fills one page. If `SLOTS` were 4, six missions would make two pages, the second
    // with its last two slots hidden, since the page clip brings all its slots along. With no
    // missions, no page is made.
    for (std::size_t first = 0; first < missions.size(); first += SLOTS) {
        auto page = Library::current().create(PAGE);
        for (std::size_t slot = 0; slot < SLOTS; ++slot) {
            auto grid = page->part<Clip>("grid" + std::to_string(slot));
            if (first + slot >= missions.size()) {
                grid->setVisible(false);
                continue;
            }
            const CfgRaidMission& mission = *missions[first + slot];
            // Locked missions are recorded here too, while `buttons_` and `byButton_` hold only
            // the open ones.
            missions_.push_back(mission.cfgRaidMissionId);
            bool unlocked = open(mission.cfgRaidMissionId);
            auto txt = grid->part<Clip>("txt");
            txt->part<TextField>("txt")->setText(mission.name);
            txt->setVisible(unlocked);
            grid->part<DisplayObject>("bg")->setVisible(unlocked);
            grid->part<DisplayObject>("lock")->setVisible(!unlocked);
            auto btn = grid->part<Clip>("btn");
            btn->setVisible(unlocked);
            // A locked mission gets no button object and no listener, so it cannot be entered from
            // this view.
            if (!unlocked) continue;
            auto button = make<SoundButton>(btn);
            button->setName(std::to_string(mission.cfgRaidMissionId));
            button->on(MouseEvent::CLICK, this, &InstanceView::onMissionTap);
            // The button's name is the key that leads a tap back to its mission: id 205 is stored
            // under "205", and `onMissionTap` looks it up by that name.
            byButton_[*button->name()] = mission.cfgRaidMissionId;
            buttons_.push_back(button);
        }
        pages.push_back(page);
    }
    list_->addItems(std::move(pages));
}

// A drag of the pages is no tap on a mission.
void InstanceView::onMissionTap(Event& e) {
    if (list_->touchState() == CustomList::DRAGGING) return;
    // `currentTarget` is the object the listener was put on, here the button; the plain target
    // could be something inside it.
    auto* button = dynamic_cast<SoundButton*>(e.currentTarget());
    if (!button || !button->name()) return;
    auto mission = byButton_.find(*button->name());
    if (mission == byButton_.end()) return;
    // Kept in a field because neither of the two reply handlers that follow takes the mission's id
    // from its reply.
    entering_ = mission->second;
    CheckServerManager::inst().callServer(ServiceName::LEGION_RAID_ENTER, {{"cfgRaidMissionId", entering_}},
                                          {this, &InstanceView::onEntered});
}

// The battle is requested only from here, so it never goes out before the enter call has been
// answered.
void InstanceView::onEntered(const Value&) {
    CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                          {{"type", BATTLE_TYPE}, {"battleType", COMPUTED}, {"idx", 0}},
                                          {this, &InstanceView::onBattle});
}

// The battle is laid on the mission's own ground; the fight counts for the run, whether the view is still shown.
void InstanceView::onBattle(const Value& reply) {
    if (auto main = Main::instance()) {
        // Handed over before the battle data, so the mission's id is in place when the battle is
        // laid out.
        main->currentEctypeID = entering_;
        main->reidBattleBattle(reply);
    }
    // Counted even without a `Main`. The line is redrawn only while the view has a parent; a later
    // view reads the new count when it is built.
    ++RoleData::inst().legionRaidCount;
    if (parent()) showLeftTimes();
}
