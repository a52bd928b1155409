#pragma once

#include <string>
#include <string_view>

#include "platform/clip/Clip.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"

/// The shared message box: OK, Cancel and close over a veil, on the document object above every screen. Each
/// `show` opens a box of its own; several may be open at once and each closes on its own.
class Alert {
public:
    /// Box types: which buttons a box shows and how its text is laid out.
    static constexpr int NO_BUTTONS = 0;
    static constexpr int OK_CANCEL = 1;
    static constexpr int NOTICE = 2;
    static constexpr int RULES = 3;

    /// Opens a box with `str` as markup. OK runs `okFunction(param)`, Cancel `cancelFunction(param)`, and either
    /// then closes the box; close only closes it. A type outside 0 to 3 keeps the buttons as the art has them.
    static void show(const std::string& str = "", int type = OK_CANCEL, Callback<const Value&> okFunction = {},
                     Callback<const Value&> cancelFunction = {}, Value param = {});

    /// The OK button clip of the box shown last, which the newbie guide points at; empty before the first box.
    static Ref<Clip> okBtn();
    /// A guide step on the message box: "okBtn" lights up the OK button of the box shown last on the world map.
    /// Other names, no box or no map: nothing.
    static void guide(std::string_view button);
    /// Closes every open box unanswered, and the guide has no OK button to point at: the account has left.
    static void closeAll();
    /// Boxes now open.
    static int openCount();

    Alert() = delete;
};
