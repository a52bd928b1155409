/*
 * Runs a daily game of three slots against the server. The constructor asks for the day's state,
 * onGame checks and draws it, and taps then lead through a prompt to a request whose reply handler
 * updates the screen. The handlers share game_, fightable_, digit_ and rate_, and these must agree
 * with what is drawn. A hidden redraw button also counts as state: onFetch and onFetched read it
 * as a closed slot. Slots are numbered from 1 in part names, keys and requests, and from 0 in the
 * arrays.
 */
#include "DDZPanel.h"

#include <algorithm>

#include "DDZAlert.h"
#include "framework/core/Kelvo.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/ArtFont.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/manager/CfgLandlord.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/activity/ActivityBackdrop.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "ddzMc";
constexpr std::uint32_t VEIL_COLOUR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;
constexpr double ICON_X = 4, ICON_Y = 4;
// Sent as battleType in the request of onChallengeConfirmed.
constexpr int COMPUTED = 1;
// Compared with the reply's "ws" in onBattle; any other value there counts as a lost fight.
constexpr std::int32_t PLAYER_SIDE = 1;
// The lucky sets multiply the money by 2 and by 3.
constexpr int SET_RATES[] = {2, 3};
constexpr const char* INFO_TEXT =
    "1.每日限<font color='#00cc00'>1</font>次\n2.消耗元宝可以刷新怪物！\n3.击杀下方对应怪物金钱额外翻番\n"
    "4.每日<font color='#00cc00'>00:00</font>点重置";

// A part or a key of the game named by a slot or a set: "item2", "monster3", "luckMonster1".
std::string numbered(const char* name, int slot) { return name + std::to_string(slot); }

// A flag of the game's reply: absent is false.
bool flag(const Value& value, std::string_view what) {
    // An absent flag is an ordinary false, while a value of another kind is handed to refuse.
    if (value.isNone()) return false;
    if (!value.isFlag()) ReplyReader::refuse(what, "is no flag");
    return value.toBool();
}

// A monster without a table row gives an empty name, so callers can put the result straight into a
// text.
std::string monsterName(std::int32_t monster) {
    auto row = ConfigManager::inst().getCFGById<CfgMonster>(monster);
    return row ? row->name : "";
}

}  // namespace

void DDZPanel::open() { UIManager::inst().openSpecialPanel(make<DDZPanel>()); }

DDZPanel::DDZPanel() {
    backdrop_ = layActivityBackdrop(*this, VEIL_COLOUR, VEIL_ALPHA);
    skin_ = addChild(Library::current().create(SKIN));

    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &DDZPanel::onBack);
    infoBtn_ = make<SoundButton>(skin_->part<Clip>("infoBtn"));
    infoBtn_->on(MouseEvent::CLICK, this, &DDZPanel::onInfo);
    fetchBtn_ = make<SoundButton>(skin_->part<Clip>("fetchBtn"));
    fetchBtn_->on(MouseEvent::CLICK, this, &DDZPanel::onFetch);
    // The loop starts at 1 because the skin's parts are named that way: "freshBtn1" and "item1" up
    // to "freshBtn3" and "item3".
    for (int slot = 1; slot <= SLOTS; ++slot) {
        freshBtn(slot) = make<SoundButton>(skin_->part<Clip>(numbered("freshBtn", slot)));
        freshBtn(slot)->on(MouseEvent::CLICK, this, &DDZPanel::onRedraw);
        skin_->part<Clip>(numbered("item", slot))->on(MouseEvent::CLICK, this, &DDZPanel::onChallenge);
    }
    // The request comes last, since onGame works on the skin and the buttons made above.
    CheckServerManager::inst().callServer(ServiceName::LANDLORD, Value(), {this, &DDZPanel::onGame});
}

// The digit is the place counted from 1, which leaves 0 free to mean that there is none. With the
// list 11, 25, 40, monster 25 gives 2 and monster 99 gives 0.
int DDZPanel::digitOf(int slot, std::int32_t monster) {
    auto row = ConfigManager::inst().getCFGById<CfgLandlord>(slot);
    if (!row) return 0;
    const Value::List& monsters = row->monsters;
    for (std::size_t i = 0; i < monsters.size(); ++i)
        if (monsters[i].isNumber() && monsters[i].toInt() == monster) return int(i) + 1;
    return 0;
}

