#pragma once

#include <string>

#include "platform/core/Callback.h"

/// The guild's pop-ups, each shown on the document object over every screen.
class UnionAlert {
public:
    /// The founding of a guild: a field for its name, OK, Cancel and close, centred on the design screen with no
    /// veil. OK hands `okFunction` the name typed, cut to its first seven characters (the field's own words when it
    /// was never entered, the empty name when it was emptied); Cancel hands `cancelFunction` the field's text as it
    /// stands. Either, and the close button, then take the pop-up away.
    static void create_show(Callback<const std::string&> okFunction = {},
                            Callback<const std::string&> cancelFunction = {});

    UnionAlert() = delete;
};
