/*
 * Reads the inventory parts of a server reply into ItemCenter, and keeps a separate dictionary of
 * item stacks, itemDic_, that the buying and using code works on. The parse methods never touch
 * itemDic_; its stacks are created and counted up in addItem and counted down in removeItem. Kinds
 * 1 to 5 have no stack there, because addItem passes them on to the balances in RoleDataN. Buying
 * runs from buyItem through a question and a ShopPurchase, using from useItem through an ItemUse,
 * and both change stacks and balances only once the server has replied.
 */
#include "ItemManager.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/Debug.h"
#include "game/configs/ServiceName.h"
#include "game/data/Role/RoleDataN.h"
#include "game/data/Role/RoleLinks.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/inst/RewardEquipVo.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EquipmentManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/ConfirmPanel.h"
#include "game/view/compement/ConfirmResourcePanel.h"
#include "platform/core/Runtime.h"

namespace {

using R = ReplyReader;

}  // namespace

ItemManager& ItemManager::inst() { return Runtime::current().single<ItemManager>(); }

// Each part is read whole before anything of it is stored, so that a refused part leaves its store as it was.
void ItemManager::parseItem(const Value& itemData) {
    // Filled completely before the store is touched: a bad third entry throws out of this loop,
    // and the two good ones before it are dropped with the vector.
    std::vector<Ref<ItemData>> items;
    for (const auto& listed : R::list(R::object(itemData, "itemData")["items"], R::ENTRIES, "the items")) {
        const Value& entry = R::record(listed, "an item");
        auto item = make<ItemData>();
        // COUNT starts at 0, so a negative amount refuses the whole part, while a missing one
        // reads as 0 and the entry is still stored.
        item->amount = R::number(entry["amount"], R::COUNT, "an item's amount");
        item->cfgItemId = R::number(entry["cfgItemId"], R::COUNT, "an item's kind");
        item->itemId = R::number(entry["itemId"], R::COUNT, "an item's id");
        item->isBand = entry["isBand"].toBool();
        items.push_back(std::move(item));
    }
    for (const auto& item : items) ItemCenter::inst().appendItemData(item);
}

void ItemManager::parseEquipment(const Value& equipmentData) {
    std::vector<Ref<EquipmentData>> pieces;
    for (const auto& entry :
         R::list(R::object(equipmentData, "equipmentData")["equipments"], R::ENTRIES, "the equipment"))
        pieces.push_back(EquipmentData::fromList(entry));
    for (const auto& eqp : pieces) {
        // Kept all the same: the server knows the equipment even when this client's table does not.
        if (!ConfigManager::inst().getCFGById<CfgEquipment>(eqp->cfgEquipmentId))
            trace("错误装备配置信息：" + std::to_string(eqp->cfgEquipmentId));
        ItemCenter::inst().appendEquipData(eqp);
    }
}

void ItemManager::parseCardData(const Value& cardData) {
    // Missing card data returns before the clear further down, so the cards already held stay. An
    // object without a card list goes on as an empty list and does empty the store.
    if (R::object(cardData, "cardData").isNone()) return;
    std::vector<Ref<CardData>> cards;
    for (const auto& entry : R::list(cardData["cards"], R::ENTRIES, "the cards")) {
        cards.push_back(make<CardData>());
        R::fill(*cards.back(), entry, "a card");
    }
    ItemCenter& center = ItemCenter::inst();
    // Cleared only once every card has been read, since a refusal after this point would leave the
    // player without cards.
    center.cardIdDic.clear();
    for (const auto& card : cards) center.appendCardData(card);
}

