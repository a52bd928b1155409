#include "WaitDataPanel.h"

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/LoadManager.h"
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
    hide();
}

void WaitDataPanel::hide() {
    waitDataView_->removeFromParent();
    if (mc_) mc_->stop();
}

void WaitDataPanel::forceHide() { hide(); }

bool WaitDataPanel::shown() const { return waitDataView_->parent() != nullptr; }

// Asked for by its own path: the animation ships with the app, it is never fetched from the web folder.
void WaitDataPanel::loadAnimation() { Assets::loadManager().load(LOADING_MOVIE, {this, &WaitDataPanel::onAnimation}); }

// Without the animation the indicator still blocks input; it only shows nothing.
void WaitDataPanel::onAnimation(const Loaded& loaded) {
    Ref<Clip> movie = loaded.movie;
    // The indicator keeps the one movie for the run; the queue need not hold it as well.
    Assets::loadManager().unLoadAndStop(LOADING_MOVIE);
    if (!movie) {
        Debug::warn("no loading animation", this);
        return;
    }
    mc_ = movie;
    mc_->setName("loading");
    mc_->setPosition((Config::gameWidth() - mc_->width()) / 2, (Config::gameHeight() - mc_->height()) / 2);
    waitDataView_->addChild(mc_);
    // It plays only while it can be seen.
    if (shown() && waitDataView_->alpha() == 1)
        mc_->play();
    else
        mc_->stop();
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