// A monster is named once, at its first place in the lists walked; one in no list is not named.
std::string DDZPanel::setNames(const Value& monsters) {
    std::vector<std::int32_t> set;
    if (monsters.isList())
        for (const Value& id : monsters.items()) set.push_back(id.toInt());
    std::vector<std::int32_t> named;
    // The walk goes from slot 3 down to slot 1, so the order of the names comes from the table and
    // not from the order of the ids in the set.
    for (int slot = SLOTS; slot >= 1; --slot) {
        auto row = ConfigManager::inst().getCFGById<CfgLandlord>(slot);
        if (!row) continue;
        for (const Value& id : row->monsters) {
            std::int32_t monster = id.toInt();
            // The first search keeps the monsters of the set, the second drops one already named
            // from a higher slot's list.
            if (std::find(set.begin(), set.end(), monster) != set.end() &&
                std::find(named.begin(), named.end(), monster) == named.end())
                named.push_back(monster);
        }
    }
    std::string names;
    // The separator goes before each name but the first, giving "A + B" for two monsters and an
    // empty text for none.
    for (std::int32_t monster : named) names += (names.empty() ? "" : " + ") + monsterName(monster);
    return names;
}

void DDZPanel::onGame(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "slot game");
    // The reply is read field by field into a local record, which replaces game_ only after the
    // last field has been read. Later handlers can therefore use the keys of game_ without
    // checking their kinds again.
    Value game = Value::object();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        game[numbered("monster", slot)] =
            ReplyReader::number(data[numbered("monster", slot)], ReplyReader::COUNT, "slot game monster");
        game[numbered("pass", slot)] = flag(data[numbered("pass", slot)], "slot game pass");
    }
    for (const char* name : {"achieve1", "achieve2", "fetch"}) game[name] = flag(data[name], "slot game flag");
    for (const char* name : {"luckMonster1", "luckMonster2"}) {
        Value set = Value::list();
        for (const Value& id : ReplyReader::list(data[name], ReplyReader::ENTRIES, "slot game lucky set"))
            set.push(ReplyReader::number(id, ReplyReader::COUNT, "slot game lucky monster"));
        game[name] = set;
    }
    game_ = std::move(game);
    // Opens onRedraw and onFetch, which return at once before this; onChallenge is held back until
    // then by fightable_, which starts out false.
    drawn_ = true;
    rate_ = 1;

    bool anyBeaten = false;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        std::int32_t monster = game_[numbered("monster", slot)].toInt();
        bool beaten = game_[numbered("pass", slot)].toBool();
        anyBeaten = anyBeaten || beaten;
        // Monster 0 means that the slot has not been drawn. Its digit stays 0, which is what makes
        // onRedraw ask for the first draw without a price.
        if (monster != 0) drawSlot(slot, monster);
        fightable_[std::size_t(slot - 1)] = !beaten && monster != 0;
        // A beaten slot loses its redraw button, and onFetched later counts the slot because that
        // button is hidden.
        freshBtn(slot)->setVisible(!beaten);
    }
    fetchBtn_->setEnabled(anyBeaten);
    for (int set = 1; set <= 2; ++set) {
        bool achieved = game_[numbered("achieve", set)].toBool();
        skin_->part<DisplayObject>(numbered("da", set))->setVisible(achieved);
        // The factors multiply: set 1 alone gives 2, set 2 alone gives 3, and both give 6.
        if (achieved) rate_ *= SET_RATES[set - 1];
    }
    // Must follow the loop above, because the amount shown includes rate_.
    drawMoney();
    for (int set = 1; set <= 2; ++set) {
        auto label = skin_->part<TextField>(numbered("daTxt", set));
        // The names are added to the text that the label already holds, so this must run once for
        // a panel. That holds because the constructor is the one place that asks for the game.
        label->setText(label->text() + setNames(game_[numbered("luckMonster", set)]) + " = 金钱×" +
                       std::to_string(SET_RATES[set - 1]));
    }
    // A prize already fetched overrides what the loops above have set, so this step has to stay
    // after them.
    if (game_["fetch"].toBool()) {
        closeSlots();
        fetchBtn_->setEnabled(false);
    }
}

// Each draw starts from an empty window and digit; a monster the tables lack shows no picture and no name.
void DDZPanel::drawSlot(int slot, std::int32_t monster) {
    auto sp = skin_->part<Clip>(numbered("item", slot))->part<Container>("sp");
    sp->removeChildren();
    auto row = ConfigManager::inst().getCFGById<CfgMonster>(monster);
    if (row) {
        auto icon = sp->addChild(make<IconLoader>(Assets::monsterIcon(row->face)));
        // The picture takes no mouse input itself, since the tap is meant for the slot's window,
        // where the constructor put the listener.
        icon->setMouseEnabled(false);
        icon->setPosition(ICON_X, ICON_Y);
    }
    skin_->part<TextField>(numbered("name", slot))->setText(row ? row->name : "");
    int digit = digitOf(slot, monster);
    // Kept for later: onRedraw tells a drawn slot from an undrawn one by it, and onFetched builds
    // the multiplier from it.
    digit_[std::size_t(slot - 1)] = digit;
    auto holder = skin_->part<Container>(numbered("numSp", slot));
    holder->removeChildren();
    holder->addChild(make<ArtFont>(digit))->setMouseEnabled(false);
}