namespace {

// Item kinds that stand for a balance of the older player record rather than a stack.
enum Balance { SILVER = 1, GOLD, GAS, GEM, ARENA_SCORE, ENERGY, PRESTIGE };
// Energy and prestige, 6 and 7, lie past this limit: addItem treats those numbers as ordinary
// stacks, and the two balances are reached only through addToBalance and the balance cards.
// GAIN_TEXTS has one text for each kind up to here, so raising the limit needs more texts too.
constexpr std::int32_t LAST_BALANCE_KIND = ARENA_SCORE;

// What a shop row costs, by its currency code.
constexpr std::array<const char*, 7> CURRENCY_NAMES = {"银币", "金币", "功勋", "宝石", "积分", "活力", "声望"};
// What a reward of a balance kind says.
constexpr std::array<const char*, 5> GAIN_TEXTS = {"获得银两+", "获得元宝+", "获得功勋+", "获得精魄+", "获得积分+"};

// How the older items are used, by the row's `buyType`.
enum Use {
    SILVER_CARD = 201,
    GOLD_CARD = 202,
    GAS_CARD = 203,
    EXP_CARD = 204,
    ENERGY_CARD = 205,
    GEM_CARD = 206,
    GIFT = 211,
    GIFT_HIGH = 214,
    CHEST = 216,
    CHEST_HIGH = 217,
    TOKEN = 218,
    PLAIN = 101,
    PLAIN_TOO = 106,
    FORGED = 104,
    INHERIT = 105,
    LOCKED = 107,
    SKILL_BOOK = 108,
};
// Tokens are handed in by the handful, more of them for the higher quality.
constexpr std::int32_t TOKEN_QUALITY_LOW = 2, TOKEN_COUNT_LOW = 40;
// Both the quality and the count must fit: 40 tokens of quality 2 or 100 of quality 3 pass the
// check in useItem.
constexpr std::int32_t TOKEN_QUALITY_HIGH = 3, TOKEN_COUNT_HIGH = 100;

// Notices show for two seconds, from a third of the way down the screen.
constexpr double NOTICE_SECONDS = 2;

void notice(const std::string& text) { UIManager::inst().info(text, UIManager::thirdOfScreen(), NOTICE_SECONDS); }

// The older record starts its balances unknown; a balance nobody has told counts as none.
double known(double balance) { return std::isnan(balance) ? 0 : balance; }

// Goes through Value because std::to_string would write a double of 300 as 300.000000.
std::string numberText(double n) { return Value(n).toText(); }
// A reply without its number gives none, not a broken count.
std::int32_t whole(double n) { return Value(n).toInt(); }

// Reads a balance by its Balance kind. Silver, gold, gas and arena score may still be NaN and pass
// through known, as one NaN would spoil every later sum. A number that is no kind reads as 0.
double balanceOf(int kind) {
    const RoleDataN& role = RoleDataN::inst();
    switch (kind) {
        case SILVER: return known(role.silver());
        case GOLD: return known(role.gold());
        case GAS: return known(role.gas());
        case GEM: return role.gem();
        case ARENA_SCORE: return known(role.arenaScore());
        case ENERGY: return role.energy();
        case PRESTIGE: return role.prestige();
        default: return 0;
    }
}

// The counterpart of balanceOf. Gems, energy and prestige are cut to whole numbers on the way in;
// a number that is no kind is dropped silently.
void setBalance(int kind, double value) {
    RoleDataN& role = RoleDataN::inst();
    switch (kind) {
        case SILVER: return role.setSilver(value);
        case GOLD: return role.setGold(value);
        case GAS: return role.setGas(value);
        case GEM: return role.setGem(whole(value));
        case ARENA_SCORE: return role.setArenaScore(value);
        case ENERGY: return role.setEnergy(whole(value));
        case PRESTIGE: return role.setPrestige(whole(value));
        default: return;
    }
}

// A negative amount takes away, which is how a purchase is paid. An unknown balance counts from 0,
// so adding 50 to it gives 50.
void addToBalance(int kind, double amount) { setBalance(kind, balanceOf(kind) + amount); }

// The cards that set a balance to what the reply says, and how they tell the gain.
struct BalanceCard {
    // Matched against the `buyType` of the used item's row.
    std::int32_t use;
    // The Balance kind that the card sets.
    int balance;
    // Stands before the gained amount in the notice, with `unit` after it.
    const char* what;
    const char* unit;
};
// Searched by `use`, so the order of the rows does not matter. The experience card is absent
// because it sets a level and an experience value instead of one balance.
constexpr std::array<BalanceCard, 5> BALANCE_CARDS = {{{SILVER_CARD, SILVER, "使用银两卡获得", "银两"},
                                                       {GOLD_CARD, GOLD, "使用元宝卡获得", "元宝"},
                                                       {GAS_CARD, GAS, "使用功勋卡获得", "功勋"},
                                                       {ENERGY_CARD, ENERGY, "使用活力卡获得", "活力"},
                                                       {GEM_CARD, GEM, "使用精魄卡获得", "精魄"}}};

/// One purchase of a shop row, from the question to the reply.
class ShopPurchase : public Object {
public:
    explicit ShopPurchase(Ref<CfgShop> row) : row_(std::move(row)) {}

