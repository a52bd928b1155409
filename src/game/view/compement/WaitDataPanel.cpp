#include "WaitDataPanel.h"

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "platform/clip/ClipReader.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* LOADING_MOVIE = "assets/effect/loading.clp";
// Quick replies come back before anything shows; only a wait longer than this draws the animation.
constexpr double QUIET_SECONDS = 1;
}  // namespace

WaitDataPanel& WaitDataPanel::instance() { return Runtime::current().single<WaitDataPanel>(); }

WaitDataPanel::WaitDataPanel() : waitDataView_(make<Sprite>()) {
    if (Runtime::current().hasSingle<WaitDataPanel>()) throw std::logic_error("WaitDataPanel has instance");
    // Unseen, but it takes every tap on the screen, the animation's too.
    waitDataView_->setMouseChildren(false);
    auto& veil = waitDataView_->graphics();
    veil.beginFill(0x000000, 0);
    veil.drawRect(0, 0, Config::gameWidth(), Config::gameHeight());
    veil.endFill();
    loadAnimation();
}

void WaitDataPanel::show() {
    if (shown()) return;
    putOnTop();
    playAnimation();
}

void WaitDataPanel::showAlert() {
    if (shown()) return;
    putOnTop();
    waitDataView_->setAlpha(0);
    Tween::to(waitDataView_, QUIET_SECONDS, {}, {.onComplete = {this, &WaitDataPanel::onWaited}});
}

void WaitDataPanel::removeAlert() {
    Tween::killTweensOf(waitDataView_, true);
    waitDataView_->removeFromParent();
    if (mc_) mc_->stop();
}

bool WaitDataPanel::shown() const { return waitDataView_->parent() != nullptr; }

// Without the animation the indicator still blocks input; it only shows nothing.
void WaitDataPanel::loadAnimation() {
    try {
        mc_ = Library::current().loadMovie(LOADING_MOVIE);
    } catch (const MissingError& e) {
        Debug::warn("no loading animation: {0}", this, e.what());
        return;
    } catch (const ClipError& e) {
        Debug::warn("the loading animation is broken: {0}", this, e.what());
        return;
    }
    // It plays only while it can be seen.
    mc_->stop();
    mc_->setName("loading");
    mc_->setPosition((Config::gameWidth() - mc_->width()) / 2, (Config::gameHeight() - mc_->height()) / 2);
    waitDataView_->addChild(mc_);
}

void WaitDataPanel::onWaited() {
    waitDataView_->setAlpha(1);
    playAnimation();
}

void WaitDataPanel::putOnTop() {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("the wait indicator needs the document object to lie on");
    app->addChild(waitDataView_);
}

void WaitDataPanel::playAnimation() {
    if (mc_) mc_->play();
}
