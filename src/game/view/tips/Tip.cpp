/*
 * Builds a tip's skin from the library, centres it on the design screen and draws the veil into
 * the skin's own graphics, so that removing the skin takes both away.
 */
#include "Tip.h"

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"

namespace {
constexpr std::uint32_t VEIL_COLOR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;
}  // namespace

Tip::Tip(std::string_view symbol) : skin_(Library::current().create(symbol)) {}

Ref<SoundButton> Tip::button(std::string_view name) { return make<SoundButton>(skin_->part<Clip>(name)); }

void Tip::open() {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("a tip needs the document object to lie on");
    // Measured before the veil widens the skin to the whole screen.
    double width = skin_->width();
    double height = skin_->height();
    app->addChild(skin_);
    skin_->setPosition(int((Config::gameWidth() - width) / 2), int((Config::gameHeight() - height) / 2));
    drawVeil();
    opened_ = true;
}

void Tip::drawVeil() {
    auto& veil = skin_->graphics();
    veil.beginFill(VEIL_COLOR, VEIL_ALPHA);
    // The rectangle is in the skin's own coordinates: a skin at x 120 starts it at -120, which is
    // the screen's left edge.
    veil.drawRect(-skin_->x(), -skin_->y(), Config::gameWidth(), Config::gameHeight());
    veil.endFill();
}

void Tip::close() {
    if (closed_) return;
    // Set before `CLOSED` is sent, so a listener that closes the tip again returns at once.
    closed_ = true;
    skin_->removeFromParent();
    dispatch(CLOSED);
}