    void confirm(const Value&) {
        if (row_->price > known(RoleDataN::inst().gold())) {
            ConfirmResourcePanel::instance().show({this, &ShopPurchase::recharge}, ConfirmResourcePanel::RECHARGE,
                                                  "元宝不足，是否前往充值?");
            return;
        }
        // Asks for exactly one piece; onBought relies on that when it adds one to the stack.
        RoleLinks::current().callServer(ServiceName::SHOP_BUY,
                                        Value::object({{"amount", 1}, {"shopId", row_->cfgShopId}}),
                                        {this, &ShopPurchase::onBought});
    }

private:
    void recharge(const Value&) { Utils::goChongZhi(); }

    // Nothing is read from the reply: goods, price and currency all come from the row. With a
    // `buyType` of 2 and a price of 30, a gold balance of 100 becomes 70.
    void onBought(const Value&) {
        notice("购买成功");
        ItemManager::inst().addItem(row_->value, 1);
        addToBalance(row_->buyType, -row_->price);
    }

    // Held from the question until the reply, since onBought reads the row again.
    Ref<CfgShop> row_;
};

/// One use of an item stack, from the request to the reply.
class ItemUse : public Object {
public:
    ItemUse(Ref<ItemData> item, std::int32_t use) : item_(std::move(item)), use_(use) {}

    void send() {
        RoleLinks::current().callServer(ServiceName::ITEM_USE,
                                        Value::object({{"cfgItemId", item_->cfgItemId}, {"amount", 1}}),
                                        {this, &ItemUse::onUsed});
    }

private:
    // Takes the used items off the stack first, then applies the effect that belongs to the kind
    // of use. A reply without an amount counts as one item used.
    void onUsed(const Value& reply) {
        std::int32_t used = reply["amount"].isNone() ? 1 : reply["amount"].toInt();
        ItemManager::inst().removeItem(item_->cfgItemId, used);
        // The first matching card ends the handling; `value` in the reply is the new balance, not
        // the gain.
        for (const auto& card : BALANCE_CARDS)
            if (card.use == use_) return balanceCard(card, reply["value"].toNumber());
        if (use_ == EXP_CARD) return expCard(reply);
        if (use_ == GIFT || use_ == CHEST || use_ == CHEST_HIGH) rewards(reply);
    }

    static void balanceCard(const BalanceCard& card, double value) {
        // Must be read before the new value overwrites it, because the notice tells the
        // difference: 500 before and 800 in the reply shows a gain of 300.
        double before = balanceOf(card.balance);
        setBalance(card.balance, value);
        notice(card.what + numberText(value - before) + card.unit);
    }

    static void expCard(const Value& reply) {
        RoleDataN& role = RoleDataN::inst();
        role.setLevel(reply["level"].toInt());
        role.setExperience(reply["value"].toInt());
        notice("使用经验卡成功");
        // Comes last, so that the new level and experience are already in the role when it is
        // checked.
        role.checkShowLevelUp();
    }

