#include "GatewayFixture.h"
#include "game/manager/NoticeManager.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/main/NoticePanel.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

/// The announcement poller against a loopback gateway, with the marquee strip laid on the document.
class NoticeManagerTest : public GatewayFixture {
protected:
    void attachStrip() {
        strip = UIComponent::create<panel::main::NoticePanel>("noticeBar");
        app->addChild(strip->display());
        UIManager::inst().np = strip;
    }
    /// Starts the poller and waits until the reply to the first request has been read.
    void start() {
        turn([] { NoticeManager::inst().startGetNotice(); });
        pumpUntil([&] { return notices.recordId() != -1; });
    }
    std::string onStrip() const { return strip->text()->text(); }
    /// Lets the text on the strip run to its end, when the next one takes its place or the strip empties.
    void scrolledOff() {
        const std::string now = onStrip();
        for (int i = 0; i < 40 && onStrip() == now; ++i) step(1000);
    }

    NoticeManager& notices = NoticeManager::inst();
    Ref<panel::main::NoticePanel> strip;
};

TEST_F(NoticeManagerTest, EachMinuteAsksAfterTheNewestAnnouncementItGot) {
    int asked = 0;
    gateway.answer([&](const TestGateway::Received&) {
        return ++asked == 1 ? TestGateway::ok({{"announceList", Value::list({})}, {"recordId", 7}})
                            : TestGateway::ok(Value::object());
    });
    start();
    EXPECT_EQ(notices.recordId(), 7);
    step(NoticeManager::ASK_MS);
    pumpUntil([&] { return notices.recordId() == 0; });
    auto got = gateway.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].envelope["command"], Value("ANNOUNCE"));
    EXPECT_EQ(got[0].envelope["data"]["recordId"], Value(-1));
    EXPECT_EQ(got[1].envelope["data"]["recordId"], Value(7));
    EXPECT_EQ(notices.recordId(), 0) << "a reply without an id counts as none";
    EXPECT_FALSE(notices.isPlaying()) << "a reply without texts shows nothing";
}

TEST_F(NoticeManagerTest, TextsOfOneReplyCrossTheStripOneAfterAnother) {
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::ok({{"announceList", Value::list({"甲", "乙", 3})}, {"recordId", 12}});
    });
    attachStrip();
    start();
    EXPECT_EQ(onStrip(), "甲");
    EXPECT_EQ(notices.noticeList(), (std::deque<std::string>{"乙", "3"}));

    // One that comes while the first scrolls waits behind the others.
    turn([&] { notices.onNotice("丙"); });
    EXPECT_EQ(onStrip(), "甲");
    for (const char* next : {"乙", "3", "丙"}) {
        scrolledOff();
        EXPECT_EQ(onStrip(), next);
        EXPECT_TRUE(notices.isPlaying());
    }
    scrolledOff();
    EXPECT_EQ(onStrip(), "");
    EXPECT_TRUE(notices.noticeList().empty());
    EXPECT_FALSE(notices.isPlaying());
}

TEST_F(NoticeManagerTest, WithoutAStripTheFirstTextIsLostAndTheRestWait) {
    turn([&] {
        notices.onNotice("甲");
        notices.onNotice("乙");
    });
    EXPECT_TRUE(notices.isPlaying());
    EXPECT_EQ(notices.noticeList(), std::deque<std::string>{"乙"});
}

// Announcements are read whole: a garbled, out-of-range or oversized reply is refused with the failed reply's
// toast, shows nothing and keeps the record id, so the next minute asks for the same again.
TEST_F(NoticeManagerTest, AGarbledOutOfRangeOrOversizedReplyShowsNothing) {
    Value many = Value::list();
    for (int i = 0; i < 100000; ++i) many.push("甲");
    const Value replies[] = {
        Value{{"announceList", Value::list({"甲", Value::object()})}, {"recordId", 12}},
        Value{{"announceList", Value::list({"甲"})}, {"recordId", -12}},
        Value{{"announceList", Value::list({"甲", std::string(10000, 'x')})}, {"recordId", 12}},
        Value{{"announceList", many}, {"recordId", 12}},
    };
    std::size_t asked = 0;
    gateway.answer([&](const TestGateway::Received&) { return TestGateway::ok(replies[asked++]); });
    attachStrip();
    turn([] { NoticeManager::inst().startGetNotice(); });
    for (std::size_t i = 1; i <= std::size(replies); ++i) {
        pumpUntil([&] { return toasts().size() == 1; });
        EXPECT_EQ(toasts(), std::vector<std::string>{"连接服务器异常"}) << "reply " << i;
        EXPECT_FALSE(notices.isPlaying()) << "reply " << i;
        EXPECT_EQ(notices.recordId(), -1) << "reply " << i;
        step(NoticeManager::ASK_MS);
    }
}
