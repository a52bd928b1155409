/*
 * Runs three tabs over one shared list, each handing it a newly built set of rows. Two tabs send a
 * request and fill the list when the reply arrives; the third reads the local configuration at
 * once. Since a reply can come after the player has switched tabs, both list handlers check the
 * current tab before touching the rows. A challenge travels from a row's event to the check of the
 * remaining count, then either straight to the battle or through a confirmation, a purchase and
 * its reply.
 */
#include "ArenaPanel.h"

#include <algorithm>
#include <set>
#include <string>

#include "ArenaCell.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/activityData/ArenaList.h"
#include "game/data/cfg/CfgArenaAward.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/union/RowPlace.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "ArenaPanelNew";
constexpr const char* TOP_ROW = "ArenaPanelNew/ArenaPanelNew_runk";
constexpr const char* REWARD_ROW = "ArenaPanelNew/ArenaPanelNew_award";
// The list stands where the skin's page is, its rows no wider than the design screen.
constexpr int LIST_X = 50, LIST_Y = 190, LIST_WIDTH = 528, LIST_HEIGHT = 400, LIST_GAP = 12;
constexpr const char* POWER_LABEL = "<font color='#c28833' size='22' ><b>战力   </b></font>";
constexpr const char* BUY_QUESTION = "是否花费10元宝购买一次挑战？";

// The top list: a medal for the first three places, the number for the others, both centred on the same spot.
constexpr int MEDAL_PLACES = 3;
constexpr double MEDAL_X = 30, MEDAL_Y = 25;
constexpr double PLACE_X = 50, PLACE_Y = 42, PLACE_WIDTH = 44, PLACE_HEIGHT = 40;
constexpr const char* PLACE_MARKUP = "<font color='#efcb64' size='34'>";

// The reward table: the medals stand higher in their row than the plaques of the later places.
constexpr double AWARD_X = 20, MEDAL_AWARD_Y = 5, PLAQUE_AWARD_Y = 17;
constexpr int GOLD_ICON = 1001, SILVER_ICON = 3001;

Ref<ArenaList> entryOf(const Value& value) {
    using R = ReplyReader;
    const Value& e = R::record(value, "arena entry");
    auto entry = make<ArenaList>();
    entry->level = R::number(e["level"], R::COUNT, "arena level");
    entry->roleName = R::text(e["roleName"], R::NAME_CHARS, "arena roleName");
    std::string title = R::text(e["informationName"], R::NAME_CHARS, "arena informationName");
    // An empty title is not copied, so the entry keeps the value it was made with, and the
    // challenge row can still compare it with NO_TITLE.
    if (!title.empty()) entry->informationName = title;
    entry->rank = R::number(e["rank"], R::COUNT, "arena rank");
    entry->job = R::number(e["job"], R::JOB, "arena job");
    entry->sex = R::number(e["sex"], R::SEX, "arena sex");
    entry->roleId = R::number(e["roleId"], R::COUNT, "arena roleId");
    entry->enterprise = R::number(e["enterprise"], R::COUNT, "arena enterprise");
    return entry;
}

// Every entry is read before anything is drawn, so a bad one leaves the rows as they were; the best rank first.
std::vector<Ref<ArenaList>> rankedEntries(const Value& list) {
    std::vector<Ref<ArenaList>> entries;
    for (const Value& value : ReplyReader::list(list, ReplyReader::ENTRIES, "arena rankList"))
        entries.push_back(entryOf(value));
    // The sort is stable, so entries of equal rank keep the reply's order: ranks 3, 1, 3 come out
    // as the 1, then the first 3, then the second.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->rank < b->rank; });
    return entries;
}

Ref<IconLoader> putPicture(Container& into, const std::string& url, double x, double y) {
    auto picture = into.addChild(make<IconLoader>(url));
    // With its mouse input off, a picture laid into a clickable part such as the head grid does
    // not become the target of the tap itself.
    picture->setMouseEnabled(false);
    picture->setPosition(x, y);
    return picture;
}
}  // namespace

void ArenaPanel::open() { UIManager::inst().openPanelInMain<ArenaPanel>(); }

ArenaPanel::ArenaPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    warPower_ = skin_->part<TextField>("warPower");
    myRank_ = skin_->part<TextField>("myRank");
    generalText_ = skin_->part<TextField>("generalText");
    // The reply writes to the list and the texts fetched above, so they are set before the request
    // goes out. No tab has to be chosen first: tab_ starts as CHALLENGE, which lets the reply's
    // rows through.
    askChallenges();

    // The clips must stand in the order of the Tab enum, because the selected index is stored as
    // the tab: the second clip gives 1, which is TOP.
    tabs_ = make<CustomTab>(
        std::vector{skin_->part<Clip>("tapBtn_1"), skin_->part<Clip>("tapBtn_2"), skin_->part<Clip>("tapBtn_3")},
        CustomTab::Chosen{this, &ArenaPanel::onTab});
    // A power already known is shown straight away, with zero counting as not known. The request
    // after it brings its answer through the same handler, which overwrites the text.
    if (std::int32_t known = RoleData::inst().enterprise()) onPower(known);
    RoleData::inst().getEnterprise({this, &ArenaPanel::onPower});

    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &ArenaPanel::onClose);
    freshBtn_ = make<SoundButton>(skin_->part<Clip>("freshBtn"));
    freshBtn_->on(MouseEvent::CLICK, this, &ArenaPanel::askChallenges);
}

