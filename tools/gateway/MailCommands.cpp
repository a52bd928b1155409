/*
 * Lists a hero's mails and turns their attachments into goods and balances. Until a mailbox array
 * is stored in the game, mails supplies the built-in welcome set; the first collection stores what
 * remains, and from then on the stored array counts, even when empty. collect and collectAll
 * differ only in which mails they take and which they leave, and both end in deliver, which hands
 * out the goods and saves the game once.
 */
#include "MailCommands.h"

#include <algorithm>

#include "Inventory.h"
#include "Tables.h"

namespace {
constexpr const char* MAILBOX = "mails";

nlohmann::json mail(long long mailId, const char* title, const char* content, int type, long long id,
                    long long amount) {
    return {{"mailId", mailId}, {"title", title}, {"content", content}, {"type", type}, {"id", id}, {"amount", amount}};
}

// More than the mailbox shows at once, every kind among them, a fragment and a piece sent without a count.
nlohmann::json welcome() {
    using M = MailCommands;
    // collect looks a mail up by mailId and takes the first match, so the ids must differ from one
    // another.
    return {mail(1, "初入江湖", "少侠初入江湖，送上回春丹五颗，以备不时之需。", M::ITEM, 10001, 5),
            mail(2, "神兵碎片", "集齐青锋剑碎片，便可到神兵坊合成一柄好剑。", M::ITEM, 10006, 3),
            mail(3, "兵器相赠", "赤霄法杖一柄，愿它助你降妖除魔。", M::EQUIPMENT, 3103, 1),
            mail(4, "卡牌一张", "白虎卡一张，装上可增长你的气力。", M::CARD, 4001, 1),
            mail(5, "盘缠", "山高路远，这些银子且作盘缠。", M::SILVER, 0, 5000),
            mail(6, "开服贺礼", "恭贺开服，奉上元宝一百。", M::YUANBAO, 0, 100),
            mail(7, "礼券", "礼券五十张，可到商城换些好物。", M::VOUCHERS, 0, 50),
            mail(8, "宝剑", "龙吟剑一柄，唯有大侠配得上它。", M::EQUIPMENT, 3105, 0),
            mail(9, "幸运符", "强化之前放入幸运符，成功的把握更大。", M::ITEM, 10007, 2)};
}

// Null marks an attachment that is not a currency, which sends deliver on to the item, equipment
// and card branches.
const char* balanceOf(long long type) {
    switch (type) {
        case MailCommands::SILVER: return "silver";
        case MailCommands::YUANBAO: return "gold";
        case MailCommands::VOUCHERS: return "bindGold";
        default: return nullptr;
    }
}
}  // namespace

void MailCommands::enlist(CommandTable& table) {
    table["MAIL_LIST"] = [this](const Call& call) { return list(call); };
    table["MAIL_ATTACHMENT"] = [this](const Call& call) { return collect(call); };
    table["ALL_MAIL_ATTACHMENT"] = [this](const Call& call) { return collectAll(call); };
}

nlohmann::json MailCommands::mails(const nlohmann::json& game) {
    auto stored = game.find(MAILBOX);
    // An empty stored array is still an array, so an emptied mailbox does not bring the welcome
    // mails back.
    return stored != game.end() && stored->is_array() ? *stored : welcome();
}

bool MailCommands::waiting(const nlohmann::json& game) { return !mails(game).empty(); }

nlohmann::json MailCommands::list(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    return {{"list", mails(game)}};
}

// Splits the mailbox into the one mail taken and the rest, then lets deliver do both the giving
// and the saving.
nlohmann::json MailCommands::collect(const Call& call) {
    long long mailId = call.whole("mailId");
    auto game = context_.accounts.game(call.account);
    nlohmann::json left = mails(game), taken = nlohmann::json::array();
    auto found = std::find_if(left.begin(), left.end(), [&](const nlohmann::json& m) { return m["mailId"] == mailId; });
    if (found == left.end()) throw Refused{refusal::NO_SUCH_MAIL};
    // The mail is copied before the erase, which invalidates found.
    taken.push_back(*found);
    left.erase(found);
    return deliver(call, std::move(game), taken, std::move(left));
}

nlohmann::json MailCommands::collectAll(const Call& call) {
    auto game = context_.accounts.game(call.account);
    nlohmann::json taken = mails(game);
    if (taken.empty()) throw Refused{refusal::NO_MAIL};
    // The empty array is stored as the new mailbox; without it mails would serve the welcome set
    // again.
    return deliver(call, std::move(game), taken, nlohmann::json::array());
}

// Goods go in mail by mail; a mail the bag has no cell for refuses the whole collection, and nothing is kept. A
// mail whose row no table holds brings nothing and is gone all the same.
nlohmann::json MailCommands::deliver(const Call& call, nlohmann::json game, const nlohmann::json& taken,
                                     nlohmann::json left) {
    Inventory inventory(game, context_.tables);
    Reward reward;
    // Works on the local copy of the game. A refusal at the third mail throws away what the first
    // two put in, since setGame has not run yet.
    for (const auto& m : taken) {
        long long type = whole(m, "type"), id = whole(m, "id"), amount = whole(m, "amount");
        // Applies to equipment and cards only: an amount of 0 gives one piece, 3 gives three.
        // Items and currencies use the plain amount, so an item mail with amount 0 brings nothing.
        long long units = std::max(amount, 1LL);
        if (const char* balance = balanceOf(type)) {
            // Currency is not entered in the reward; the client sees it in the three balances of
            // the answer.
            inventory.addBalance(balance, amount);
        } else if (type == ITEM && context_.tables.row("cfg_item", "cfgItemId", id) && amount > 0) {
            // Room is asked for just before each mail's goods go in, so that goods from earlier
            // mails of the same collection are already in the bag.
            if (!inventory.roomForItem(id)) throw Refused{refusal::BAG_FULL};
            inventory.giveItem(reward, id, amount);
        } else if (type == EQUIPMENT && context_.tables.row("cfg_equipment", "cfgEquipmentId", id)) {
            if (!inventory.roomForPieces(units)) throw Refused{refusal::BAG_FULL};
            for (long long k = 0; k < units; ++k) inventory.giveEquipment(reward, id, context_.random);
        } else if (type == CARD && context_.tables.row("cfg_card", "cfgCardId", id)) {
            for (long long k = 0; k < units; ++k) inventory.giveCard(reward, id);
        }
    }
    // The shortened mailbox is saved in the same write as the goods, so a mail cannot be paid out
    // and still be waiting.
    game[MAILBOX] = std::move(left);
    context_.accounts.setGame(call.account, game);
    const auto& role = inventory.role();
    return {{"reward", reward.json()},
            {"silver", whole(role, "silver")},
            {"gold", whole(role, "gold")},
            {"bindGold", whole(role, "bindGold")}};
}
