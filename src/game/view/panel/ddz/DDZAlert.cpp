/*
 * Builds a result dialog in one pass: a translucent veil over the screen, a skin centred on it,
 * two text lines filled from the constructor's numbers, and two buttons that both lead to close.
 * Nothing is kept for later updates, so each result needs a new dialog.
 */
#include "DDZAlert.h"

#include <string>

#include "game/controls/SoundButton.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "ddzAlert";
constexpr double SCREEN_WIDTH = 640, SCREEN_HEIGHT = 960;
constexpr std::uint32_t VEIL_COLOUR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;
}  // namespace

DDZAlert::DDZAlert(int times, std::int64_t money, std::int64_t gain) {
    Graphics& veil = graphics();
    veil.beginFill(VEIL_COLOUR, VEIL_ALPHA);
    veil.drawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    veil.endFill();
    skin_ = addChild(Library::current().create(SKIN));
    // Half of the space left over goes on each side: a skin 500 wide would stand at x = (640 -
    // 500) / 2 = 70.
    skin_->setPosition((SCREEN_WIDTH - skin_->width()) / 2, (SCREEN_HEIGHT - skin_->height()) / 2);
    skin_->part<TextField>("des1")->setHtmlText("<font color='#9900cc'>" + std::to_string(times) +
                                                " 倍 </font><font color='#006600'> × " + std::to_string(money) +
                                                " 金钱</font>");
    skin_->part<TextField>("des2")->setText(std::to_string(gain) + "银子");
    okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
    okBtn_->on(MouseEvent::CLICK, this, &DDZAlert::close);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("close"));
    closeBtn_->on(MouseEvent::CLICK, this, &DDZAlert::close);
}

void DDZAlert::close() { removeFromParent(); }
