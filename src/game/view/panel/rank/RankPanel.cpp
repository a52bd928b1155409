/*
 * Shows one of three leaderboards in a single list and asks the server for a board each time
 * another tab is chosen. `show` records the board and sends its request; `onRank` answers for the
 * level and guild boards and `onEnterpriseRank` for combat power. Both read the reply into
 * entries, compare it with the board now shown and pass the entries to `draw`. The rows are named
 * by their index in `rows_`, which is how a tapped name finds its player again.
 */
#include "RankPanel.h"

#include <string>

#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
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
constexpr const char* SKIN = "rankMc";
constexpr const char* ROW = "rankMc/rankItem";
// The list stands on the skin's page, its rows no wider than the design screen.
constexpr int LIST_X = 40, LIST_Y = 150, LIST_WIDTH = 548, LIST_HEIGHT = 470, LIST_GAP = 22;
constexpr const char* POWER_LABEL = "<font color='#c28833' size='22' ><b>战力   </b></font>";
// The level board's names, in the colour the game has always written them in: seven digits, of which the colour
// takes the low six.
constexpr const char* NAME_MARKUP = "<font color='#21bffff'>";

using R = ReplyReader;

std::string text(std::int32_t value) { return std::to_string(value); }
}  // namespace

RankPanel::RankPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    tabs_ = make<CustomTab>(
        std::vector{skin_->part<Clip>("tabBtn1"), skin_->part<Clip>("tabBtn2"), skin_->part<Clip>("tabBtn3")},
        CustomTab::Chosen{this, &RankPanel::onTab});
    // Without a guild there is no guild board, and the combat-power tab closes up to the level tab.
    if (RoleData::inst().legionId == 0) {
        auto guilds = skin_->part<Clip>("tabBtn2");
        guilds->setVisible(false);
        // Only the position changes: the clip is still the third one given to `tabs_`, so its
        // board number stays `POWER`.
        skin_->part<Clip>("tabBtn3")->setX(guilds->x());
    }
    myInfo_ = skin_->part<Clip>("myInfo");
    unionInfo_ = skin_->part<Clip>("unionInfo");

    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    // A figure already known is shown at once instead of leaving the line blank until the answer
    // comes; 0 counts as not known. The answer then writes over it through the same method.
    if (std::int32_t known = RoleData::inst().enterprise()) onPower(known);
    RoleData::inst().getEnterprise({this, &RankPanel::onPower});

    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &RankPanel::onClose);
    // `board_` already starts as `LEVEL`, so `onTab` would take this board for shown and ask
    // nothing; the first request has to be sent directly. It comes last because `showBlocks` needs
    // both info blocks and the reply's rows need the list.
    show(LEVEL);
}

// The board already shown is not asked again.
void RankPanel::onTab(const Ref<Clip>&) {
    // The tabs stand in the order of `Board`, whose values start at 1: index 0 is `LEVEL` and
    // index 2 is `POWER`.
    int board = tabs_->selectedIndex() + 1;
    if (board != board_) show(board);
}

// `board_` is set before the request goes out, since the reply handlers compare against it. The
// former board's rows stay in the list until the new reply is drawn.
void RankPanel::show(int board) {
    board_ = board;
    showBlocks();
    // Combat power has a command of its own, and its reply uses other keys and carries no board
    // type. The other two boards share one command and differ by `rankType`, 1 or 2.
    if (board_ == POWER)
        CheckServerManager::inst().callServer(ServiceName::ENTERPRISE_RANK, Value(),
                                              {this, &RankPanel::onEnterpriseRank});
    else
        CheckServerManager::inst().callServer(ServiceName::RANK, {{"rankType", board_}}, {this, &RankPanel::onRank});
}

// The level and combat power boards share the player's block; the guild block stands in for it on
// the guild board alone.
void RankPanel::showBlocks() {
    myInfo_->setVisible(board_ != GUILD);
    unionInfo_->setVisible(board_ == GUILD);
}

