/*
 * Shows one list of rewards at a time: sign-in days, level packages or daily tasks. A tap on a
 * section area asks the server for that section's standing, and the reply builds the rows from it
 * and the config tables. Each button carries its day, package or task id as its name, and a tap
 * reads that name back to decide what to send or open. A collected reward is credited first, then
 * the standing is requested afresh, so the rows follow the server's word and not a local guess.
 * The section on record changes only together with the rows, which keeps taps matched to what is
 * on screen.
 */
#include "ProfitPanel.h"

#include <algorithm>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgLevelPackage.h"
#include "game/data/cfg/CfgSign.h"
#include "game/data/cfg/CfgTask.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/KitCell.h"
#include "game/view/panel/arena/ArenaPanel.h"
#include "game/view/panel/ddz/DDZPanel.h"
#include "game/view/panel/forge/ForgeMainPanel.h"
#include "game/view/panel/friends/FriendsPanel.h"
#include "game/view/panel/ghoulPalace/GhoulPalacePanel.h"
#include "game/view/panel/rewardOff/RewardOff.h"
#include "game/view/panel/union/RowPlace.h"
#include "game/view/panel/worldBoss/WordBoosPanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "benefitMC";
constexpr const char* REWARD_ROW = "sighItem";
constexpr const char* TASK_ROW = "dailyTaskItem";
constexpr int LIST_X = 46, LIST_Y = 232, LIST_WIDTH = 540, LIST_HEIGHT = 400, LIST_GAP = 6;
constexpr double TASK_REWARD_SCALE = 0.33;
constexpr const char* HIGHLIGHT = "#F7FF02";
constexpr const char* NUMBER = "#FF0000";
// One description serves the sign-in and the packages alike.
constexpr const char* GIFTS_HEAD = "冲级大奖送好礼一    ";
constexpr const char* GIFTS_TAIL = "元宝，银两，珍藏道具";
constexpr const char* TASKS_HEAD = "完成每日任务    ";
constexpr const char* TASKS_TAIL = "元宝，银两，宝箱";
// Both ends are valid states. The value 2 is neither open nor shut, and a package in that state
// shows no button.
constexpr ReplyReader::Range BAG_STATE = {0, 2};
constexpr int BAG_OPEN = 0, BAG_SHUT = 1;

std::string coloured(const std::string& text, const char* colour) {
    return std::string("<font color='") + colour + "'>" + text + "</font>";
}

// A missing or non-numeric entry reads as 0, so lists of unequal length are harmless: with ids [5,
// 7] and amounts [3], the second item is drawn with amount 0.
std::int32_t entryOf(const Value::List& list, std::size_t i) {
    return i < list.size() && list[i].isNumber() ? list[i].toInt() : 0;
}

void showButton(SoundButton& button, bool shown, bool enabled) {
    button.setVisible(shown);
    button.setEnabled(enabled);
}

// A row's rewards fill its cells in order, its items, then silver, then yuanbao; the cells left over are hidden. A
// day or a package the tables lack draws blank and is collected all the same.
template <class Row>
Ref<Clip> rewardRow(std::int32_t place, const std::string& label, const Ref<Row>& cfg) {
    // The place counts from 1 and doubles as the row's name, which row() searches for; the shading
    // counts from 0, hence the subtraction below.
    auto row = Library::current().create(REWARD_ROW);
    row->setName(std::to_string(place));
    shadeRow(*row, place - 1);
    row->part<TextField>("dayTxt")->setHtmlText(label);
    int cell = 0;
    // Hands out grid1, grid2 and so on, each cleared first, and null once MOST_REWARDS are used,
    // so rewards beyond that are not drawn. The counter is shared with the hiding loop below: two
    // items and some silver but no yuanbao fill grid1 to grid3, and hiding starts at grid4.
    auto next = [&]() -> Clip* {
        if (cell >= ProfitPanel::MOST_REWARDS) return nullptr;
        auto grid = row->part<Clip>("grid" + std::to_string(++cell));
        KitCell::clear(*grid);
        return grid.get();
    };
    if (cfg) {
        for (std::size_t i = 0; i < cfg->rewardItems.size(); ++i) {
            std::int32_t id = entryOf(cfg->rewardItems, i);
            // Skipped before a cell is asked for, so an empty entry leaves no gap between the
            // rewards.
            if (id == 0) continue;
            if (Clip* grid = next()) KitCell::drawItem(*grid, id, entryOf(cfg->rewardItemAmounts, i));
        }
        if (cfg->rewardSilver != 0)
            if (Clip* grid = next()) KitCell::draw(*grid, Assets::item(KitCell::SILVER), 1, cfg->rewardSilver);
        if (cfg->rewardGold != 0)
            if (Clip* grid = next()) KitCell::draw(*grid, Assets::item(KitCell::GOLD), 1, cfg->rewardGold);
    }
    for (int k = cell + 1; k <= ProfitPanel::MOST_REWARDS; ++k)
        row->part<Clip>("grid" + std::to_string(k))->setVisible(false);
    return row;
}

}  // namespace

