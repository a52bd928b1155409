#include "FriendsPanel.h"

#include <algorithm>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/panel/union/RowPlace.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "friendsPanel";
constexpr const char* ROW = "friendCell";
// The list stands on the skin's page below the tabs, its rows no wider than the design screen.
constexpr int LIST_X = 34, LIST_Y = 146, LIST_WIDTH = 560, LIST_HEIGHT = 528, LIST_GAP = 7;
// The head fills its frame in the row.
constexpr double HEAD_X = 2, HEAD_Y = 2, HEAD_WIDTH = 97, HEAD_HEIGHT = 95;
constexpr const char* NAME_EMPTY = "输入的好友名称不能为空！";
constexpr const char* NAME_TOO_LONG = "输入的好友名称不能超过七个字！";
constexpr const char* ASKED = "添加玩家成功，等待对方接受，请勿重复添加！";
constexpr const char* PRESENTED = "赠送体力成功！";
constexpr const char* COUNTER = "每日领取20副本次数";
constexpr const char* COUNTER_GAP = "                          ";
// 1: a gift from the player waits.
constexpr std::int32_t GIFT_WAITS = 1;

using R = ReplyReader;

void toast(const char* text) { UIManager::inst().info(Utils::getHtmlText(text, ColorConst::INFO_COLOR)); }

bool flag(const Value& value, const char* what) {
    if (!value.isNone() && !value.isFlag()) R::refuse(what, "is no flag");
    return value.toBool();
}

Ref<FriendsVo> readEntry(const Value& value) {
    const Value& e = R::record(value, "friend entry");
    auto entry = make<FriendsVo>();
    entry->name = R::text(e["name"], R::NAME_CHARS, "friend name");
    entry->roleId = R::number(e["roleId"], R::COUNT, "friend roleId");
    entry->job = R::number(e["job"], R::JOB, "friend job");
    entry->sex = R::number(e["sex"], R::SEX, "friend sex");
    entry->level = R::number(e["level"], R::COUNT, "friend level");
    entry->isFriend = flag(e["isFriend"], "friend isFriend");
    entry->presentOrNot = R::number(e["presentOrNot"], R::COUNT, "friend presentOrNot");
    entry->isHasGift = R::number(e["isHasGift"], R::COUNT, "friend isHasGift");
    entry->isOnline = flag(e["isOnline"], "friend isOnline");
    return entry;
}

std::vector<Ref<FriendsVo>> readEntries(const Value& data) {
    std::vector<Ref<FriendsVo>> entries;
    for (const Value& value : R::list(data["friends"], R::ENTRIES, "friends")) entries.push_back(readEntry(value));
    return entries;
}
}  // namespace

void FriendsPanel::open() { UIManager::inst().openPanelInMain<FriendsPanel>(); }

FriendsPanel::FriendsPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    tabs_ = make<CustomTab>(
        std::vector{skin_->part<Clip>("tabBtn1"), skin_->part<Clip>("tabBtn2"), skin_->part<Clip>("tabBtn3")},
        CustomTab::Chosen{this, &FriendsPanel::onTab});
    nameInput_ = skin_->part<TextField>("nameInput");
    nameInput_->setMaxChars(NAME_MOST);
    nameInput_->on(FocusEvent::FOCUS_IN, this, &FriendsPanel::onNameFocus);
    inputBg_ = skin_->part<Clip>("inputBg");
    searchBtn_ = make<SoundButton>(skin_->part<Clip>("search"));
    searchBtn_->on(MouseEvent::CLICK, this, &FriendsPanel::search);
    keyFetchBtn_ = make<SoundButton>(skin_->part<Clip>("keyFetchBtn"));
    keyFetchBtn_->on(MouseEvent::CLICK, this, &FriendsPanel::fetchAll);
    counter_ = skin_->part<TextField>("FBTxt");
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &FriendsPanel::onClose);
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    showMode();
    askFriends();
}

