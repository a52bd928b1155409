#include "NoticePanel.h"

#include "game/manager/NoticeManager.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace panel::main {

NoticePanel::NoticePanel(Made made, Ref<Clip> skin)
    : UIComponent(made, std::move(skin)), text_(display()->part<TextField>("text")) {
    display()->setScrollRect(Rect{0, 0, WINDOW_WIDTH, WINDOW_HEIGHT});
}

// The pace is whole seconds for the way from the start to the text's own width past the stop.
void NoticePanel::startShow(const std::string& msg) {
    text_->setHtmlText(msg);
    text_->setX(START_X);
    text_->setWidth(text_->textWidth() + TEXT_MARGIN);
    double width = text_->width();
    int seconds = static_cast<int>((width + START_X) / PIXELS_PER_SECOND);
    Tween::to(text_, seconds, {{"x", END_X - width}},
              {.ease = Ease::linear, .onComplete = {this, &NoticePanel::onShown}});
}

void NoticePanel::onShown() {
    text_->setHtmlText("");
    Tween::killTweensOf(text_);
    NoticeManager::inst().noticeFinish();
}

}  // namespace panel::main
