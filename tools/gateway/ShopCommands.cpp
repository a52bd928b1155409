/*
 * Answers SHOP_BUY by turning one cfg_shop row and a lot count into a payment and goods. The row
 * picks both the currency and the table of the goods, and the checks run before the balance or the
 * bag is touched. The purchase is made on a local game state through Inventory and stored by
 * setGame as the last step, so a refusal on the way stores nothing.
 */
#include "ShopCommands.h"

#include "ForgeCommands.h"
#include "Inventory.h"
#include "Tables.h"

namespace {
constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3, PLAIN_ITEM = 4;
constexpr int YUANBAO = 1, VOUCHER = 2, SILVER = 3, FIRST_TAB = 4;

struct Currency {
    const char* balance;
    int shortOf;
};

// The default covers yuanbao and the first tab, so the caller must have checked the range of
// sellType itself.
Currency currencyOf(long long sellType) {
    switch (sellType) {
        case VOUCHER: return {"bindGold", refusal::NO_VOUCHER};
        case SILVER: return {"silver", refusal::NO_SILVER};
        default: return {"gold", refusal::NO_YUANBAO};
    }
}

// The table and key of a row's goods; an item either way for kinds 1 and 4.
struct Goods {
    const char* table;
    const char* key;
};

Goods goodsOf(long long type) {
    if (type == EQUIPMENT) return {"cfg_equipment", "cfgEquipmentId"};
    if (type == CARD) return {"cfg_card", "cfgCardId"};
    return {"cfg_item", "cfgItemId"};
}
}  // namespace

void ShopCommands::enlist(CommandTable& table) {
    table["SHOP_BUY"] = [this](const Call& call) { return buy(call); };
}

nlohmann::json ShopCommands::buy(const Call& call) {
    long long recordId = call.whole("recordId"), lots = call.whole("account");
    const nlohmann::json* row = context_.tables.row("cfg_shop", "recordId", recordId);
    if (!row) throw Refused{refusal::NO_SUCH_OFFER};
    long long type = whole(*row, "type"), value = whole(*row, "value"), sellType = whole(*row, "sellType");
    long long price = whole(*row, "price"), number = whole(*row, "number");
    // An unknown type yields cfg_item here; the range check that follows refuses it before that
    // table is searched.
    Goods goods = goodsOf(type);
    if (type < ITEM || type > PLAIN_ITEM || sellType < YUANBAO || sellType > FIRST_TAB || price < 0 || number < 1 ||
        !context_.tables.row(goods.table, goods.key, value))
        throw Refused{refusal::NO_SUCH_OFFER};
    if (lots < 1 || lots > MOST_LOTS) throw Refused{refusal::BAD_PURCHASE_COUNT};

    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    // Three lots of a row with number 5 and price 30 give 15 pieces for 90 in all.
    long long pieces = lots * number, total = lots * price;
    // Equipment is checked by the piece, items by their id alone, and cards are not held back by
    // room.
    bool room = type == EQUIPMENT ? inventory.roomForPieces(pieces) : type == CARD || inventory.roomForItem(value);
    if (!room) throw Refused{refusal::BAG_FULL};
    Currency currency = currencyOf(sellType);
    if (whole(inventory.role(), currency.balance) < total) throw Refused{currency.shortOf};
    long long left = inventory.addBalance(currency.balance, -total);

    Reward reward;
    if (type == ITEM || type == PLAIN_ITEM) inventory.giveItem(reward, value, pieces);
    for (long long k = 0; type == EQUIPMENT && k < pieces; ++k) inventory.giveEquipment(reward, value, context_.random);
    for (long long k = 0; type == CARD && k < pieces; ++k) inventory.giveCard(reward, value);
    context_.accounts.setGame(call.account, game);
    return {{"reward", reward.json()}, {"sellType", sellType}, {"value", left}};
}
