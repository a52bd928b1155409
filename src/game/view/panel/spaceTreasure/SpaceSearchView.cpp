/*
 * Lists the guards the server found and starts a battle with the one the player taps. Each row's
 * name is the guard's role id as text, and the fight button carries the same name, which leads a
 * tap to its battle type. While free searches remain the tap goes straight to the battle request;
 * after that it passes through a question and a purchase, and the chosen fight is carried along
 * until the purchase is answered.
 */
#include "SpaceSearchView.h"

#include <algorithm>
#include <vector>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/mall/MallPanel.h"
#include "game/view/panel/union/RowPlace.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "spaceTreasureMC/searchMC";
constexpr const char* ROW = "spaceTreasureMC/spaceTreasureItem";
// The rows fill the page across, from its left edge rather than the view's.
constexpr int LIST_X = -16, LIST_Y = -24, LIST_WIDTH = 582, LIST_HEIGHT = 380, LIST_GAP = 4;
constexpr int STEPPED = 2;
constexpr const char* HIGHER_TEXT = "较高几率";
constexpr const char* NORMAL_TEXT = "一般几率";
constexpr std::uint32_t HIGHER_COLOR = 0xFF0000;
constexpr std::uint32_t NORMAL_COLOR = 0x009966;

// One guard of a search reply.
struct Guard {
    std::int32_t roleId, level, job, sex;
    std::string roleName;
    int type;
};

// Appends to the given vector, so the order of the calls is the order of the rows. The type comes
// from the caller, since the entries are told apart only by the list they stand in.
void readGuards(const Value& list, int type, const char* what, std::vector<Guard>& into) {
    for (const Value& entry : ReplyReader::list(list, ReplyReader::ENTRIES, what)) {
        const Value& guard = ReplyReader::record(entry, what);
        into.push_back({ReplyReader::number(guard["roleId"], ReplyReader::COUNT, "search roleId"),
                        ReplyReader::number(guard["level"], ReplyReader::COUNT, "search level"),
                        ReplyReader::number(guard["job"], ReplyReader::JOB, "search job"),
                        ReplyReader::number(guard["sex"], ReplyReader::SEX, "search sex"),
                        ReplyReader::text(guard["roleName"], ReplyReader::NAME_CHARS, "search roleName"), type});
    }
}
}  // namespace

SpaceSearchView::SpaceSearchView() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    chargeBtn_ = make<SoundButton>(skin_->part<Clip>("chargeBtn"));
    chargeBtn_->on(MouseEvent::CLICK, this, &SpaceSearchView::openMall);
    freshBtn_ = make<SoundButton>(skin_->part<Clip>("freshBtn"));
    freshBtn_->on(MouseEvent::CLICK, this, &SpaceSearchView::ask);
    // Asked last, because the reply's handler fills the list and the skin's texts.
    ask();
}

// Serves both the opening and the refresh button, so a refresh replaces the rows the same way the
// first list filled them.
void SpaceSearchView::ask() {
    CheckServerManager::inst().callServer(ServiceName::SPACE_MINES_LIST, Value(), {this, &SpaceSearchView::onList});
}