void DDZPanel::drawMoney() {
    auto holder = skin_->part<Container>("numSp4");
    holder->removeChildren();
    // Widened before the multiplication so that the product is formed in 64 bits. At level 30 with
    // both sets complete it is 30 * 2 * 6 = 360. onFetched works out the same product for the
    // prize dialog, so the two must change together.
    std::int64_t money = std::int64_t(HeroDataNew::inst().level()) * MONEY_A_LEVEL * rate_;
    holder->addChild(make<ArtFont>(money))->setMouseEnabled(false);
}

// Shuts the game once the prize is taken: no slot can be redrawn or fought after this. It also
// hides the buttons by which beaten slots are recognised, so anything that counts them must run
// first.
void DDZPanel::closeSlots() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        freshBtn(slot)->setVisible(false);
        fightable_[std::size_t(slot - 1)] = false;
    }
}

// The slot of a tapped window or redraw button; 0 for none.
int DDZPanel::slotOf(const Event& e) const {
    // Compares with currentTarget, the object that holds the listener, so a tap that lands on a
    // child of the window still finds its slot.
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (e.currentTarget() == skin_->part<Clip>(numbered("item", slot)).get() ||
            e.currentTarget() == freshBtns_[std::size_t(slot - 1)].get())
            return slot;
    return 0;
}

// Nothing drawn yet is drawn free and unasked; a drawn monster is redrawn for its slot's price once the player
// agrees. Until the day's game is on show there is nothing to redraw.
void DDZPanel::onRedraw(Event& e) {
    int slot = slotOf(e);
    if (!drawn_ || slot == 0) return;
    if (digit(slot) == 0) return askRedraw(slot);
    // The slot travels through the prompt as its value and comes back in onRedrawConfirmed, so no
    // field has to remember which slot was asked about.
    Alert::show("刷新需要" + std::to_string(price(slot)) + "元宝,确定刷新吗？", Alert::OK_CANCEL,
                {this, &DDZPanel::onRedrawConfirmed}, {}, Value(slot));
}

void DDZPanel::onRedrawConfirmed(const Value& slot) { askRedraw(slot.toInt()); }

// Both the free draw and the paid redraw end here. The request names just the slot; the price is
// not sent, and the new balance comes back in the reply.
void DDZPanel::askRedraw(int slot) {
    CheckServerManager::inst().callServer(ServiceName::LANDLORD_REFRESH, {{"type", slot}},
                                          {this, &DDZPanel::onRedrawn});
}

// A slot the game does not have changes nothing.
void DDZPanel::onRedrawn(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "slot redraw");
    std::int32_t slot = ReplyReader::number(data["type"], ReplyReader::COUNT, "slot redraw type");
    std::int32_t monster = ReplyReader::number(data["monster"], ReplyReader::COUNT, "slot redraw monster");
    std::int32_t gold = ReplyReader::number(data["gold"], ReplyReader::COUNT, "slot redraw gold");
    // Checked before the gold is set and before slot - 1 is used as an index.
    if (slot < 1 || slot > SLOTS) return;
    // The reply carries the whole balance and not the cost, so it replaces the old value instead
    // of being subtracted from it.
    RoleData::inst().setGold(gold);
    drawSlot(slot, monster);
    fightable_[std::size_t(slot - 1)] = true;
    freshBtn(slot)->setVisible(true);
    drawMoney();
    // The challenge prompt takes the monster's name from game_, and onBattle matches the lucky
    // sets against it, so the record must follow the redraw.
    game_[numbered("monster", slot)] = monster;
    UIManager::inst().info(Utils::getHtmlText("刷新成功!", ColorConst::INFO_COLOR));
}

void DDZPanel::onChallenge(MouseEvent& e) {
    int slot = slotOf(e);
    if (slot == 0 || !fightable(slot)) return;
    // The prompt's text may contain markup, as INFO_TEXT does, so the name is escaped before it
    // goes in.
    std::string name = monsterName(game_[numbered("monster", slot)].toInt());
    Alert::show("要挑战 '" + Utils::escape(name) + "' 吗？", Alert::OK_CANCEL, {this, &DDZPanel::onChallengeConfirmed},
                {}, Value(slot));
}

void DDZPanel::onChallengeConfirmed(const Value& slot) {
    CheckServerManager::inst().callServer(ServiceName::BATTLE,
                                          {{"type", BATTLE_TYPE}, {"battleType", COMPUTED}, {"idx", slot.toInt()}},
                                          {this, &DDZPanel::onBattle});
}

