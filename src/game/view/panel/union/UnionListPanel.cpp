#include "UnionListPanel.h"

#include "RowPlace.h"
#include "UnionAlert.h"
#include "UnionBasePanel.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Alert.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "unionList";
constexpr const char* ROW = "unionItem";
// The list stands on the skin's page, its rows no wider than the design screen.
constexpr int LIST_X = 40, LIST_Y = 214, LIST_WIDTH = 548, LIST_HEIGHT = 440, LIST_GAP = 16;
constexpr const char* FULL_MARKUP = "<font color='#ff0000'>";
constexpr const char* NAME_EMPTY = "输入的帮会名称不能为空！";
constexpr const char* NAME_TOO_LONG = "输入的帮会名称不能超过七个字！";
constexpr const char* JOIN_SENT = "申请加入公会成功，等待会长同意！";
constexpr const char* CREATED = "创建公会成功！";
// A founded guild has an id; 0 is no guild.
constexpr ReplyReader::Range GUILD_ID = {1, ReplyReader::COUNT.high};

using R = ReplyReader;

void toast(const char* text) { UIManager::inst().info(Utils::getHtmlText(text, ColorConst::INFO_COLOR)); }

Ref<UnionListVo> entryOf(const Value& value) {
    const Value& e = R::record(value, "guild entry");
    auto entry = make<UnionListVo>();
    entry->legionId = R::number(e["legionId"], R::COUNT, "guild legionId");
    entry->level = R::number(e["level"], R::COUNT, "guild level");
    entry->number = R::number(e["number"], R::COUNT, "guild number");
    entry->numberLimit = R::number(e["numberLimit"], R::COUNT, "guild numberLimit");
    entry->name = R::text(e["name"], R::NAME_CHARS, "guild name");
    entry->leaderName = R::text(e["leaderName"], R::NAME_CHARS, "guild leaderName");
    return entry;
}
}  // namespace

UnionListPanel::UnionListPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);

    nameInput_ = skin_->part<TextField>("nameInput");
    nameInput_->setMaxChars(NAME_MOST);
    nameInput_->on(FocusEvent::FOCUS_IN, this, &UnionListPanel::onNameFocus);
    searchBtn_ = make<SoundButton>(skin_->part<Clip>("search"));
    searchBtn_->on(MouseEvent::CLICK, this, &UnionListPanel::search);
    createBtn_ = make<SoundButton>(skin_->part<Clip>("createBtn"));
    createBtn_->on(MouseEvent::CLICK, this, &UnionListPanel::create);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &UnionListPanel::onClose);

    CheckServerManager::inst().callServer(ServiceName::LEGION_LIST, Value(), {this, &UnionListPanel::onList});
}

void UnionListPanel::closeIfOpen() {
    if (UIManager::inst().isopen<UnionListPanel>()) UIManager::inst().openPanelInMain<UnionListPanel>(true);
}

// Every entry is read before anything is drawn, so a bad one leaves the rows as they were.
void UnionListPanel::onList(const Value& reply) {
    const Value& data = R::object(reply, "guild list");
    std::vector<Ref<UnionListVo>> entries;
    for (const Value& value : R::list(data["legions"], R::ENTRIES, "guild legions")) entries.push_back(entryOf(value));
    draw(std::move(entries));
}

// A search that finds no guild empties the list.
void UnionListPanel::onFound(const Value& reply) {
    const Value& data = R::object(reply, "guild search");
    const Value& legion = R::object(data["legion"], "found guild");
    std::vector<Ref<UnionListVo>> entries;
    if (!legion.isNone()) entries.push_back(entryOf(legion));
    draw(std::move(entries));
}

// Rows in the reply's order, each named by its place in it; the names are the players' own, plain text. A closed
// screen draws nothing.
void UnionListPanel::draw(std::vector<Ref<UnionListVo>> entries) {
    if (!stage()) return;
    entries_ = std::move(entries);
    joinBtns_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const UnionListVo& entry = *entries_[i];
        auto row = Library::current().create(ROW);
        row->setName(std::to_string(i));
        shadeRow(*row, i);
        row->part<TextField>("num")->setText(std::to_string(i + 1));
        row->part<TextField>("unionName")->setText(entry.name + " Lv." + std::to_string(entry.level));
        std::string people = std::to_string(entry.number) + "/" + std::to_string(entry.numberLimit);
        auto peopleNum = row->part<TextField>("peopleNum");
        if (entry.number == entry.numberLimit)
            peopleNum->setHtmlText(FULL_MARKUP + people + "</font>");
        else
            peopleNum->setText(people);
        auto join = make<SoundButton>(row->part<Clip>("btn"));
        join->on(MouseEvent::CLICK, this, &UnionListPanel::onJoin);
        joinBtns_.push_back(std::move(join));
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

// Whatever was typed goes each time the field is entered.
void UnionListPanel::onNameFocus() { nameInput_->setText(""); }

void UnionListPanel::search() {
    std::string name = nameInput_->text();
    if (name.empty()) return toast(NAME_EMPTY);
    if (nameInput_->length() > NAME_MOST) return toast(NAME_TOO_LONG);
    CheckServerManager::inst().callServer(ServiceName::LEGION_SEARCH, {{"name", name}},
                                          {this, &UnionListPanel::onFound});
}

// A full guild is asked all the same: the server decides.
void UnionListPanel::onJoin(Event& e) {
    auto index = tappedRow(*list_, e);
    if (!index || *index >= entries_.size()) return;
    CheckServerManager::inst().callServer(ServiceName::LEGION_JOIN, {{"legionId", entries_[*index]->legionId}},
                                          {this, &UnionListPanel::onJoinSent});
}

void UnionListPanel::onJoinSent(const Value&) { toast(JOIN_SENT); }

void UnionListPanel::create() { UnionAlert::create_show({this, &UnionListPanel::confirmCreation}); }

// The pop-up offers whatever name it was given, the empty one too; only the server judges it.
void UnionListPanel::confirmCreation(const std::string& name) {
    Alert::show("您是否确认创建名为'" + Utils::escape(name) + "'的公会吗?", Alert::OK_CANCEL,
                {this, &UnionListPanel::onCreationConfirmed}, {}, Value(name));
}

void UnionListPanel::onCreationConfirmed(const Value& name) {
    CheckServerManager::inst().callServer(ServiceName::LEGION_CREATE, {{"name", name}},
                                          {this, &UnionListPanel::onCreated});
}

// The founder is in the guild at once, and is shown its window when the list is still on show; the world poll
// learns of it later and welcomes the founder as well.
void UnionListPanel::onCreated(const Value& reply) {
    const Value& data = R::object(reply, "guild founding");
    RoleData::inst().legionId = R::number(data["legionId"], GUILD_ID, "founded legionId");
    bool shown = UIManager::inst().isopen<UnionListPanel>();
    closeIfOpen();
    toast(CREATED);
    if (shown) UnionBasePanel::open();
}

void UnionListPanel::onClose() { UIManager::inst().openPanelInMain<UnionListPanel>(true); }
