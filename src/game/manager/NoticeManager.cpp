#include "NoticeManager.h"

#include "game/configs/ServiceName.h"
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

void NoticeManager::onAnnounce(const Value& reply) {
    const Value& texts = reply["announceList"];
    if (texts.isList())
        for (std::size_t i = 0; i < texts.size(); ++i) onNotice(texts[i].toText());
    // A reply without an id sends the next request from the start of the record.
    recordId_ = reply["recordId"].toInt();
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
