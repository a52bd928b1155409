#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Callback.h"

/// The guild's pop-ups, each shown on the document object over every screen.
class UnionAlert {
public:
    /// A donation chosen in the pop-up: the gold amount and the silver amount, one of them 0.
    using Donation = Callback<std::int32_t, std::int32_t>;

    /// The founding of a guild: a field for its name, OK, Cancel and close, centred on the design screen with no
    /// veil. OK hands `okFunction` the name typed, cut to its first seven characters (the field's own words when it
    /// was never entered, the empty name when it was emptied); Cancel hands `cancelFunction` the field's text as it
    /// stands. Either, and the close button, then take the pop-up away.
    static void create_show(Callback<const std::string&> okFunction = {},
                            Callback<const std::string&> cancelFunction = {});
    /// The donation: `yuanbao` of gold for `exp1` experience or `yingzi` of silver for `exp2`, centred on the design
    /// screen with no veil. Silver is chosen at first; a tap on either way of giving chooses it. OK hands
    /// `okFunction` the chosen price and 0 for the other; Cancel and close send nothing. Each takes the pop-up away.
    static void donate_show(std::int32_t yuanbao, std::int32_t exp1, std::int32_t yingzi, std::int32_t exp2,
                            Donation okFunction = {});

    UnionAlert() = delete;
};