ProfitPanel::ProfitPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &ProfitPanel::onClose);
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    // The section areas are the skin's own: they take taps and nothing else.
    for (int k = SIGN_IN; k <= TASKS; ++k) {
        auto area = skin_->part<Container>("grid" + std::to_string(k));
        area->setMouseChildren(false);
        area->on(MouseEvent::CLICK, this, &ProfitPanel::onSectionTap);
        // The order of pushing matters: onSectionTap turns an index back into a section by adding
        // SIGN_IN, so index 0 must be the sign-in area.
        sections_.push_back(area);
    }
    // The request goes out while the panel has no parent yet. The reply handlers drop a reply that
    // finds none, so the panel has to be on display by the time the answer arrives.
    showSection(SIGN_IN);
}

// Looks a row up by its name, not its position: a day, a package number or a task id. The result
// is empty when no row on the list has that name.
Ref<Clip> ProfitPanel::row(std::int32_t name) const {
    for (const auto& item : list_->content())
        if (item->name() == std::to_string(name)) return item.as<Clip>();
    return {};
}

void ProfitPanel::onSectionTap(Event& e) {
    auto* area = dynamic_cast<DisplayObject*>(e.currentTarget());
    for (std::size_t k = 0; area && k < sections_.size(); ++k)
        if (sections_[k].get() == area) showSection(int(k) + SIGN_IN);
}

// Changes the description at once but leaves the list and section_ alone; the rows on screen stay
// valid until the reply brings new ones.
void ProfitPanel::showSection(int section) {
    auto des = skin_->part<TextField>("des");
    CheckServerManager& server = CheckServerManager::inst();
    if (section == TASKS) {
        des->setHtmlText(coloured(TASKS_HEAD, HIGHLIGHT) + TASKS_TAIL);
        server.callServer(ServiceName::DAYS_TASK, Value(), {this, &ProfitPanel::onTasks});
        return;
    }
    des->setHtmlText(coloured(GIFTS_HEAD, HIGHLIGHT) + GIFTS_TAIL);
    if (section == SIGN_IN) server.callServer(ServiceName::ROLERRGISTER, Value(), {this, &ProfitPanel::onSignIn});
    if (section == PACKAGES) server.callServer(ServiceName::LEVEL_BAG_HAS, Value(), {this, &ProfitPanel::onPackages});
}

// The section is recorded here and not at the tap. If the task area is tapped while sign-in rows
// are still showing, a fetch button among them must still send the sign-in request.
void ProfitPanel::showRows(int section, std::vector<Ref<DisplayObject>> rows) {
    section_ = section;
    list_->addItems(std::move(rows));
}

// Day i is collected when i ≤ registerMore, today's when it is the next and taken, and not reached past it.
void ProfitPanel::onSignIn(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "sign-in standing");
    std::int32_t before = ReplyReader::number(data["registerMore"], {0, DAYS}, "days signed in");
    bool today = ReplyReader::number(data["register"], {0, 1}, "today's sign-in") == 1;
    // The answer may come after the screen was closed; there is then nothing to draw on.
    if (!parent()) return;
    // Must come before the loop, because button() adds the new rows' buttons to this same
    // collection.
    buttons_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::int32_t day = 1; day <= DAYS; ++day) {
        auto cfg = ConfigManager::inst().getCFGById<CfgSign>(day);
        auto row = rewardRow(day, "连续" + coloured(std::to_string(day), NUMBER) + "天", cfg);
        // With registerMore 3 and today not yet taken, days 1 to 3 show a disabled button, day 4
        // an enabled one, and later days none. Once today is taken, day 4 is disabled as well.
        bool open = day == before + 1 && !today;
        showButton(*button(row, "fetchBtn", day), day <= before + 1, open);
        rows.push_back(row);
    }
    showRows(SIGN_IN, std::move(rows));
}

