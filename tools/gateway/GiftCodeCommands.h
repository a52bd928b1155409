#pragma once

#include <string>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int NO_SUCH_GIFT_CODE = 2150;
constexpr int GIFT_CODE_SPENT = 2151;
}  // namespace refusal

/// Gift codes: a few codes of capital letters and digits, each good once an account, each yielding a few stacks of
/// items. The codes an account has spent are kept under "giftCodes" of its game state.
///
///   ACVATION_CODE {code} → {recordData: the reward record}: the code's items into the bag; refused for a code that
///                          is none of them, for one the account has spent, and when the bag has no cell for them
class GiftCodeCommands {
public:
    /// The codes, for the tests and the journeys to redeem.
    static constexpr const char* HERBS = "JADE2027";
    static constexpr const char* STONES = "PINE888";
    static constexpr const char* NEWCOMER = "MOON1001";
    static constexpr const char* CHARMS = "CRANE66";

    explicit GiftCodeCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json redeem(const Call& call);

    Context context_;
};
