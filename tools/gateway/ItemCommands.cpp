/*
 * Runs the commands that use, sell and drop things from the bag. Each handler works on its own
 * copy of the account's state, changes it through an Inventory and stores it as its last step. A
 * refusal thrown anywhere before that leaves the stored state untouched, even if the copy was
 * already changed. Using an item branches on its type in the item table, and each branch adds its
 * own fields to a shared reply.
 */
#include "ItemCommands.h"

#include <algorithm>

#include "Attributes.h"
#include "Contents.h"
#include "Experience.h"
#include "Tables.h"

namespace {
constexpr int SELL_ITEM = 1;
constexpr int SELL_EQUIPMENT = 2;
// Medicine whose abilityType is this gives experience instead of life.
constexpr int EXPERIENCE_PILL = 1;

// Anything below 1 must be refused here, because the later checks only ask whether enough is held.
// With an amount of -5, a stack of 3 would pass that check and taking from it would raise it to 8.
long long amountOf(const Call& call) {
    long long amount = call.whole("amount", 1);
    if (amount < 1) throw Refused{refusal::BAD_ARGUMENTS};
    return amount;
}
}  // namespace

void ItemCommands::enlist(CommandTable& table) {
    // The handlers capture this object's address, so it must outlive the table.
    table["ITEM_USE"] = [this](const Call& call) { return use(call); };
    table["ITEM_SALE"] = [this](const Call& call) { return sell(call); };
    table["DROP"] = [this](const Call& call) { return drop(call); };
}

nlohmann::json ItemCommands::use(const Call& call) {
    long long cfgItemId = call.whole("cfgItemId"), amount = amountOf(call);
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto* stack = inventory.stackOf(cfgItemId);
    const auto* row = context_.tables.row("cfg_item", "cfgItemId", cfgItemId);
    if (!stack || !row || whole(*stack, "amount") < amount) throw Refused{refusal::NO_ITEM};
    if (inventory.level() < whole(*row, "needLevel")) throw Refused{refusal::LEVEL_TOO_LOW};

    nlohmann::json reply = {{"cfgItemId", cfgItemId}, {"amount", amount}};
    // The id is copied now because taking may erase the entry, after which the stack pointer must
    // not be used.
    long long itemId = whole(*stack, "itemId");
    // The stack goes first, so that what a bag gives may take the place it left.
    inventory.take(itemId, amount);
    // May still refuse, for instance for a skill already known. The item taken above is then not
    // lost, since the state has not been stored yet.
    applyUse(inventory, *row, amount, reply);
    context_.accounts.setGame(call.account, game);
    return reply;
}

// The meaning of the row's value depends on the type: currency for each item, the skill a book
// teaches, life or experience for medicine, the key of a chest. Three silver items of value 500
// add 1500.
void ItemCommands::applyUse(Inventory& inventory, const nlohmann::json& row, long long amount, nlohmann::json& reply) {
    long long value = whole(row, "value");
    switch (whole(row, "type")) {
        case itemType::YUANBAO: reply["value"] = inventory.addBalance("gold", value * amount); break;
        case itemType::BOUND_YUANBAO: reply["value"] = inventory.addBalance("bindGold", value * amount); break;
        case itemType::SILVER: reply["value"] = inventory.addBalance("silver", value * amount); break;
        case itemType::SKILL_BOOK:
            // A skill is learned once, so further books in the same call would be spent for
            // nothing.
            if (amount != 1) throw Refused{refusal::BAD_ARGUMENTS};
            learn(inventory, value, reply);
            break;
        case itemType::MEDICINE:
            if (whole(row, "abilityType") == EXPERIENCE_PILL)
                gainExperience(inventory, value * amount, reply);
            else
                heal(inventory, double(value * amount), reply);
            break;
        case itemType::GIFT:
        case itemType::TREASURE:
        case itemType::CHEST: open(inventory, whole(row, "cfgItemId"), amount, reply); break;
        // Types without a case, such as keys, materials and fragments, cannot be used by
        // themselves.
        default: throw Refused{refusal::NOT_USABLE};
    }
}

// Life never rises above what the hero's attributes allow; a hero whose life was never hurt is whole.
void ItemCommands::heal(Inventory& inventory, double life, nlohmann::json& reply) {
    // The limit depends on job, level and the pieces worn at this moment, so it is worked out anew
    // for each use.
    long long most = Attributes::of(context_.tables, inventory.job(), inventory.level(), inventory.worn()).health;
    long long now = inventory.hero().contains("hp") ? whole(inventory.hero(), "hp") : most;
    // With a limit of 1000, life 950 and a medicine of 200, the result is 1000. Stored life above
    // the current limit is brought down to it as well.
    now = std::min(most, now + static_cast<long long>(life));
    inventory.hero()["hp"] = now;
    reply["value"] = now;
}

void ItemCommands::gainExperience(Inventory& inventory, long long experience, nlohmann::json& reply) {
    reply["level"] = experience::gain(context_.tables, inventory.hero(), experience);
    // Read back only after the gain has been applied to the hero, so the reply carries what the
    // hero is left with.
    reply["experience"] = inventory.hero()["experience"];
    reply["value"] = inventory.hero()["experience"];
}