    // Credits every reward and shows a notice for each, then hands the equipment of `combineList`
    // to EquipmentManager in one list.
    static void rewards(const Value& reply) {
        for (const auto& entry : reply["reward"].items()) {
            std::int32_t kind = entry["cfgItemId"].toInt();
            std::int32_t amount = entry["amount"].toInt();
            ItemManager::inst().addItem(kind, amount);
            // The same limits as in addItem, so the text agrees with where the amount went. Kind 3
            // with amount 50 takes the text at index 2 and ends in +50.
            if (kind >= 1 && kind <= LAST_BALANCE_KIND) {
                notice(GAIN_TEXTS[std::size_t(kind - 1)] + std::to_string(amount));
            } else {
                // A kind without a table row is announced with an empty name, though addItem may
                // have added nothing for it.
                auto row = ConfigManager::inst().getCFGById<CfgItem>(kind);
                notice("获得物品:" + (row ? row->name : std::string()) + "*" + std::to_string(amount));
            }
        }
        std::vector<Ref<RewardEquipVo>> won;
        for (const auto& entry : reply["combineList"].items()) won.push_back(make<RewardEquipVo>(entry));
        EquipmentManager::inst().addRewardEquipList(won);
    }

    Ref<ItemData> item_;
    // The row's `buyType` at the time of the request, kept so that the reply can be handled
    // without looking the row up again.
    std::int32_t use_;
};

}  // namespace

// A balance kind goes to RoleDataN, a kind already held changes its stack, and any other kind gets
// a new stack.
void ItemManager::addItem(std::int32_t cfgId, std::int32_t amount) {
    if (cfgId >= 1 && cfgId <= LAST_BALANCE_KIND) {
        addToBalance(cfgId, amount);
        return;
    }
    if (auto stack = getItem(cfgId)) {
        // The old amount is kept for the update event, which carries both values to the
        // collection's listeners. A negative amount is possible here: adding -3 to a stack of 3
        // removes it.
        std::int32_t old = stack->amount;
        stack->amount += amount;
        if (stack->amount <= 0)
            itemDic_->removeItem(cfgId);
        else
            itemDic_->toArrayCollection()->itemUpdated(stack, "amount", old, stack->amount);
        return;
    }
    // With no stack to reduce, an amount of zero or less has nothing to act on, and storing it
    // would leave an empty stack in the dictionary.
    if (amount <= 0) return;
    auto stack = createItemData(cfgId, amount);
    if (!stack->cfg) {
        Debug::warn("item {0} has no row; nothing is added", this, cfgId);
        return;
    }
    // Made only here, so every other method has to expect a null dictionary.
    if (!itemDic_) itemDic_ = make<HashMap>();
    itemDic_->setItem(cfgId, stack);
}

Ref<ItemData> ItemManager::createItemData(std::int32_t cfgId, std::int32_t amount) const {
    auto stack = make<ItemData>();
    stack->cfgItemId = cfgId;
    // A stack made here has no id of its own from the server, so the kind serves as both ids.
    stack->itemId = cfgId;
    stack->amount = amount;
    stack->cfg = ConfigManager::inst().getCFGById<CfgItem>(cfgId);
    return stack;
}

// With `allowEmpty` the result is never null, but the empty stack is not put into the dictionary:
// changing its amount does not give the player the item.
Ref<ItemData> ItemManager::getItem(std::int32_t cfgId, bool allowEmpty) const {
    Ref<ItemData> stack = itemDic_ ? itemDic_->getItem(cfgId).as<ItemData>() : Ref<ItemData>();
    if (!stack && allowEmpty) return createItemData(cfgId, 0);
    return stack;
}

Ref<ArrayCollection> ItemManager::getArrayCollection() const {
    // Before the first stack each call returns a fresh empty collection, which is not connected to
    // the dictionary made later. A caller that kept it has to ask again.
    return itemDic_ ? itemDic_->toArrayCollection() : make<ArrayCollection>();
}

// Taking more than there is uses the stack up: 5 from a stack of 3 gives -2, and the stack goes. A
// found stack also proves that the dictionary exists, so it is used without a check.
void ItemManager::removeItem(std::int32_t cfgId, std::int32_t amount) {
    auto stack = getItem(cfgId);
    if (!stack) {
        Debug::warn("no stack of item {0} to take {1} from", this, cfgId, amount);
        return;
    }
    stack->amount -= amount;
    if (stack->amount <= 0) itemDic_->removeItem(cfgId);
}

