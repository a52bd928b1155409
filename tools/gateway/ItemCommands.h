#pragma once

#include "Call.h"
#include "Context.h"
#include "Inventory.h"

/// The commands on the things in the bag.
///
///   ITEM_USE {cfgItemId, amount}  → {cfgItemId, amount, …} and by the item's type: the new balance as `value`
///                                   (currencies), `cfgSkillId` and `level` (skill books), `value` the life or
///                                   the experience after it (medicine; experience also `level`, `experience`),
///                                   `reward` (gift and treasure bags), `keyId` and `reward` (chests)
///   ITEM_SALE {type, amount, id}  → {type, id, amount, value: the silver after the sale}; type 1 an item stack,
///                                   2 a piece of equipment
///   DROP {type: 2, id}            → {type, id}
class ItemCommands {
public:
    explicit ItemCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json use(const Call& call);
    nlohmann::json sell(const Call& call);
    nlohmann::json drop(const Call& call);

    void applyUse(Inventory& inventory, const nlohmann::json& row, long long amount, nlohmann::json& reply);
    void heal(Inventory& inventory, double life, nlohmann::json& reply);
    void gainExperience(Inventory& inventory, long long experience, nlohmann::json& reply);
    void learn(Inventory& inventory, long long cfgSkillId, nlohmann::json& reply);
    void open(Inventory& inventory, long long cfgItemId, long long amount, nlohmann::json& reply);

    Context context_;
};