void ProfitPanel::onPackages(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "level packages");
    // All states are read before the view is touched, so a read that throws leaves the present
    // rows and buttons as they were. Package 1 lands at index 0.
    std::int32_t states[BAGS];
    for (int bag = 1; bag <= BAGS; ++bag)
        states[bag - 1] = ReplyReader::number(data["levelBag" + std::to_string(bag)], BAG_STATE, "a package's state");
    if (!parent()) return;
    buttons_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::int32_t bag = 1; bag <= BAGS; ++bag) {
        auto cfg = ConfigManager::inst().getCFGById<CfgLevelPackage>(bag);
        auto row =
            rewardRow(bag, "达到" + coloured(std::to_string(cfg ? cfg->needLevel : 0), NUMBER) + "级可领取", cfg);
        std::int32_t state = states[bag - 1];
        showButton(*button(row, "fetchBtn", bag), state == BAG_OPEN || state == BAG_SHUT, state == BAG_OPEN);
        rows.push_back(row);
    }
    showRows(PACKAGES, std::move(rows));
}

// Binds a row's button to its handler and names it with the place that placeOf() later parses, so
// the name must stay a plain number. The part name is wrapped in a string because comparing the
// bare pointers would not compare the text.
Ref<SoundButton> ProfitPanel::button(const Ref<Clip>& row, const char* part, std::int32_t place) {
    auto button =
        buttons_.add(*row, part, this, std::string(part) == "goBtn" ? &ProfitPanel::onGoTap : &ProfitPanel::onFetchTap);
    button->setName(std::to_string(place));
    return button;
}

// The tasks by rising id. A task taken reads n/n; a done one is collected; one short of its number has a go button.
void ProfitPanel::onTasks(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "daily tasks");
    auto tasks = ConfigManager::inst().getCFGCache<CfgTask>();
    // Sorting has to precede the reading of counts: counts[k] belongs to tasks[k] only while this
    // order stands.
    std::sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a->taskId < b->taskId; });
    std::vector<std::int32_t> counts;
    for (const auto& task : tasks)
        counts.push_back(
            ReplyReader::number(data["counts_" + std::to_string(task->taskId)], ReplyReader::COUNT, "a task's count"));
    if (!parent()) return;
    buttons_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        const CfgTask& task = *tasks[k];
        std::int32_t count = counts[k];
        auto row = Library::current().create(TASK_ROW);
        row->setName(std::to_string(task.taskId));
        shadeRow(*row, k);
        row->part<TextField>("topic")->setText(task.name);
        row->part<TextField>("des")->setText(task.desc);
        // The taken mark is tested first, as it is not a real count. For a task of 5, a count of 3
        // reads 3/5 with the go button, 5 reads 5/5 with an enabled fetch button, and the taken
        // mark reads 5/5 with a disabled one.
        bool taken = count == TAKEN, done = !taken && count >= task.number;
        std::int32_t shown = taken ? task.number : count;
        row->part<TextField>("progress")->setText("进度：" + std::to_string(shown) + "/" + std::to_string(task.number));
        showButton(*button(row, "goBtn", task.taskId), !taken && !done, true);
        showButton(*button(row, "fetchBtn", task.taskId), taken || done, done);

        // The first reward alone: the first item, else the yuanbao, else the silver. An item without its row shows
        // no picture.
        std::int32_t firstItem = entryOf(task.rewardItems, 0);
        // Picture and amount hang on the same test, so they always name the same currency; a first
        // item then overrides both.
        std::string picture = Assets::item(task.rewardGold > 0 ? KitCell::GOLD : KitCell::SILVER);
        std::int32_t amount = task.rewardGold > 0 ? task.rewardGold : task.rewardSilver;
        if (firstItem != 0) {
            auto cfg = ConfigManager::inst().getCFGById<CfgItem>(firstItem);
            picture = cfg ? Assets::item(cfg->icon) : std::string();
            amount = entryOf(task.rewardItemAmounts, 0);
        }
        auto icon = row->part<Container>("icon")->addChild(make<IconLoader>());
        if (!picture.empty()) icon->setUrl(picture);
        icon->setScale(TASK_REWARD_SCALE);
        icon->setMouseEnabled(false);
        row->part<TextField>("deliver")->setText(std::to_string(amount));
        auto taskPicture = row->part<Container>("grid")->addChild(make<IconLoader>(Assets::taskIcon(DUNGEON_TASK)));
        taskPicture->setMouseEnabled(false);
        rows.push_back(row);
    }
    showRows(TASKS, std::move(rows));
}