// The tab of the mode shown asks nothing again; after a search that is the third tab as well.
void FriendsPanel::onTab(const Ref<Clip>&) {
    int mode = tabs_->selectedIndex() + 1;
    if (mode == mode_) return;
    mode_ = mode;
    showMode();
    if (mode_ == RECOMMENDED)
        CheckServerManager::inst().callServer(ServiceName::FRIENDS_RECOMMEND, Value(),
                                              {this, &FriendsPanel::onFriends});
    else
        askFriends();
}

// The friends and the recommendations have the search; the gifts have the counter and the collect-all.
void FriendsPanel::showMode() {
    bool searching = mode_ != GIFTS;
    nameInput_->setVisible(searching);
    inputBg_->setVisible(searching);
    searchBtn_->setVisible(searching);
    counter_->setVisible(!searching);
    keyFetchBtn_->setVisible(!searching);
}

void FriendsPanel::askFriends() {
    CheckServerManager::inst().callServer(ServiceName::FRIENDS_LIST, Value(), {this, &FriendsPanel::onFriends});
}

// The friends and the recommendations alike: the list is read whole before anything changes, so a bad reply
// leaves the rows as they were.
void FriendsPanel::onFriends(const Value& reply) {
    const Value& data = R::object(reply, "friends list");
    auto entries = readEntries(data);
    std::int32_t counts = R::number(data["counts"], R::COUNT, "friends counts");
    listed_ = entries;
    counter_->setText(COUNTER + std::string(COUNTER_GAP) + std::to_string(counts) + "/" + std::to_string(GIFTS_A_DAY));
    draw(std::move(entries));
}

void FriendsPanel::onFound(const Value& reply) { draw(readEntries(R::object(reply, "friends search"))); }

// Rows in the list's order, each named by its place in it. A closed screen draws nothing.
void FriendsPanel::draw(std::vector<Ref<FriendsVo>> entries) {
    if (!stage()) return;
    shown_ = std::move(entries);
    rowButtons_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < shown_.size(); ++i) rows.push_back(rowOf(*shown_[i], i));
    list_->addItems(std::move(rows));
}

// On the gift tab a row offers only the add and, while a gift waits, the collect; elsewhere a friend is chatted
// with, deleted and given a gift (once a day), a stranger chatted with and added.
Ref<Clip> FriendsPanel::rowOf(const FriendsVo& entry, std::size_t index) {
    auto row = Library::current().create(ROW);
    row->setName(std::to_string(index));
    shadeRow(*row, index);
    auto grid = row->part<Clip>("grid");
    auto head = grid->addChild(make<IconLoader>());
    head->on(IconLoader::LOAD_COMPLETE, this, &FriendsPanel::onHeadLoaded);
    head->setUrl(Assets::middle(entry.job, entry.sex));
    grid->on(MouseEvent::CLICK, this, &FriendsPanel::onHead);
    // The names are the players' own: plain text, white as the skin has it.
    row->part<TextField>("playerName")->setText(entry.name);
    row->part<TextField>("lev")->setText(std::to_string(entry.level));
    bool gifts = mode_ == GIFTS;
    rowButtons_.add(*row, "fetchBtn", this, &FriendsPanel::onFetch)->setVisible(gifts && entry.isHasGift == GIFT_WAITS);
    rowButtons_.add(*row, "chat")->setVisible(!gifts);
    rowButtons_.add(*row, "delFriend", this, &FriendsPanel::onDelete)->setVisible(!gifts && entry.isFriend);
    rowButtons_.add(*row, "addFriend", this, &FriendsPanel::onAdd)->setVisible(gifts || !entry.isFriend);
    auto present = rowButtons_.add(*row, "presentBtn", this, &FriendsPanel::onPresent);
    present->setVisible(!gifts && entry.isFriend);
    present->setEnabled(entry.presentOrNot == 0);
    return row;
}

// The head fills its frame once its picture is known.
void FriendsPanel::onHeadLoaded(Event& e) {
    auto* head = dynamic_cast<IconLoader*>(e.currentTarget());
    if (!head) return;
    head->setPosition(HEAD_X, HEAD_Y);
    head->setWidth(HEAD_WIDTH);
    head->setHeight(HEAD_HEIGHT);
}

