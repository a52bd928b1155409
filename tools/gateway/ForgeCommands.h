#pragma once

#include <vector>

#include "Call.h"
#include "Context.h"
#include "Inventory.h"

namespace refusal {
constexpr int NO_VOUCHER = 1010;
constexpr int SHORT_OF_STOCK = 1060;
constexpr int PIECE_TOP_LEVEL = 1061;
constexpr int NO_COMPOSE = 1062;
constexpr int NO_TRANSFER = 1063;
}  // namespace refusal

/// The forge's commands: strengthening, breaking a piece down, putting fragments together and moving
/// strengthening levels from one piece to another.
///
///   FORGE {equipmentId, stuffEquipmentItem, stuffEquipmentAmountList, itemList, itemAmountList, luckyItemId,
///          luckyItemAmount}
///       → {success, type: the currency charged (1 yuanbao, 2 bound yuanbao, 3 silver), value: its balance after,
///          equipmentId, level, stuffEquipmentItem, stuffEquipmentAmountList, itemList, itemAmountList, luckyItemId}
///   RESOLVE {equipmentId}                    → {isSuccess, equipmentId, reward}
///   COMPOSE {stuffList, stuffAmountList}     → {isSuccess, stuffId, stuffNum, reward}
///   EQUIP_TRANSFORMATION {equipmentId, equipmentTransId}
///       → {value: the yuanbao after, equipmentId, equipmentLevel, equipmentTransId, equipmentTransLevel}
///
/// The strengthening row is the cfg_forge row of the piece's level and quality; its currency is its comsuneType.
/// Success is drawn at 1 − ratio, plus the charm's value when one is given; a failure keeps the level and still
/// takes the price and the stacks. A piece only ever passes its levels to a lower one of its own quality, which
/// takes the level and leaves the giver at none.
class ForgeCommands {
public:
    /// Yuanbao that moving the levels costs.
    static constexpr long long TRANSFER_PRICE = 20;

    explicit ForgeCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    struct Taken {
        std::vector<long long> ids;
        std::vector<long long> amounts;
    };

    nlohmann::json forge(const Call& call);
    nlohmann::json resolve(const Call& call);
    nlohmann::json compose(const Call& call);
    nlohmann::json transfer(const Call& call);

    /// The stacks named by two parallel lists of the call, each of the kind `cfgItemId`, holding what is asked of
    /// it; the amounts together at least `need`.
    static Taken stacks(const Call& call, const char* ids, const char* amounts, Inventory& inventory,
                        long long cfgItemId, long long need);
    const nlohmann::json& forgeRow(long long level, long long quality) const;
    const nlohmann::json& equipmentRow(const nlohmann::json& piece) const;
    static nlohmann::json* unwornPiece(Inventory& inventory, long long equipmentId);

    Context context_;
};
