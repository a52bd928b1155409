#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int NO_SUCH_OFFER = 1850;
constexpr int BAD_PURCHASE_COUNT = 1851;
}  // namespace refusal

/// The mall and the grocery, both selling the rows of cfg_shop. A row's `sellType` is its currency: 1 yuanbao
/// (`gold`), 2 voucher (`bindGold`), 3 silver; 4, the mall's first tab, is paid in yuanbao too.
///
///   SHOP_BUY {recordId, account}  → {reward, sellType: the row's, value: the balance the price came off}: `account`
///                                   (1 to 99) lots of the row, for `account` × `price` and `account` × `number`
///                                   pieces of the row's goods; refused when the balance is short, when the row or
///                                   its goods are unknown, and when the bag has no cell for them
///
/// The older purchase of a row by {shopId, amount} is not answered: it lacks the record id and is refused.
class ShopCommands {
public:
    static constexpr long long MOST_LOTS = 99;

    explicit ShopCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json buy(const Call& call);

    Context context_;
};