std::vector<Ref<ItemData>> ItemManager::getItemsByEffect(std::int32_t effect, bool withEmpty) const {
    return stacksOf(ConfigManager::inst().getCFGByProperties("cfg_item", {{"effectType", effect}}), withEmpty);
}

std::vector<Ref<ItemData>> ItemManager::getItemsByType(std::int32_t type) const {
    return stacksOf(ConfigManager::inst().getCFGByProperties("cfg_item", {{"type", type}}), false);
}

// Turns table rows into stacks. Rows that are not CfgItem are skipped, as are kinds the player
// lacks unless `withEmpty` is set.
std::vector<Ref<ItemData>> ItemManager::stacksOf(const std::vector<Ref<Record>>& rows, bool withEmpty) const {
    std::vector<Ref<ItemData>> stacks;
    for (const auto& row : rows)
        if (auto item = row.as<CfgItem>())
            if (auto stack = getItem(item->cfgItemId, withEmpty)) stacks.push_back(stack);
    // Sorted by kind, so the result does not depend on the order in which the table gave the rows.
    std::sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) { return a->cfgItemId < b->cfgItemId; });
    return stacks;
}

// Only asks; the request goes out from ShopPurchase::confirm.
void ItemManager::buyItem(const Ref<CfgShop>& row) {
    if (!row) return;
    auto goods = ConfigManager::inst().getCFGById<CfgItem>(row->value);
    // Currency codes start at 1 and the names at index 0: code 2 reads index 1. A code outside 1
    // to 7 leaves the name empty instead of reading past the array.
    int currency = row->buyType - 1;
    std::string name = currency >= 0 && currency < int(CURRENCY_NAMES.size()) ? CURRENCY_NAMES[currency] : "";
    std::string question =
        "是否花费" + std::to_string(row->price) + name + "购买" + (goods ? goods->name : std::string()) + "？";
    auto purchase = make<ShopPurchase>(row);
    ConfirmPanel::instance().show({purchase, &ShopPurchase::confirm}, question);
}

void ItemManager::useItem(const Ref<ItemData>& item) {
    if (!item) return;
    // An item may come without its row, as those built in parseItem do, so the table is asked as
    // well.
    Ref<CfgItem> row = item->cfg ? item->cfg : ConfigManager::inst().getCFGById<CfgItem>(item->cfgItemId);
    if (!row) {
        Debug::warn("item {0} has no row; it cannot be used", this, item->cfgItemId);
        return;
    }
    std::int32_t use = row->buyType;
    // The uses that go to the server: 201 to 206, 211 to 214, 216 and 217. Tokens are decided
    // below, as they also depend on quality and amount.
    bool sends = (use >= SILVER_CARD && use <= GEM_CARD) || (use >= GIFT && use <= GIFT_HIGH) || use == CHEST ||
                 use == CHEST_HIGH;
    if (use == TOKEN) {
        // A stack of 39 with quality 2 is turned down. Any quality other than 2 or 3 is turned
        // down whatever the amount.
        sends = (row->quality == TOKEN_QUALITY_LOW && item->amount >= TOKEN_COUNT_LOW) ||
                (row->quality == TOKEN_QUALITY_HIGH && item->amount >= TOKEN_COUNT_HIGH);
        if (!sends) return notice("信物不足");
    }
    if (sends) return make<ItemUse>(item, use)->send();
    // Reached only by uses that send nothing. The two plain kinds end silently; the others tell
    // the player where the item belongs.
    switch (use) {
        case PLAIN:
        case PLAIN_TOO: return;
        case FORGED: return notice("需要合成成品装备才可使用");
        case INHERIT: return notice("前往传承系统使用传承丹");
        case LOCKED: return notice("请使用钥匙");
        case SKILL_BOOK: return notice("请前往技能学习系统使用");
        default: return notice("该物品不可直接使用");
    }
}
