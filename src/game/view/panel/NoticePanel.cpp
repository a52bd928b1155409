/*
 * Builds a veil, a skin with its buttons and a scrolled text, and keeps a scroll thumb in step
 * with that text. measure derives the thumb's height and ratio from the line count, and buildText
 * keeps the ratio for onFrame. A press on the text puts two listeners on the stage, and stopThumb
 * takes them off on release or OK. The top and bottom buttons move text and thumb directly.
 */
#include "NoticePanel.h"

#include <algorithm>

#include "game/controls/SoundButton.h"
#include "game/controls/TextFieldScroll.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/UIManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "NoticePanel";
constexpr double SKIN_X = 74;
constexpr double SKIN_Y = 145;
constexpr double VIEW_X = 38;
constexpr double VIEW_Y = 140;
constexpr double VEIL_WIDTH = 640;
constexpr double VEIL_HEIGHT = 960;
constexpr double VEIL_ALPHA = 0.5;
constexpr const char* NOTICE =
    "欢迎来到青岚远谣，此次测试为删档测试，在此次测试充值的玩家在公测之后我们将会双倍返还（同一账号下）";
}  // namespace

NoticePanel::NoticePanel() {
    graphics().beginFill(0x000000, VEIL_ALPHA);
    graphics().drawRect(0, 0, VEIL_WIDTH, VEIL_HEIGHT);
    graphics().endFill();
    skin_ = addChild(Library::current().create(SKIN));
    skin_->setPosition(SKIN_X, SKIN_Y);
    okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
    okBtn_->on(MouseEvent::CLICK, this, &NoticePanel::onOk);
    skin_->part<Clip>("topBtn")->on(MouseEvent::CLICK, this, &NoticePanel::onTop);
    skin_->part<Clip>("bottomBtn")->on(MouseEvent::CLICK, this, &NoticePanel::onBottom);
    thumb_ = skin_->part<Clip>("listBar")->part<Clip>("bar");
    buildText();
}

std::pair<double, double> NoticePanel::measure(int lines) {
    double overflow = lines * LINE_HEIGHT - VIEW_HEIGHT;
    // 10 lines overflow by 350 - 440 = -90, so the thumb fills the track and the ratio is 0. 20
    // lines overflow by 260: the thumb is 412 - 260 = 152 high and moves 1 for 1. 30 lines
    // overflow by 610, more than the track: the thumb is 20 high and the ratio is 392 / 610, about
    // 0.64.
    double height = overflow < 0 ? TRACK : overflow > TRACK ? THUMB_MIN : TRACK - overflow;
    return {height, overflow > 0 ? (TRACK - height) / overflow : 0};
}

void NoticePanel::buildText() {
    auto text = make<TextField>();
    text->setWidth(VIEW_WIDTH);
    text->setMultiline(true);
    text->setWordWrap(true);
    text->setMouseEnabled(false);
    text->setDefaultTextFormat(ConfigManager::getNoticeFormat());
    text->setText(NOTICE);
    // The line count depends on the width, the wrapping, the format and the text, so it is taken
    // after all four are set.
    auto [height, ratio] = measure(text->numLines());
    // A text that fits still fills the window, so that a drag has nowhere to take it.
    text->setHeight(std::max(text->numLines() * LINE_HEIGHT, VIEW_HEIGHT));
    thumb_->setHeight(height);
    ratio_ = ratio;
    scroll_ = skin_->addChild(make<TextFieldScroll>(text, VIEW_WIDTH, VIEW_HEIGHT));
    scroll_->setPosition(VIEW_X, VIEW_Y);
    scroll_->on(MouseEvent::MOUSE_DOWN, this, &NoticePanel::onPress);
}

double NoticePanel::lowest() const { return TRACK - thumb_->height(); }

void NoticePanel::onOk() {
    // The listeners sit on the stage, not on the panel, so removing the panel alone would leave
    // onFrame running.
    stopThumb();
    removeFromParent();
}

void NoticePanel::onTop() {
    scroll_->topText();
    thumb_->setY(THUMB_TOP);
}

void NoticePanel::onBottom() {
    scroll_->bottomText();
    thumb_->setY(lowest());
}

// The thumb follows the text frame by frame until the finger lifts, wherever it lifts.
void NoticePanel::onPress() {
    Stage* on = stage();
    // A stage_ already held means the thumb is being followed, so a second press adds no second
    // pair of listeners.
    if (!on || stage_.lock()) return;
    stage_ = Weak<Stage>(on);
    on->on(Event::ENTER_FRAME, this, &NoticePanel::onFrame);
    on->on(MouseEvent::RELEASE_OUTSIDE, this, &NoticePanel::stopThumb);
}

void NoticePanel::onFrame() {
    // The thumb goes against the text: a noticeBarMoveY of -10 at a ratio of 0.5 moves it down by
    // 5.
    double y = thumb_->y() - UIManager::inst().noticeBarMoveY * ratio_;
    // A thumb as high as the track makes lowest() 0, above THUMB_TOP; std::clamp needs its bounds
    // in order, so the upper one is raised to 4.5.
    thumb_->setY(std::clamp(y, THUMB_TOP, std::max(THUMB_TOP, lowest())));
}

void NoticePanel::stopThumb() {
    if (Ref<Stage> on = stage_.lock()) on->offAll(this);
    stage_ = {};
}
