/*
 * Shows the guild boss's health and damage ranking, and runs the fights and the purchases of
 * fights and attack bonuses. One request, sent as the view is made and again after each battle,
 * redraws the whole view; the two purchases come back with their own counts and redraw only the
 * part they touch. Both routes end in showBuffs and showFights, which work from totals sent by the
 * server, so nothing is counted up locally. The one state carried between replies is the flag that
 * keeps the challenge button disabled. Gold is written to the shared role data even when the view
 * has gone.
 */
#include "BossView.h"

#include <vector>

#include "RowPlace.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "unionBoss";
constexpr const char* ROW = "unionBossItem";
// The ranking stands beside the boss's card, on the page the skin draws for it: five rows of 50 at a time.
constexpr int LIST_X = 250, LIST_Y = 58, LIST_WIDTH = 312, LIST_HEIGHT = 5 * 50 + 4 * 6, LIST_GAP = 6;
constexpr double BOSS_X = 6, BOSS_Y = 8;
constexpr int COMPUTED = 1;
constexpr int BATTLE_TYPE = 3;
constexpr const char* BUFF_TEXT = "可获得攻击buff加成";

// One line of the ranking, held between reading the reply and drawing it.
struct Damage {
    std::string name;
    std::int32_t damage;
};
}  // namespace

BossView::BossView() {
    skin_ = addChild(Library::current().create(SKIN));
    boss_ = skin_->part<Container>("sp")->addChild(make<IconLoader>(Assets::boosCard(BOSS_PICTURE)));
    // The picture takes no mouse input; fights start from the challenge button.
    boss_->setMouseEnabled(false);
    boss_->setPosition(BOSS_X, BOSS_Y);
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    challengeBtn_ = make<SoundButton>(skin_->part<Clip>("challengeBtn"));
    challengeBtn_->on(MouseEvent::CLICK, this, &BossView::onChallenge);
    buyBtn_ = make<SoundButton>(skin_->part<Clip>("buyBtn"));
    buyBtn_->on(MouseEvent::CLICK, this, &BossView::onBuy);
    buffBtn_ = make<SoundButton>(skin_->part<Clip>("buffBtn"));
    buffBtn_->on(MouseEvent::CLICK, this, &BossView::onBuff);
    // Hidden until a reply shows that the free fights are used up; before that the view cannot
    // tell which of the two buttons applies.
    buyBtn_->setVisible(false);
    ask();
}

// The 64-bit parameters matter: an int32 damage times 1000 can pass the 32-bit range. For 1234 of
// 100000, (1234000 + 99999) / 100000 gives 13 tenths, and an exact 1000 of 100000 gives 10, not
// 11. Any damage above zero reads at least 0.1%, and nothing caps the result: 150 of 100 reads
// 150%.
std::string BossView::share(std::int64_t damage, std::int64_t healthPointMax) {
    if (healthPointMax <= 0 || damage <= 0) return "0%";
    // Tenths of a percent, rounded up in whole numbers, so that no float noise tips an exact share over.
    std::int64_t tenths = (damage * 1000 + healthPointMax - 1) / healthPointMax;
    return Value::numberToText(double(tenths) / 10) + "%";
}

// The bonus grows by a fixed step for each one bought, so 2 bought reads 40%; with none bought the
// percentage is left off.
std::string BossView::buffText(int bought) {
    if (bought == 0) return BUFF_TEXT;
    return std::string(BUFF_TEXT) + "  " + std::to_string(BUFF_PERCENT * bought) + "%";
}

void BossView::ask() {
    CheckServerManager::inst().callServer(ServiceName::LEGION_BOSS, Value(), {this, &BossView::onBoss});
}

// The whole reply is read before anything is drawn, so that a reply refused halfway leaves the view as it was.
void BossView::onBoss(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild boss");
    double volume = ReplyReader::real(data["volume"], "guild boss volume");
    // The fraction scales the health bar, so a value above 1 would draw it wider than BAR_WIDTH
    // and one below 0 would give it a negative width.
    if (volume < 0 || volume > 1) ReplyReader::refuse("guild boss volume", "is no fraction");
    std::int32_t health = ReplyReader::number(data["healthPointMax"], ReplyReader::COUNT, "guild boss healthPointMax");
    std::vector<Damage> damages;
    for (const Value& each : ReplyReader::list(data["damageList"], ReplyReader::ENTRIES, "guild boss damageList")) {
        const Value& entry = ReplyReader::record(each, "guild boss damage");
        damages.push_back({ReplyReader::text(entry["name"], ReplyReader::NAME_CHARS, "guild boss damage name"),
                           ReplyReader::number(entry["damage"], ReplyReader::COUNT, "guild boss damage")});
    }
    // The type is tested before the conversion, so that a missing or mistyped field is refused,
    // not quietly turned into a yes or no.
    if (!data["canIn"].isFlag()) ReplyReader::refuse("guild boss canIn", "is no flag");
    bool canIn = data["canIn"].toBool();
    std::int32_t buffs = ReplyReader::number(data["buyBuffCount"], ReplyReader::COUNT, "guild boss buyBuffCount");
    std::int32_t bought = ReplyReader::number(data["buyCount"], ReplyReader::COUNT, "guild boss buyCount");
    std::int32_t used = ReplyReader::number(data["bossCount"], ReplyReader::COUNT, "guild boss bossCount");
    // From here on only the display changes, and a view taken off its parent has none to update.
    if (!parent()) return;

    // The bar shrinks in proportion to the health left: a volume of 0.5 gives a width of 64.5.
    skin_->part<Clip>("bar")->part<DisplayObject>("bar")->setWidth(BAR_WIDTH * volume);
    skin_->part<TextField>("bloodTxt")->setText(Utils::percentText(volume));
    std::vector<Ref<DisplayObject>> rows;
    for (const Damage& damage : damages) {
        auto row = Library::current().create(ROW);
        shadeRow(*row, rows.size());
        // The rank is the row's place in the reply, counted from 1; nothing is sorted here, so the
        // order is the server's. The row is pushed last, which keeps rows.size() at its own index
        // until then.
        row->part<TextField>("txt1")->setText(std::to_string(rows.size() + 1));
        row->part<TextField>("txt2")->setText(damage.name);
        row->part<TextField>("txt3")->setText(share(damage.damage, health));
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));

    // With no entry allowed, both action buttons are disabled and the buy button hidden. The early
    // return matters: showBuffs could enable the bonus button again and showFights could bring the
    // buy button back.
    if (!canIn) {
        challengeShut_ = true;
        challengeBtn_->setEnabled(false);
        buyBtn_->setVisible(false);
        buffBtn_->setEnabled(false);
        return;
    }
    showBuffs(buffs);
    showFights(used, bought);
}