// The battle plays over the map; a won slot is beaten under it, and the lucky sets are counted again from every
// beaten monster.
void DDZPanel::onBattle(const Value& reply) {
    // The fields are read before the battle is handed over, and the whole reply is then passed on,
    // since the playback needs more than the winner.
    const Value& data = ReplyReader::object(reply, "slot battle");
    std::int32_t slot = ReplyReader::number(data["idx"], ReplyReader::COUNT, "slot battle idx");
    const Value& result =
        ReplyReader::object(ReplyReader::object(data["reply"], "slot battle reply")["brd"], "slot battle result");
    bool won = ReplyReader::number(result["ws"], ReplyReader::COUNT, "slot battle winner") == PLAYER_SIDE;
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
    // A lost fight ends here and leaves the slot as it was, ready for another try or a redraw.
    if (!won || slot < 1 || slot > SLOTS) return;

    freshBtn(slot)->setVisible(false);
    fightable_[std::size_t(slot - 1)] = false;
    fetchBtn_->setEnabled(true);
    // Set before the beaten monsters are gathered below, otherwise the slot just won would be
    // missing from them.
    game_[numbered("pass", slot)] = true;
    std::vector<std::int32_t> beaten;
    for (int k = 1; k <= SLOTS; ++k)
        if (game_[numbered("pass", k)].toBool()) beaten.push_back(game_[numbered("monster", k)].toInt());
    // The factor is built anew from 1. Had set 1 been complete before and set 2 just now,
    // multiplying onward would give 2 * 2 * 3 = 12 instead of 6.
    rate_ = 1;
    for (int set = 1; set <= 2; ++set) {
        const Value& monsters = game_[numbered("luckMonster", set)];
        // A set is complete when each of its ids is among the beaten monsters, in whatever order.
        // Set 12, 31 is complete with 5, 31, 12 beaten, but not with 5, 31.
        bool complete =
            monsters.isList() && std::all_of(monsters.items().begin(), monsters.items().end(), [&](auto& id) {
                return std::find(beaten.begin(), beaten.end(), id.toInt()) != beaten.end();
            });
        skin_->part<DisplayObject>(numbered("da", set))->setVisible(complete);
        if (complete) rate_ *= SET_RATES[set - 1];
    }
    drawMoney();
}

void DDZPanel::onFetch() {
    if (!drawn_) return;
    bool allClosed = true;
    for (int slot = 1; slot <= SLOTS; ++slot) allClosed = allClosed && !freshBtn(slot)->visible();
    // With no slot left open there is nothing to warn about, so the prompt is skipped and its
    // handler called directly with an empty value.
    if (allClosed) return onFetchConfirmed(Value());
    Alert::show("还有怪物未挑战，确定要领取奖励吗？", Alert::OK_CANCEL, {this, &DDZPanel::onFetchConfirmed});
}

void DDZPanel::onFetchConfirmed(const Value&) {
    CheckServerManager::inst().callServer(ServiceName::LANDLORD_REWARD, Value(), {this, &DDZPanel::onFetched});
}

// The silver is the player's even when the screen has gone; the prize shows only over the game itself.
void DDZPanel::onFetched(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "slot prize");
    std::int32_t silver = ReplyReader::number(data["silver"], ReplyReader::COUNT, "slot prize silver");
    // The reply holds the new total, so the gain is its difference from the old one and must be
    // taken before setSilver overwrites that: 1360 against 1000 held gives 360.
    std::int64_t gain = std::int64_t(silver) - RoleData::inst().silver();
    // Slot 1 supplies the units, slot 2 the tens and slot 3 the hundreds, and a slot that is still
    // open adds nothing. Digits 4, 7 and 2 with slot 2 open give 4 + 200 = 204. This has to run
    // before closeSlots hides the remaining buttons.
    int times = 0, place = 1;
    for (int slot = 1; slot <= SLOTS; ++slot, place *= 10)
        if (!freshBtn(slot)->visible()) times += digit(slot) * place;
    std::int64_t money = std::int64_t(HeroDataNew::inst().level()) * MONEY_A_LEVEL * rate_;
    RoleData::inst().setSilver(silver);
    fetchBtn_->setEnabled(false);
    closeSlots();
    game_["fetch"] = true;
    if (!parent()) return;
    // The dialog is added to the application's container and not to this panel, so it is no child
    // of the panel.
    if (Container* app = Kelvo::app()) app->addChild(make<DDZAlert>(times, money, gain));
}

void DDZPanel::onInfo() { Alert::show(INFO_TEXT, Alert::RULES); }

void DDZPanel::onBack() { UIManager::inst().closeSpecialPanel(*this); }
