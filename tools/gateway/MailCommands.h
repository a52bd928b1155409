#pragma once

#include <nlohmann/json.hpp>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int NO_SUCH_MAIL = 2050;
constexpr int NO_MAIL = 2051;
}  // namespace refusal

/// The mailbox. Each mail carries one attachment: {mailId, title, content, type, id, amount}, where type is 1 an
/// item, 2 a piece of equipment, 3 a card (`id` naming its row), 4 silver, 5 yuanbao, 6 vouchers. A hero starts with
/// the welcome mails, every kind among them, until the mailbox is first emptied; a collected mail is gone.
///
///   MAIL_LIST {}                    → {list: the mails, oldest first}
///   MAIL_ATTACHMENT {mailId}        → {reward, silver, gold, bindGold}: the mail's goods into the bag, its
///                                     currency onto its balance, and the three balances after it; refused for a
///                                     mail the hero has not, and when the bag has no cell for the goods
///   ALL_MAIL_ATTACHMENT {}          → the same for every mail at once; refused when there is none, and when the
///                                     bag cannot take them all
///
/// Equipment and cards come one to a unit of the amount, and one for an amount of 0.
class MailCommands {
public:
    static constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3, SILVER = 4, YUANBAO = 5, VOUCHERS = 6;

    explicit MailCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// The hero's mails: the stored ones, or the welcome mails before any was collected.
    static nlohmann::json mails(const nlohmann::json& game);
    /// Whether a mail waits for the hero, which lights the mail button's dot.
    static bool waiting(const nlohmann::json& game);

private:
    nlohmann::json list(const Call& call);
    nlohmann::json collect(const Call& call);
    nlohmann::json collectAll(const Call& call);
    nlohmann::json deliver(const Call& call, nlohmann::json game, const nlohmann::json& taken, nlohmann::json left);

    Context context_;
};
