#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class Timer;

/// Asks the server for new announcements once a minute and hands their texts, one at a time, to the marquee
/// strip, which says when a text has gone by. Texts that come while one is scrolling wait their turn.
class NoticeManager : public Object {
public:
    static NoticeManager& inst();

    /// Asks at once and then every minute, for the rest of the run.
    void startGetNotice();
    /// Queues a text, and shows it when nothing is on the strip.
    void onNotice(const std::string& text);
    /// The strip is free again: the next waiting text goes up, or the poller rests.
    void noticeFinish();

    const std::deque<std::string>& noticeList() const noexcept { return noticeList_; }
    /// True from the moment a text goes to the strip until the strip has shown the last one.
    bool isPlaying() const noexcept { return isPlaying_; }
    /// The newest announcement the server has given, so that each request asks only for newer ones.
    std::int32_t recordId() const noexcept { return recordId_; }

    static constexpr std::int64_t ASK_MS = 60'000;

private:
    void ask();
    // No error callback: the failure toast has been shown, the id stays, and the next minute asks again.
    void onAnnounce(const Value& reply);

    std::deque<std::string> noticeList_;
    bool isPlaying_ = false;
    Ref<Timer> timer_;
    std::int32_t recordId_ = -1;
};