// Gives the number a tapped button was named with. It is empty while the list is being dragged, so
// a swipe that ends on a button collects and opens nothing, and empty too when the name is absent
// or does not parse.
std::optional<std::int32_t> ProfitPanel::placeOf(Event& e) const {
    if (list_->touchState() == CustomList::DRAGGING) return std::nullopt;
    auto* button = dynamic_cast<SoundButton*>(e.currentTarget());
    auto place = button && button->name() ? placeNamed(*button->name()) : std::nullopt;
    if (!place) return std::nullopt;
    return std::int32_t(*place);
}

void ProfitPanel::onFetchTap(Event& e) {
    auto place = placeOf(e);
    if (!place) return;
    CheckServerManager& server = CheckServerManager::inst();
    // The day is not sent: at most one sign-in button is enabled at a time. The place was still
    // needed above to rule out drags.
    if (section_ == SIGN_IN) server.callServer(ServiceName::RRGISTER, Value(), {this, &ProfitPanel::onCollected});
    if (section_ == PACKAGES)
        server.callServer(ServiceName::LEVEL_BAG_GET, Value::object({{"bagId", *place}}),
                          {this, &ProfitPanel::onCollected});
    if (section_ == TASKS)
        server.callServer(ServiceName::DALIY_REWARD, Value::object({{"taskId", *place}}),
                          {this, &ProfitPanel::onCollected});
}

// The reward is the player's even when the screen has gone; an absent balance is left as it was. The section's
// standing is asked again only while the screen is open.
void ProfitPanel::onCollected(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "a benefit collected");
    // Optional, so that a balance of 0 differs from an absent one: 0 is stored, absence changes
    // nothing. Both are read before the reward is handed out, so a read that throws leaves nothing
    // half credited. They are new totals that replace the old ones, not sums to add.
    std::optional<std::int32_t> gold, silver;
    if (data.has("gold")) gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "yuanbao after a benefit");
    if (data.has("silver")) silver = ReplyReader::number(data["silver"], ReplyReader::COUNT, "silver after a benefit");
    ItemCenter::inst().getReward(data["reward"]);
    if (gold) RoleData::inst().setGold(*gold);
    if (silver) RoleData::inst().setSilver(*silver);
    // This refreshes the section now on display, which may differ from the one the reward came
    // from if the player switched meanwhile.
    if (parent()) showSection(section_);
}

// Only task rows carry a go button, so the place is a task id here. An id without a case below
// opens nothing.
void ProfitPanel::onGoTap(Event& e) {
    auto task = placeOf(e);
    if (!task) return;
    auto main = Main::instance();
    switch (*task) {
        case DUNGEON_TASK:
            if (main) main->selfMotionOpenPanel(UIManager::ECTYPEPANEL);
            break;
        case ARENA_TASK:
            if (main) main->selfMotionOpenPanel(UIManager::ARENAPANEL);
            break;
        case FORGE_TASK: UIManager::inst().openPanelInMain<ForgeMainPanel>(); break;
        case SLOT_TASK: DDZPanel::open(); break;
        case GHOUL_TASK: GhoulPalacePanel::open(); break;
        case BOUNTY_TASK: RewardOff::open(); break;
        case FRIENDS_TASK: FriendsPanel::open(); break;
        case BOSS_TASK:
            // This screen needs the server's reply before it can open, so the opening is left to
            // onBoss.
            CheckServerManager::inst().callServer(ServiceName::DRAGON_BOSS, Value(), {this, &ProfitPanel::onBoss});
            break;
        default: break;
    }
}

void ProfitPanel::onBoss(const Value& reply) { WordBoosPanel::open(reply); }

void ProfitPanel::onClose() { UIManager::inst().openPanelInMain<ProfitPanel>(true); }
