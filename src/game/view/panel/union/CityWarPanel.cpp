/*
 * Runs the siege team panel as a chain of server calls, most steps waiting for the reply to the
 * one before. The constructor asks for a team the player may already have; that answer and a
 * successful creation both end in `join`, which fills the slots from the left. Starting a match
 * sets up a second timer, whose status answers lead to one request for the battle data, handed on
 * to `Main`. The polls are set up only while the panel is on the stage, and both are removed when
 * it leaves.
 */
#include "CityWarPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CityWarInviteListCell.h"
#include "WarToast.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/configs/TimeConst.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Geometry.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "cityWarPanel";
constexpr const char* TEAM_LIST = "cityWarPanel/teamList";
constexpr int POLL_SECONDS = 1;
// Both polls pass this as their repeat count; they are ended by `removeTimer`, not by running out.
constexpr int FOR_EVER = 0;
// The invitation list inside its pop-up.
constexpr int NAMES_X = 20, NAMES_Y = 58, NAMES_WIDTH = 190, NAMES_HEIGHT = 294, NAMES_GAP = 20;
// The pop-up stays on the panel's frame.
constexpr double PANEL_WIDTH = 628, PANEL_HEIGHT = 790;

using R = ReplyReader;

// One member's figures after checking. `onTeam` collects these first, so a refused entry leaves
// the leader, the buttons and the slots untouched.
struct Member {
    std::int32_t job, sex, level;
};
}  // namespace

CityWarPanel::CityWarPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    reading_ = skin_->part<Clip>("reading");
    reading_->setVisible(false);
    createsTeamBtn_ = make<SoundButton>(skin_->part<Clip>("createsTeamBtn"));
    createsTeamBtn_->on(MouseEvent::CLICK, this, &CityWarPanel::onCreate);
    starFtBtn_ = make<SoundButton>(skin_->part<Clip>("starFtBtn"));
    starFtBtn_->on(MouseEvent::CLICK, this, &CityWarPanel::onStart);
    starFtBtn_->setVisible(false);
    // The rewards have no screen of their own; the button only sounds.
    getAwardBtn_ = make<SoundButton>(skin_->part<Clip>("getAwardBtn"));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &CityWarPanel::onClose);
    // The skin counts its slots from 1 and the arrays from 0: index 0 is "grid_1" and index 2 is
    // "grid_3". The level is blanked so that an empty slot does not show the skin's own text.
    for (std::size_t i = 0; i < SLOTS; ++i) {
        grids_[i] = skin_->part<Clip>("grid_" + std::to_string(i + 1));
        grids_[i]->part<Clip>("num")->part<TextField>("level")->setText("");
        grids_[i]->on(MouseEvent::CLICK, this, &CityWarPanel::onSlot);
    }
    CheckServerManager::inst().callServer(ServiceName::CITY_TEAM, Value::object(), {this, &CityWarPanel::onTeam});
    on(Event::ADDED_TO_STAGE, this, &CityWarPanel::onAdded);
    on(Event::REMOVED_FROM_STAGE, this, &CityWarPanel::onRemoved);
}

void CityWarPanel::onAdded(Event& e) {
    // Only the panel's own arrival starts the poll; an event aimed at another object is passed
    // over.
    if (e.target() != this) return;
    GameTimer::getInstance().registerTimer(TimeConst::CITY_TEAM_MESSAGE, POLL_SECONDS, FOR_EVER,
                                           {this, &CityWarPanel::newsPoll});
}

// Its close, another panel, leaving the game: the polls stop, and the team's mark goes once the panel manager has
// sent the quit it stands for.
void CityWarPanel::onRemoved(Event& e) {
    if (e.target() != this) return;
    GameTimer::getInstance().removeTimer(TimeConst::CITY_TEAM_MESSAGE);
    // The match poll exists only once `onMatching` has run, but it is removed here in every case,
    // so leaving in the middle of a search needs no check of its own.
    GameTimer::getInstance().removeTimer(TimeConst::CITY_TEAM_MATCH_STATUS);
    UIManager::inst().isCityWarTeam = false;
}