// The tab already shown asks again as well.
void ArenaPanel::onTab(const Ref<Clip>&) {
    // The index is stored before any request is sent, since the reply handlers compare tab_ with
    // their own tab to decide whether they may draw.
    tab_ = tabs_->selectedIndex();
    // The refresh button asks for challenges and nothing else, so it is hidden on the other two
    // tabs.
    freshBtn_->setVisible(tab_ == CHALLENGE);
    if (tab_ == CHALLENGE)
        askChallenges();
    else if (tab_ == TOP)
        CheckServerManager::inst().callServer(ServiceName::ARENA_ROLE_INFO_FIVE, Value(), {this, &ArenaPanel::onTop});
    else
        showRewards();
}

void ArenaPanel::askChallenges() {
    CheckServerManager::inst().callServer(ServiceName::ARENA_ROLE_INFO, Value(), {this, &ArenaPanel::onChallenges});
}

// The counts are the screen's whatever tab is shown; the rows only while the challenge tab is.
void ArenaPanel::onChallenges(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "arena challenges");
    auto entries = rankedEntries(data["rankList"]);
    // Both numbers are read before any member or text changes, so a value that stops the reading
    // leaves the old count and texts in place.
    std::int32_t counts = ReplyReader::number(data["rankCounts"], ReplyReader::COUNT, "arena rankCounts");
    std::int32_t rankNum = ReplyReader::number(data["rankNum"], ReplyReader::COUNT, "arena rankNum");
    // Kept for onFight, which chooses by it between fighting and buying. It is stored ahead of the
    // tab check, so a late reply still brings it up to date.
    rankCounts_ = counts;
    myRank_->setText(std::to_string(rankNum));
    generalText_->setText(std::to_string(counts));
    if (tab_ != CHALLENGE) return;
    std::vector<Ref<DisplayObject>> rows;
    for (const auto& entry : entries) {
        auto cell = make<ArenaCell>(entry);
        cell->setName(std::to_string(rows.size()));
        shadeRow(*cell->skin(), rows.size());
        cell->on(ArenaCell::ARENA_FIGHT, this, &ArenaPanel::onFight);
        rows.push_back(cell);
    }
    list_->addItems(std::move(rows));
}

