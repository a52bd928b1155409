#include "MembersView.h"

#include <optional>

#include "InfoView.h"
#include "RowPlace.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/core/State.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "unionMember";
constexpr const char* ROW = "unionMemberItem";
// The rows stand between the view's two rules, as wide as the window's page allows, four whole ones at a time.
constexpr int LIST_X = 8, LIST_Y = 60, LIST_WIDTH = 560, LIST_HEIGHT = 448, LIST_GAP = 8;
constexpr ReplyReader::Range POSITION = {0, 2};
constexpr std::int32_t LEADER = 2;
constexpr std::int32_t MEMBER = 0;

MembersView::Member readMember(const Value& value) {
    using R = ReplyReader;
    const Value& entry = R::record(value, "guild member");
    MembersView::Member member;
    member.roleId = R::number(entry["roleId"], R::COUNT, "member roleId");
    member.name = R::text(entry["name"], R::NAME_CHARS, "member name");
    member.level = R::number(entry["level"], R::COUNT, "member level");
    member.job = R::number(entry["job"], R::JOB, "member job");
    member.sex = R::number(entry["sex"], R::SEX, "member sex");
    member.position = R::number(entry["position"], POSITION, "member position");
    const Value& isFriend = entry["isFriend"];
    if (!isFriend.isNone() && !isFriend.isFlag()) R::refuse("member isFriend", "is no flag");
    member.isFriend = isFriend.toBool();
    return member;
}

// The player leads the guild last read; a record not read yet names no leader.
bool leading() {
    const std::string& leader = InfoView::unionInfo.leaderName;
    return !leader.empty() && leader == RoleData::inst().name;
}
}  // namespace

MembersView::MembersView() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    applyBtn_ = make<SoundButton>(skin_->part<Clip>("ApplyBtn"));
    applyBtn_->setVisible(InfoView::unionInfo.position != MEMBER);
    applyBtn_->on(MouseEvent::CLICK, this, &MembersView::onApply);
    quitBtn_ = make<SoundButton>(skin_->part<Clip>("quitBtn"));
    quitBtn_->on(MouseEvent::CLICK, this, &MembersView::onQuit);
    ask();
}

void MembersView::ask() {
    CheckServerManager::inst().callServer(ServiceName::LEGION_MEMBER, Value(), {this, &MembersView::onMembers});
}

// The whole list is read before anything changes, so that a reply refused halfway leaves the rows as they were. A
// list that comes once the view has been switched away is drawn nowhere.
void MembersView::onMembers(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild members");
    std::vector<Member> members;
    for (const Value& entry : ReplyReader::list(data["members"], ReplyReader::ENTRIES, "guild members"))
        members.push_back(readMember(entry));
    members_ = std::move(members);
    if (!stage()) return;
    rowButtons_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < members_.size(); ++i) rows.push_back(rowOf(members_[i], i));
    list_->addItems(std::move(rows));
}

// The player's own row offers nothing: no position, no kick, no friend request.
Ref<Clip> MembersView::rowOf(const Member& member, std::size_t index) {
    auto row = Library::current().create(ROW);
    row->setName(std::to_string(index));
    shadeRow(*row, index);
    auto grid = row->part<Clip>("grid");
    auto head = grid->addChild(make<IconLoader>(Assets::middle(member.job, member.sex)));
    head->setMouseEnabled(false);
    grid->on(MouseEvent::CLICK, this, &MembersView::onHead);
    // The names are the players' own: plain text.
    row->part<TextField>("playerName")->setText(member.name);
    row->part<TextField>("lev")->setText("等级：" + std::to_string(member.level));
    bool own = member.name == RoleData::inst().name;
    bool leader = leading();
    rowButtons_.add(*row, "postPerson", this, &MembersView::onPosition)->setVisible(leader && !own);
    rowButtons_.add(*row, "delPerson", this, &MembersView::onKick)->setVisible(leader && !own);
    rowButtons_.add(*row, "addPerson", this, &MembersView::onFriend)->setVisible(!member.isFriend && !own);
    return row;
}

const MembersView::Member* MembersView::memberOf(Event& e) const {
    auto index = tappedRow(*list_, e);
    return index && *index < members_.size() ? &members_[*index] : nullptr;
}

void MembersView::onHead(MouseEvent& e) {
    const Member* member = memberOf(e);
    if (!member) return;
    if (auto main = Main::instance()) main->getOtherPlayerInfo(member->roleId);
}

void MembersView::onPosition(Event& e) {
    const Member* member = memberOf(e);
    if (!member || !parent()) return;
    parent()->dispatch(
        CustomEvent(OPEN_CHANGE_POS, Value::object({{"name", member->name}, {"position", member->position}})));
}

// The button stays: asking again is the server's to turn down.
void MembersView::onFriend(Event& e) {
    const Member* member = memberOf(e);
    if (!member) return;
    CheckServerManager::inst().callServer(ServiceName::FRIEND_REQUEST, {{"name", member->name}},
                                          {this, &MembersView::onFriendAsked});
}

void MembersView::onFriendAsked(const Value&) {
    UIManager::inst().info(Utils::getHtmlText(FRIEND_ASKED, ColorConst::INFO_COLOR));
}

void MembersView::onKick(Event& e) {
    const Member* member = memberOf(e);
    if (!member) return;
    Alert::show(KICK_QUESTION, Alert::OK_CANCEL, {this, &MembersView::onKickConfirmed}, {}, Value(member->name));
}

void MembersView::onKickConfirmed(const Value& name) {
    CheckServerManager::inst().callServer(ServiceName::LEGION_KICK, {{"name", name}}, {this, &MembersView::onKicked});
}

// Only a list still shown is asked again.
void MembersView::onKicked(const Value&) {
    if (stage()) ask();
}

void MembersView::onApply() {
    if (parent()) parent()->dispatch(CustomEvent(OPEN_APPLY_LIST));
}

// A leader leaves only as the last member, which dissolves the guild; before the list has come a leader's tap
// does nothing at all.
void MembersView::onQuit() {
    if (InfoView::unionInfo.position != LEADER)
        return Alert::show(QUIT_QUESTION, Alert::OK_CANCEL, {this, &MembersView::onQuitConfirmed});
    if (members_.size() == 1)
        Alert::show(DISSOLVE_QUESTION, Alert::OK_CANCEL, {this, &MembersView::onQuitConfirmed});
    else if (members_.size() > 1)
        Alert::show(HAND_OVER_FIRST, Alert::NOTICE);
}

void MembersView::onQuitConfirmed(const Value&) {
    CheckServerManager::inst().callServer(ServiceName::LEGION_EXIT, Value(), {this, &MembersView::onLeft});
}

// The guild window closes when it still holds this view; a window already gone leaves the open panel alone.
void MembersView::onLeft(const Value&) {
    RoleData::inst().legionId = 0;
    const auto& open = UIManager::inst().getCurOpenPanel();
    if (open && open->contains(this)) UIManager::inst().openPanelInMain<State>(true);
    UIManager::inst().info(Utils::getHtmlText(LEFT, ColorConst::INFO_COLOR));
}
