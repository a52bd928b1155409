#include "NoticeManager.h"

#include "game/configs/ServiceName.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/ServerManager.h"
#include "game/manager/UIManager.h"
#include "platform/core/Runtime.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

NoticeManager& NoticeManager::inst() { return Runtime::current().single<NoticeManager>(); }

void NoticeManager::startGetNotice() {
    timer_ = make<Timer>(ASK_MS);
    timer_->on(TimerEvent::TIMER, this, &NoticeManager::ask);
    timer_->start();
    ask();
}

void NoticeManager::ask() {
    ServerManager::inst().callServer(ServiceName::ANNOUNCE, {{"recordId", recordId_}},
                                     {this, &NoticeManager::onAnnounce});
}

// Every text is read before the first is shown, so that a refused reply shows nothing.
void NoticeManager::onAnnounce(const Value& reply) {
    std::vector<std::string> texts;
    for (const Value& text : ReplyReader::list(reply["announceList"], ReplyReader::ENTRIES, "the announcements"))
        texts.push_back(ReplyReader::text(text, ReplyReader::TEXT_CHARS, "an announcement"));
    // A reply without an id sends the next request from the start of the record.
    const std::int32_t recordId = ReplyReader::number(reply["recordId"], ReplyReader::COUNT, "the announcement record");
    for (std::string& text : texts) onNotice(text);
    recordId_ = recordId;
}

void NoticeManager::onNotice(const std::string& text) {
    noticeList_.push_back(text);
    if (isPlaying_) return;
    isPlaying_ = true;
    noticeFinish();
}

// Without a strip the text is lost and the poller stays busy; later texts wait for a strip that never reports.
void NoticeManager::noticeFinish() {
    if (noticeList_.empty()) {
        isPlaying_ = false;
        return;
    }
    std::string next = std::move(noticeList_.front());
    noticeList_.pop_front();
    UIManager::inst().notice(next);
}