// The news are asked for the server's sake; nothing of them is shown.
void CityWarPanel::newsPoll() {
    CheckServerManager::inst().callServer(ServiceName::CITY_TEAM_MESSAGE, Value::object(),
                                          {this, &CityWarPanel::onNews});
}

void CityWarPanel::onNews(const Value&) {}

void CityWarPanel::onTeam(const Value& reply) {
    const Value& team = R::object(R::object(reply, "city team")["cityTeam"], "cityTeam");
    // A player without a team ends here, and the panel stays as it was built, with the start
    // button hidden and the leader's id at 0.
    if (team.isNone()) return;
    std::int32_t leader = R::number(R::object(team["leader"], "city team leader")["roleId"], R::COUNT, "leader");
    std::vector<Member> members;
    for (const Value& value : R::list(team["members"], R::ENTRIES, "city team members")) {
        const Value& m = R::record(value, "city team member");
        members.push_back({R::number(m["job"], R::JOB, "member job"), R::number(m["sex"], R::SEX, "member sex"),
                           R::number(m["level"], R::COUNT, "member level")});
    }
    leaderRoleId_ = leader;
    createsTeamBtn_->setVisible(false);
    starFtBtn_->setVisible(true);
    for (const Member& m : members) join(m.job, m.sex, m.level);
}

// The first empty slot takes the member; with none left nothing is placed.
void CityWarPanel::join(std::int32_t job, std::int32_t sex, std::int32_t level) {
    isTeam_ = true;
    UIManager::inst().isCityWarTeam = true;
    // With `filled_` at {true, false, false} the search stops at index 1, so the member goes into
    // "grid_2". A fourth member finds no place and is not drawn, though the team marks above are
    // set by then.
    auto free = std::find(filled_.begin(), filled_.end(), false);
    if (free == filled_.end()) return;
    std::size_t slot = std::size_t(free - filled_.begin());
    filled_[slot] = true;
    const Ref<Clip>& grid = grids_[slot];
    // A taken slot no longer asks for the invitation list. Slots are never emptied again in the
    // life of the panel, so the listener is not put back.
    grid->off(MouseEvent::CLICK, this, &CityWarPanel::onSlot);
    grid->part<Clip>("num")->part<TextField>("level")->setText(std::to_string(level));
    auto head = grid->part<Clip>("icon")->addChild(make<IconLoader>(Assets::small(job, sex)));
    head->setMouseEnabled(false);
}

void CityWarPanel::onSlot(MouseEvent& e) {
    // The leader's id is set only by `onTeam` and `onCreated`. Until one of them has run it is 0,
    // and a player with any other id gets this message too.
    if (leaderRoleId_ != RoleData::inst().roleId) return warToast(NOT_LEADER_TEXT);
    // The event gives stage coordinates, while the pop-up is placed as a child of the panel. The
    // converted point is kept in fields because the pop-up is laid out only once the reply is in.
    Point at = globalToLocal({e.stageX, e.stageY});
    tapX_ = at.x;
    tapY_ = at.y;
    CheckServerManager::inst().callServer(ServiceName::LEGION_TEAM_MEMBER, Value::object(),
                                          {this, &CityWarPanel::onMembers});
}

// The pop-up is the panel's for its life, filled afresh at every answer and laid where the slot was tapped.
void CityWarPanel::onMembers(const Value& reply) {
    // The cells are all made before the pop-up is touched, so a refused entry leaves the list with
    // the names it had.
    std::vector<Ref<DisplayObject>> cells;
    for (const Value& value : R::list(R::object(reply, "guild members")["members"], R::ENTRIES, "guild members")) {
        const Value& m = R::record(value, "guild member");
        std::string name = R::text(m["name"], R::NAME_CHARS, "guild member name");
        cells.push_back(make<CityWarInviteListCell>(name, R::number(m["roleId"], R::COUNT, "guild member roleId")));
    }
    // Made at the first answer and reused afterwards, which also keeps the click listener from
    // being added again each time.
    if (!teamList_) {
        teamList_ = Library::current().create(TEAM_LIST);
        names_ = teamList_->addChild(make<CustomList>(CustomList::VERTICAL, NAMES_WIDTH, NAMES_HEIGHT, NAMES_GAP));
        names_->setPosition(NAMES_X, NAMES_Y);
        teamList_->on(MouseEvent::CLICK, this, &CityWarPanel::closeTeamList);
    }
    names_->addItems(std::move(cells));
    // Keeps the whole pop-up on the frame: if it is 230 wide, a tap at x 600 places it at 628 -
    // 230 = 398, and a tap at -5 at 0. `std::clamp` needs an upper bound no lower than the lower
    // one, so the pop-up must not outgrow the panel.
    teamList_->setPosition(std::clamp(tapX_, 0.0, PANEL_WIDTH - teamList_->width()),
                           std::clamp(tapY_, 0.0, PANEL_HEIGHT - teamList_->height()));
    addChild(teamList_);
}