void BossView::showBuffs(int bought) {
    // Worked out afresh at each call, so unlike the challenge this button can come back when a
    // later reply reports fewer than MOST_BUFFS.
    buffBtn_->setEnabled(bought < MOST_BUFFS);
    skin_->part<TextField>("buffTxt")->setText(buffText(bought));
}

// The challenge stays while free fights are left; once they are used the buy button takes its place, until every
// fight of the day has been bought.
void BossView::showFights(int used, int bought) {
    // With 1 fight used this shows 2. With 3 used it shows 0, and the number bought decides which
    // button appears.
    skin_->part<TextField>("rusNum")->setText(std::to_string(FREE_FIGHTS - used));
    if (used < FREE_FIGHTS) {
        challengeBtn_->setVisible(true);
        buyBtn_->setVisible(false);
    } else if (bought != MOST_BUYS) {
        // Reached with 3 used and, say, 1 bought: the buy button stands in for the challenge until
        // a reply brings the used count below FREE_FIGHTS.
        challengeBtn_->setVisible(false);
        buyBtn_->setVisible(true);
    } else {
        // Reached with 3 used and 3 bought: the challenge is shown again but disabled, and the
        // flag keeps it so for the rest of this view's life.
        challengeShut_ = true;
        challengeBtn_->setVisible(true);
        buyBtn_->setVisible(false);
    }
    // Applied after every branch, because an earlier reply may have shut the challenge while this
    // one makes it visible.
    if (challengeShut_) challengeBtn_->setEnabled(false);
}

void BossView::onChallenge() {
    CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                          {{"type", BATTLE_TYPE}, {"battleType", COMPUTED}, {"idx", 0}},
                                          {this, &BossView::onBattle});
}

void BossView::onBattle(const Value& reply) {
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
    // Asked whether or not a main view took the battle, since the fight may have changed the
    // health, the ranking and the fights used.
    ask();
}

// Buying takes three steps: this question, the request sent by onBuffConfirmed, and onBuffBought,
// which applies the reply. Buying a fight follows the same path.
void BossView::onBuff() { Alert::show(BUFF_QUESTION, Alert::OK_CANCEL, {this, &BossView::onBuffConfirmed}); }

void BossView::onBuffConfirmed(const Value&) {
    CheckServerManager::inst().callServer(ServiceName::BUY_LEGION_BUFF_COUNT, Value(), {this, &BossView::onBuffBought});
}

void BossView::onBuffBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild boss bonus");
    std::int32_t bought = ReplyReader::number(data["counts"], ReplyReader::COUNT, "guild boss bonus counts");
    std::int32_t gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "guild boss gold");
    // Set only after both fields are read, so a refused reply changes neither the gold nor the
    // view. The gold is the new balance, not the price paid.
    RoleData::inst().setGold(gold);
    if (parent()) showBuffs(bought);
}

void BossView::onBuy() { Alert::show(BUY_QUESTION, Alert::OK_CANCEL, {this, &BossView::onBuyConfirmed}); }

void BossView::onBuyConfirmed(const Value&) {
    CheckServerManager::inst().callServer(ServiceName::BUY_LEGION_BOSS_COUNTS, Value(),
                                          {this, &BossView::onFightBought});
}

void BossView::onFightBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild boss fight bought");
    std::int32_t bought = ReplyReader::number(data["buyCount"], ReplyReader::COUNT, "guild boss buyCount");
    std::int32_t used = ReplyReader::number(data["bossCount"], ReplyReader::COUNT, "guild boss bossCount");
    std::int32_t gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "guild boss gold");
    RoleData::inst().setGold(gold);
    // Both counts are needed: the used one decides whether a fight is open, the bought one whether
    // another can be bought.
    if (parent()) showFights(used, bought);
}