// All entries are read before any text or row changes, so a reply refused at its last entry leaves
// the board as it was.
void RankPanel::onRank(const Value& reply) {
    const Value& data = R::object(reply, "rank board");
    std::int32_t type = R::number(data["rankType"], R::COUNT, "rank rankType");
    std::int32_t rank = R::number(data["rank"], R::COUNT, "rank rank");
    std::vector<Entry> entries;
    for (const Value& value : R::list(data["rankList"], R::ENTRIES, "rank rankList")) {
        const Value& e = R::record(value, "rank entry");
        Entry entry;
        entry.name = R::text(e["name"], R::NAME_CHARS, "rank name");
        entry.level = R::number(e["level"], R::COUNT, "rank level");
        // The reply's own type, not the board on show, decides which keys an entry must have. The
        // fields not read keep their 0, and `draw` doesn't show them for that layout.
        if (type == GUILD) {
            entry.score = R::number(e["score"], R::COUNT, "rank score");
        } else {
            entry.job = R::number(e["job"], R::JOB, "rank job");
            entry.roleId = R::number(e["roleId"], R::COUNT, "rank roleId");
        }
        entries.push_back(std::move(entry));
    }
    // If the player moves from the level board to the guild board before the first answer comes,
    // that answer has type 1 while `board_` is 2, and it ends here. A reply of type 3 is dropped
    // as well, because that board is filled by `onEnterpriseRank`.
    if (type != board_ || (type != LEVEL && type != GUILD)) return;
    if (type == GUILD) {
        // The guild's own score is needed for this board alone, and is still read before the first
        // text is written.
        std::int32_t score = R::number(data["score"], R::COUNT, "rank score");
        unionInfo_->part<TextField>("txt1")->setText(text(rank));
        unionInfo_->part<TextField>("txt2")->setText(text(score));
    } else {
        myInfo_->part<TextField>("txt1")->setText(text(rank));
        // The reply gives the player's place only; the level beside it comes from the hero's
        // record.
        myInfo_->part<TextField>("txt2")->setText(text(HeroDataNew::inst().level()));
    }
    draw(type, std::move(entries));
}

// The reply doesn't say which board it is for, so `board_` alone decides whether it is still
// wanted. Its entries bring neither a job nor a role id, which is why this board shows scores and
// its names take no taps.
void RankPanel::onEnterpriseRank(const Value& reply) {
    const Value& data = R::object(reply, "combat power board");
    std::int32_t rank = R::number(data["rank"], R::COUNT, "enterprise rank");
    std::vector<Entry> entries;
    for (const Value& value : R::list(data["enterpriseRank"], R::ENTRIES, "enterpriseRank")) {
        const Value& e = R::record(value, "enterprise entry");
        Entry entry;
        entry.name = R::text(e["roleName"], R::NAME_CHARS, "enterprise roleName");
        entry.level = R::number(e["level"], R::COUNT, "enterprise level");
        entry.score = R::number(e["enterprise"], R::COUNT, "enterprise");
        entries.push_back(std::move(entry));
    }
    if (board_ != POWER) return;
    myInfo_->part<TextField>("txt1")->setText(text(rank));
    myInfo_->part<TextField>("txt2")->setText(text(HeroDataNew::inst().level()));
    draw(POWER, std::move(entries));
}

// Rows in the reply's order, each named by its place in it. Only the level board's names are joined into
// markup; the others stay plain text.
void RankPanel::draw(int layout, std::vector<Entry> entries) {
    // The entries are kept because the row names made below are indexes into them; `rows_` and the
    // list's rows must be replaced together.
    rows_ = std::move(entries);
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Entry& entry = rows_[i];
        auto row = Library::current().create(ROW);
        // The name counts from 0 and the place shown from 1: the first row is named "0" and reads
        // "1".
        row->setName(std::to_string(i));
        shadeRow(*row, i);
        row->part<TextField>("txt1")->setText(std::to_string(i + 1));
        auto name = row->part<TextField>("txt2");
        if (layout == LEVEL) {
            // The name is escaped because it is joined into markup, where a "<" in it would
            // otherwise be read as the start of a tag.
            name->setHtmlText(NAME_MARKUP + Utils::escape(entry.name) + "</font>");
            name->on(MouseEvent::CLICK, this, &RankPanel::onNameTap);
            row->part<TextField>("txt3")->setText(RoleData::getJobName(entry.job));
            row->part<TextField>("txt4")->setText("lv " + text(entry.level));
        } else {
            name->setText(entry.name);
            row->part<TextField>("txt3")->setText("lv " + text(entry.level));
            row->part<TextField>("txt4")->setText(text(entry.score));
        }
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

// A drag of the board is no tap on a name.
void RankPanel::onNameTap(MouseEvent& e) {
    if (list_->touchState() == CustomList::DRAGGING) return;
    // The listener sits on the name's text field, so the row is its parent. A row named "4" leads
    // to `rows_[4]`. `std::stoul` throws on text that isn't a number, so the rows must keep the
    // names `draw` gives them.
    auto* name = dynamic_cast<DisplayObject*>(e.currentTarget());
    auto* row = name ? name->parent() : nullptr;
    if (!row) return;
    std::size_t index = std::stoul(row->name());
    if (index >= rows_.size()) return;
    if (auto main = Main::instance()) main->getOtherPlayerInfo(rows_[index].roleId);
}

// A closed screen may still hear its answer; it writes where nobody looks.
void RankPanel::onPower(std::int32_t power) {
    skin_->part<TextField>("warPower")->setHtmlText(POWER_LABEL + std::to_string(power));
}

void RankPanel::onClose() { UIManager::inst().openPanelInMain<RankPanel>(true); }