void ItemCommands::learn(Inventory& inventory, long long cfgSkillId, nlohmann::json& reply) {
    const auto* skill = context_.tables.row("cfg_skill", "cfgSkillId", cfgSkillId);
    if (!skill) throw Refused{refusal::NOT_USABLE};
    long long job = whole(*skill, "job");
    // Job 0 in the skill table means that heroes of any job may learn it.
    if (job != 0 && job != inventory.job()) throw Refused{refusal::WRONG_JOB};
    auto& skills = inventory.skills();
    // Compared as JSON values, so an entry without cfgSkillId reads as null and never matches.
    for (const auto& known : skills)
        if (known.value("cfgSkillId", nlohmann::json()) == cfgSkillId) throw Refused{refusal::SKILL_KNOWN};
    skills.push_back({{"cfgSkillId", cfgSkillId}, {"idx", 0}, {"level", 1}});
    reply["cfgSkillId"] = cfgSkillId;
    reply["level"] = 1;
}

// A chest opens with one of its keys, which the opening uses up.
void ItemCommands::open(Inventory& inventory, long long cfgItemId, long long amount, nlohmann::json& reply) {
    // Gifts and treasure share this path and skip the key step; only for a chest does the row's
    // value name an item kind, its key.
    const auto* row = context_.tables.row("cfg_item", "cfgItemId", cfgItemId);
    if (row && whole(*row, "type") == itemType::CHEST) {
        long long keyId = whole(*row, "value");
        auto* key = inventory.stackOf(keyId);
        // Each chest opened needs a key of its own: opening 3 takes 3 keys.
        if (!key || whole(*key, "amount") < amount) throw Refused{refusal::NO_KEY};
        inventory.take(whole(*key, "itemId"), amount);
        reply["keyId"] = keyId;
    }
    Reward reward;
    // Contents are drawn anew for each item opened, while a single Reward gathers everything for
    // the reply.
    for (long long n = 0; n < amount; ++n) {
        auto things = contents::of(cfgItemId, context_.random);
        // Keys and earlier contents have by now changed only the working copy, so refusing here
        // discards them together.
        if (things.empty()) throw Refused{refusal::NOT_USABLE};
        for (const auto& thing : things) {
            // Only items carry an amount; a piece or a card is given once for each entry drawn.
            if (thing.kind == contents::Thing::ITEM) inventory.giveItem(reward, thing.cfgId, thing.amount);
            if (thing.kind == contents::Thing::EQUIPMENT) inventory.giveEquipment(reward, thing.cfgId, context_.random);
            if (thing.kind == contents::Thing::CARD) inventory.giveCard(reward, thing.cfgId);
        }
    }
    reply["reward"] = reward.json();
}

// The type decides what the id refers to: an item stack's own id or a single piece's id. Both
// branches set a price and remove the thing, then share the payment and the saving.
nlohmann::json ItemCommands::sell(const Call& call) {
    long long type = call.whole("type"), id = call.whole("id"), amount = amountOf(call);
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long price = 0;
    if (type == SELL_ITEM) {
        // Found by the stack's own id, unlike using an item, which goes by its kind.
        auto* stack = inventory.stack(id);
        if (!stack || whole(*stack, "amount") < amount) throw Refused{refusal::NO_ITEM};
        const auto* row = context_.tables.row("cfg_item", "cfgItemId", whole(*stack, "cfgItemId"));
        if (!row || !row->value("canSell", false)) throw Refused{refusal::NOT_FOR_SALE};
        // The price is settled before taking, since that may erase the entry. Four items at 25
        // bring 100.
        price = whole(*row, "sellPrice") * amount;
        inventory.take(id, amount);
    } else if (type == SELL_EQUIPMENT) {
        auto* piece = inventory.piece(id);
        if (!piece || amount != 1) throw Refused{refusal::NO_EQUIPMENT};
        // Removing a worn piece would leave the hero's part naming a piece that no longer exists.
        if (inventory.partOf(id) != 0) throw Refused{refusal::TAKE_OFF_FIRST};
        const auto* row = context_.tables.row("cfg_equipment", "cfgEquipmentId", whole(*piece, "cfgEquipmentId"));
        // A piece without a table row sells for 0 rather than being refused.
        price = row ? whole(*row, "sellPrice") : 0;
        inventory.removePiece(id);
    } else {
        throw Refused{refusal::BAD_ARGUMENTS};
    }
    long long silver = inventory.addBalance("silver", price);
    context_.accounts.setGame(call.account, game);
    return {{"type", type}, {"id", id}, {"amount", amount}, {"value", silver}};
}

// Works like the sale of a piece but pays nothing; item stacks are refused.
nlohmann::json ItemCommands::drop(const Call& call) {
    long long type = call.whole("type"), id = call.whole("id");
    if (type != SELL_EQUIPMENT) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    if (!inventory.piece(id)) throw Refused{refusal::NO_EQUIPMENT};
    if (inventory.partOf(id) != 0) throw Refused{refusal::TAKE_OFF_FIRST};
    inventory.removePiece(id);
    context_.accounts.setGame(call.account, game);
    return {{"type", type}, {"id", id}};
}
