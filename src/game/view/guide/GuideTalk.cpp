#include "GuideTalk.h"

#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {
// The bubble sits in the middle of the screen, a little below its centre.
constexpr double CENTRE_X = 320;
constexpr double CENTRE_Y = 480;
constexpr double BELOW_CENTRE = 30;
}  // namespace

Ref<Clip> GuideTalk::create(const Value::List& lines) {
    if (lines.empty() || lines.front().toText() == NO_LINE) return {};
    return show(lines.front().toText());
}

Ref<Clip> GuideTalk::show(const std::string& line) {
    Ref<Clip> bubble = Library::current().create(SYMBOL);
    auto text = bubble->part<TextField>("talkText");
    text->setMouseEnabled(false);
    text->setText(line);
    bubble->setPosition(CENTRE_X - bubble->width() / 2, CENTRE_Y - bubble->height() / 2 + BELOW_CENTRE);
    return bubble;
}