// The whole reply is read before anything is drawn, so that a reply refused halfway leaves the list as it was.
void SpaceSearchView::onList(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "search");
    std::vector<Guard> guards;
    readGuards(data["enterpriseRank"], HIGHER_CHANCE, "search enterpriseRank", guards);
    readGuards(data["spaceMines"], NORMAL_CHANCE, "search spaceMines", guards);
    std::int32_t draws = ReplyReader::number(data["spaceCounts"], ReplyReader::COUNT, "search spaceCounts");
    // Kept in a member because later taps decide by it, while the draws are only displayed. It is
    // the last field read, so a refused reply leaves the old count too.
    spCounts_ = ReplyReader::number(data["spCounts"], ReplyReader::COUNT, "search spCounts");

    std::vector<Ref<DisplayObject>> rows;
    // Types and buttons belong to the rows, so they are emptied and rebuilt together with them.
    types_.clear();
    fightBtns_.clear();
    for (const Guard& guard : guards) {
        auto row = Library::current().create(ROW);
        row->setName(std::to_string(guard.roleId));
        // The size before this row is added is its index, counted from 0.
        shadeRow(*row, rows.size());
        row->part<TextField>("arenaName")->setText(guard.roleName);
        row->part<TextField>("lev")->setText("lv." + std::to_string(guard.level));
        bool higher = guard.type == HIGHER_CHANCE;
        row->part<TextField>("arenaRank")
            ->setHtmlText(Utils::getHtmlText(higher ? HIGHER_TEXT : NORMAL_TEXT, higher ? HIGHER_COLOR : NORMAL_COLOR));
        auto head = row->part<Container>("headGrid")->addChild(make<IconLoader>(Assets::small(guard.job, guard.sex)));
        // The picture takes no mouse input of its own.
        head->setMouseEnabled(false);
        auto button = make<SoundButton>(row->part<Clip>("fightBtn"));
        // The tap handler sees only the button, so the button needs the row's name to find its
        // guard.
        button->setName(row->name());
        button->on(MouseEvent::CLICK, this, &SpaceSearchView::onFightTap);
        // Stored in a member so that the button objects outlive this loop.
        fightBtns_.push_back(button);
        types_[row->name()] = guard.type;
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
    skin_->part<TextField>("txt1")->setText(std::to_string(draws));
    // With 2 searches used it shows 3; with 7 used, 5 - 7 would be -2 and shows as 0.
    skin_->part<TextField>("txt2")->setText(std::to_string(std::max(0, FREE_SEARCHES - spCounts_)));
}

// A drag of the list is no tap on a fight.
void SpaceSearchView::onFightTap(Event& e) {
    if (list_->touchState() == CustomList::DRAGGING) return;
    auto* button = dynamic_cast<SoundButton*>(e.currentTarget());
    // The name may be absent, so it is tested before it is read.
    if (!button || !button->name()) return;
    auto type = types_.find(*button->name());
    if (type == types_.end()) return;
    // A row named "1024" of the normal chance gives type 14 and idx "1024".
    Value chosen = Value::object({{"type", type->second}, {"idx", type->first}});
    // The fifth fight, with 4 used, is still free; with 5 used the question comes first. The count
    // changes only when a new list arrives, not here.
    if (spCounts_ < FREE_SEARCHES) return fight(chosen);
    // The chosen fight travels with the question and comes back to the confirm handler.
    Alert::show(BUY_QUESTION, Alert::OK_CANCEL, {this, &SpaceSearchView::onBuyConfirmed}, {}, chosen);
}

void SpaceSearchView::onBuyConfirmed(const Value& chosen) {
    // The purchase's reply is read only for the gold, so the fight waits in this member until that
    // reply arrives.
    bought_ = chosen;
    CheckServerManager::inst().callServer(ServiceName::SPACE_BUY_COUNT, Value(), {this, &SpaceSearchView::onBought});
}

void SpaceSearchView::onBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bought search");
    // The balance is taken as the server states it, not worked out from the price. It is read
    // before the fight is requested, so a reply refused here starts no battle.
    RoleData::inst().setGold(ReplyReader::number(data["gold"], ReplyReader::COUNT, "search gold"));
    fight(bought_);
}

// The guard's role id goes as a text of digits.
void SpaceSearchView::fight(const Value& chosen) {
    CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                          {{"type", chosen["type"]}, {"battleType", STEPPED}, {"idx", chosen["idx"]}},
                                          {this, &SpaceSearchView::onBattle});
}

void SpaceSearchView::onBattle(const Value& reply) {
    // The battle goes to the main screen even if this view has been taken off the stage meanwhile;
    // only the notice to the view's listeners depends on its still being there.
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
    if (stage()) dispatch(FOUGHT);
}

// The mall takes the screen's place in the panel slot.
void SpaceSearchView::openMall() { UIManager::inst().openPanelInMain<MallPanel>(false, MallPanel::mall()); }