// A drag of the names is no tap on the pop-up.
void CityWarPanel::closeTeamList() {
    if (names_->touchState() == CustomList::DRAGGING) return;
    // Only taken off the display; `teamList_` still holds it for the next answer.
    teamList_->removeFromParent();
}

void CityWarPanel::onCreate() {
    CheckServerManager::inst().callServer(ServiceName::CITY_TEAM_CREATE, Value::object(),
                                          {this, &CityWarPanel::onCreated});
}

// The reply is not read. The creator is the leader and first member, so the id and the figures
// come from the player's own data.
void CityWarPanel::onCreated(const Value&) {
    warToast(CREATED_TEXT);
    createsTeamBtn_->setVisible(false);
    starFtBtn_->setVisible(true);
    leaderRoleId_ = RoleData::inst().roleId;
    join(HeroDataNew::inst().job, RoleData::inst().sex, HeroDataNew::inst().level());
}

// A refused match leaves the button disabled.
void CityWarPanel::onStart() {
    // Disabled before the call goes out, so a second tap cannot queue the team twice; `onBattle`
    // enables it again.
    starFtBtn_->setEnabled(false);
    CheckServerManager::inst().callServer(ServiceName::CITY_TEAM_MATCH, Value::object(),
                                          {this, &CityWarPanel::onMatching});
}

void CityWarPanel::onMatching(const Value&) {
    isTeam_ = true;
    reading_->setVisible(true);
    // If the panel has left the stage before this reply, `onRemoved` has already run and would not
    // be there to stop a timer registered now.
    if (!stage()) return;
    GameTimer::getInstance().registerTimer(TimeConst::CITY_TEAM_MATCH_STATUS, POLL_SECONDS, FOR_EVER,
                                           {this, &CityWarPanel::matchPoll});
}

void CityWarPanel::matchPoll() {
    CheckServerManager::inst().callServer(ServiceName::CITY_TEAM_MATCH_STATUS, Value::object(),
                                          {this, &CityWarPanel::onStatus});
}

// A battle already played is not played again.
void CityWarPanel::onStatus(const Value& reply) {
    std::int32_t battleId = R::number(R::object(reply, "city match")["battleId"], R::COUNT, "city battleId");
    warToast(STATUS_TEXT);
    // Zero means no battle yet, so the poll goes on. Several status calls can be under way at
    // once: if two answers both bring 57, the first stores it and asks for the battle, and the
    // second stops here.
    if (battleId == 0 || battleId == battleId_) return;
    reading_->setVisible(false);
    GameTimer::getInstance().removeTimer(TimeConst::CITY_TEAM_MATCH_STATUS);
    battleId_ = battleId;
    warToast(MATCHED_TEXT);
    CheckServerManager::inst().callServer(ServiceName::BATTLE_DATA, {{"battleId", battleId}, {"battleRoundId", 0}},
                                          {this, &CityWarPanel::onBattle});
}

void CityWarPanel::onBattle(const Value& reply) {
    warToast(BATTLE_TEXT);
    // Without a `Main` the battle is not shown, but the start button still comes back.
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
    starFtBtn_->setEnabled(true);
}

// The team's quit goes out through the panel manager, once, on its way to closing the panel.
void CityWarPanel::onClose() { UIManager::inst().openPanelInMain<CityWarPanel>(true); }