// A player listed twice is shown once, at the better place.
void ArenaPanel::onTop(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "arena top list");
    auto entries = rankedEntries(data["rankList"]);
    if (tab_ != TOP) return;
    // Cleared only after the tab check, so a reply that draws nothing leaves top_ alone. From here
    // on top_ and the rows must grow together, because a tapped row is matched to its entry by
    // index.
    top_.clear();
    std::set<std::int32_t> listed;
    std::vector<Ref<DisplayObject>> rows;
    for (const auto& entry : entries) {
        // The entries are already sorted by rank, so the first one met for a role is its best.
        // Ranks 2 and 7 under one roleId leave just the 2, and the skipped entry adds to neither
        // the rows nor top_.
        if (!listed.insert(entry->roleId).second) continue;
        auto row = Library::current().create(TOP_ROW);
        // The size is taken before the row is pushed, so the name is the row's index counted from
        // zero: the first row is "0". onTopHead turns it back into a number to find the entry in
        // top_.
        row->setName(std::to_string(rows.size()));
        shadeRow(*row, rows.size());
        row->part<TextField>("myName")->setText(entry->roleName);
        row->part<TextField>("level")->setText("Lv." + std::to_string(entry->level));
        row->part<TextField>("enterprise")->setText("战斗力: " + std::to_string(entry->enterprise));
        auto headGrid = row->part<Clip>("headGrid");
        putPicture(*headGrid, Assets::middle(entry->job, entry->sex), 0, 0);
        headGrid->on(MouseEvent::CLICK, this, &ArenaPanel::onTopHead);
        // Both bounds matter, as the rank also picks the medal picture: ranks 1 to 3 get a medal,
        // while 4, or a rank of 0, is written as a number.
        if (entry->rank >= 1 && entry->rank <= MEDAL_PLACES) {
            putPicture(*row, Assets::rankOne_three(entry->rank), MEDAL_X, MEDAL_Y);
        } else {
            auto place = row->addChild(make<TextField>());
            place->setMouseEnabled(false);
            place->setSize(PLACE_WIDTH, PLACE_HEIGHT);
            place->setPosition(PLACE_X, PLACE_Y);
            place->setAutoSize(TextField::AutoSize::Center);
            place->setHtmlText(PLACE_MARKUP + std::to_string(entry->rank) + "</font>");
            place->setTextFormat(ConfigManager::getArenaRank());
        }
        top_.push_back(entry);
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

void ArenaPanel::onTopHead(MouseEvent& e) {
    // These rows are plain clips without the drag check that ArenaCell makes for itself, so a
    // click at the end of a drag is ruled out here.
    if (list_->touchState() == CustomList::DRAGGING) return;
    // The current target is the head grid that the listener was put on, even when the touch landed
    // on something inside it, so its parent is the row.
    auto* head = dynamic_cast<DisplayObject*>(e.currentTarget());
    auto* row = head ? head->parent() : nullptr;
    if (!row) return;
    // The row's name must be a number, since stoul throws on text that does not start with one;
    // onTop names its rows that way.
    std::size_t index = std::stoul(row->name());
    if (index >= top_.size()) return;
    if (auto main = Main::instance()) main->getOtherPlayerInfo(top_[index]->roleId);
}

// The table's rows by place. Gold takes the first cell; silver the next free one.
void ArenaPanel::showRewards() {
    // This vector is the method's own copy, so sorting it leaves the order of the cached
    // configuration untouched.
    auto awards = ConfigManager::inst().getCFGCache<CfgArenaAward>();
    std::stable_sort(awards.begin(), awards.end(), [](const auto& a, const auto& b) { return a->rank < b->rank; });
    std::vector<Ref<DisplayObject>> rows;
    for (const auto& award : awards) {
        auto row = Library::current().create(REWARD_ROW);
        row->setName(std::to_string(rows.size()));
        shadeRow(*row, rows.size());
        // Place 3 still counts as a medal and is put at y 5; place 4 gets a plaque at y 17.
        putPicture(*row, Assets::arenaAward(award->rank), AWARD_X,
                   award->rank > MEDAL_PLACES ? PLAQUE_AWARD_Y : MEDAL_AWARD_Y);
        auto grid1 = row->part<Clip>("grid1");
        auto grid2 = row->part<Clip>("grid2");
        bool goldShown = award->rewardGold != 0;
        if (goldShown) {
            putPicture(*grid1->part<Container>("sp"), Assets::item(GOLD_ICON), 0, 0);
            grid1->part<TextField>("num")->setText(std::to_string(award->rewardGold));
        } else {
            grid1->part<TextField>("num")->setText("");
        }
        if (award->rewardSilver != 0) {
            // With 100 gold and 50 silver, the 50 goes to the second cell. With 0 gold it goes to
            // the first, over the empty text just written there.
            auto grid = goldShown ? grid2 : grid1;
            putPicture(*grid->part<Container>("sp"), Assets::item(SILVER_ICON), 0, 0);
            grid->part<TextField>("num")->setText(std::to_string(award->rewardSilver));
        } else {
            grid2->part<TextField>("num")->setText("");
        }
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

// A closed screen may still hear its answer; it writes where nobody looks.
void ArenaPanel::onPower(std::int32_t power) { warPower_->setHtmlText(POWER_LABEL + std::to_string(power)); }

void ArenaPanel::onFight(CustomEvent& e) {
    std::int32_t roleId = e.data.toInt();
    // With a challenge left the battle starts directly. Otherwise the role id travels with the
    // question as its data and comes back to onBuyConfirmed, so nothing is stored or bought until
    // the player agrees.
    if (rankCounts_ > 0) return fight(roleId);
    Alert::show(BUY_QUESTION, Alert::OK_CANCEL, {this, &ArenaPanel::onBuyConfirmed}, {}, Value(roleId));
}

void ArenaPanel::onBuyConfirmed(const Value& roleId) {
    // The purchase request does not carry the opponent, so the id waits here until onBought needs
    // it.
    buyingFor_ = roleId.toInt();
    CheckServerManager::inst().callServer(ServiceName::RANK_BUY_COUNTS, Value(), {this, &ArenaPanel::onBought});
}

// The bought challenge is fought at once, unless the player has left the arena meanwhile.
void ArenaPanel::onBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "bought arena challenge");
    // The gold is set before the check for the open panel, because it has been spent whether or
    // not the player is still in the arena.
    RoleData::inst().setGold(ReplyReader::number(data["gold"], ReplyReader::COUNT, "arena gold"));
    // This calls fight rather than onFight, whose count is not raised by the purchase here and
    // would lead to the buying question again.
    if (UIManager::inst().getCurOpenPanel().get() == this) fight(buyingFor_);
}

// The battle closes the arena before it asks; its end opens a new one.
void ArenaPanel::fight(std::int32_t roleId) {
    if (auto main = Main::instance()) main->fightingStar(STEPPED, BATTLE_TYPE, roleId);
}

void ArenaPanel::onClose() { UIManager::inst().openPanelInMain<ArenaPanel>(true); }
