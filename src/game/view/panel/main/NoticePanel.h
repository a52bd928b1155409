#pragma once

#include <string>

#include "framework/ui/core/UIComponent.h"

class TextField;

namespace panel::main {

/// The marquee strip of the server's announcements: one text at a time enters from the right of a narrow window
/// of the skin and slides left at a steady pace; when it is through, the announcement poller hands the next.
class NoticePanel : public UIComponent {
public:
    NoticePanel(Made made, Ref<Clip> skin);

    /// Shows one announcement of the game's markup.
    void startShow(const std::string& msg);

    const Ref<TextField>& text() const { return text_; }

    static constexpr double WINDOW_WIDTH = 565;
    static constexpr double WINDOW_HEIGHT = 29;
    static constexpr double START_X = 500;
    // The text stops where its end reaches this x, and is cleared there.
    static constexpr double END_X = 300;
    static constexpr double PIXELS_PER_SECOND = 40;
    // Room after the last glyph, so that its outline is not cut.
    static constexpr double TEXT_MARGIN = 10;

private:
    void onShown();

    Ref<TextField> text_;
};

}  // namespace panel::main