const FriendsVo* FriendsPanel::entryOf(Event& e) const {
    auto index = tappedRow(*list_, e);
    return index && *index < shown_.size() ? shown_[*index].get() : nullptr;
}

void FriendsPanel::onHead(MouseEvent& e) {
    const FriendsVo* entry = entryOf(e);
    if (!entry) return;
    if (auto main = Main::instance()) main->getOtherPlayerInfo(entry->roleId);
}

void FriendsPanel::onAdd(Event& e) {
    if (const FriendsVo* entry = entryOf(e))
        CheckServerManager::inst().callServer(ServiceName::FRIEND_REQUEST, {{"name", entry->name}},
                                              {this, &FriendsPanel::onAsked});
}

void FriendsPanel::onDelete(Event& e) {
    if (const FriendsVo* entry = entryOf(e))
        CheckServerManager::inst().callServer(ServiceName::FRIENDS_DEL, {{"name", entry->name}},
                                              {this, &FriendsPanel::onDeleted});
}

void FriendsPanel::onPresent(Event& e) {
    if (const FriendsVo* entry = entryOf(e)) present(entry->name);
}

void FriendsPanel::onFetch(Event& e) {
    if (const FriendsVo* entry = entryOf(e))
        CheckServerManager::inst().callServer(ServiceName::GET_FRIEND_SEND_COUNT, {{"name", entry->name}},
                                              {this, &FriendsPanel::onFetched});
}

void FriendsPanel::present(const std::string& name) {
    CheckServerManager::inst().callServer(ServiceName::SEND_FRIEND_RAID_COUNT, {{"name", name}},
                                          {this, &FriendsPanel::onPresented});
}

void FriendsPanel::onAsked(const Value&) { toast(ASKED); }

// The first row of that name leaves the list on display; a name it lacks removes nothing.
void FriendsPanel::onDeleted(const Value& reply) {
    std::string name = R::text(R::object(reply, "friend deletion")["name"], R::NAME_CHARS, "deleted name");
    auto entries = shown_;
    auto gone = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry->name == name; });
    if (gone != entries.end()) entries.erase(gone);
    draw(std::move(entries));
}

// The list comes again only to a screen still shown.
void FriendsPanel::onPresented(const Value&) {
    toast(PRESENTED);
    if (stage()) askFriends();
}

// A gift collected from a friend not given one today is answered with one at once, by the last list's word for
// that friend; the gift goes also when the screen has closed meanwhile, as the player asked it.
void FriendsPanel::onFetched(const Value& reply) {
    std::string name = R::text(R::object(reply, "gift collected")["name"], R::NAME_CHARS, "gift name");
    std::int32_t presentOrNot = 0;
    for (const auto& entry : listed_)
        if (entry->name == name) presentOrNot = entry->presentOrNot;
    if (presentOrNot == 0)
        present(name);
    else if (stage())
        askFriends();
}

void FriendsPanel::onAllFetched(const Value&) {
    if (stage()) askFriends();
}

// Whatever was typed goes each time the field is entered.
void FriendsPanel::onNameFocus() { nameInput_->setText(""); }

// A search shows its players as the gift tab does, under the tab that stays marked; the input stays.
void FriendsPanel::search() {
    std::string name = nameInput_->text();
    if (name.empty()) return toast(NAME_EMPTY);
    if (nameInput_->length() > NAME_MOST) return toast(NAME_TOO_LONG);
    mode_ = GIFTS;
    CheckServerManager::inst().callServer(ServiceName::FRIEND_FILTER, {{"name", name}}, {this, &FriendsPanel::onFound});
}

void FriendsPanel::fetchAll() {
    CheckServerManager::inst().callServer(ServiceName::GET_ALL_FRIEND_GIVE, Value(),
                                          {this, &FriendsPanel::onAllFetched});
}

void FriendsPanel::onClose() { UIManager::inst().openPanelInMain<FriendsPanel>(true); }
