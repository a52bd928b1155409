/*
 * Drives a ByteQueue over a temporary folder and checks how many files load at once, which ids are
 * accepted and what the handlers hear. The fixture binds both handlers to one listener, which logs
 * "id=bytes" for an arrival and "id!" for a failure. Tests put files in the folder, add ids, then
 * pump events until the log is long enough, since no answer comes inside add.
 */
#include <algorithm>

#include "RuntimeTest.h"
#include "TempFolder.h"
#include "platform/net/EventPump.h"
#include "platform/storage/ByteQueue.h"

namespace {
constexpr int patienceMs = 5000;

class Heard : public Object {
public:
    void arrived(const std::string& id, const std::string& bytes) { log.push_back(id + "=" + bytes); }
    void failed(const std::string& id) { log.push_back(id + "!"); }
    std::vector<std::string> log;
};
}  // namespace

class ByteQueues : public RuntimeTest {
protected:
    ByteQueues() { queue->setHandlers({heard.get(), &Heard::arrived}, {heard.get(), &Heard::failed}); }
    // False if patienceMs runs out before n answers are logged. More than n also counts, so a test
    // that forbids extra answers pumps on and checks the size itself.
    bool await(std::size_t n) {
        return EventPump::runUntil([&] { return heard->log.size() >= n; }, patienceMs);
    }
    // Loads running side by side may finish in any order, so the log is compared through a sorted
    // copy.
    std::vector<std::string> sorted() const {
        std::vector<std::string> log = heard->log;
        std::ranges::sort(log);
        return log;
    }

    // The order of these members matters: queue is built from folder.path(), so folder has to come
    // before it.
    TempFolder folder;
    Ref<Heard> heard = make<Heard>();
    Ref<ByteQueue> queue = make<ByteQueue>(folder.path());
};

TEST_F(ByteQueues, TwelveLoadAtATimeAndEveryFileAnswersOnceUnderItsId) {
    for (int i = 0; i < 20; ++i) folder.put("f" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(queue->add("id" + std::to_string(i), "f" + std::to_string(i)));
    EXPECT_EQ(queue->loading(), 12u);
    EXPECT_EQ(queue->waiting(), 8u);
    EXPECT_TRUE(heard->log.empty()) << "answered inside add";
    ASSERT_TRUE(await(20));
    // A second answer for some id would need time to show up; after this the size would be above
    // 20.
    EventPump::runFor(20);
    ASSERT_EQ(heard->log.size(), 20u);
    EXPECT_EQ(std::ranges::count(heard->log, "id7=7"), 1);
    EXPECT_EQ(queue->loading(), 0u);
}

TEST_F(ByteQueues, AnIdIsTakenOnceWhateverItsStateOrPath) {
    folder.put("a", "A");
    folder.put("b", "B");
    EXPECT_TRUE(queue->add("x", "a"));
    EXPECT_FALSE(queue->add("x", "b")) << "while loading";
    EXPECT_TRUE(queue->add("gone", "missing"));
    ASSERT_TRUE(await(2));
    EXPECT_EQ(sorted(), (std::vector<std::string>{"gone!", "x=A"}));
    EXPECT_FALSE(queue->add("x", "b")) << "once arrived";
    EXPECT_FALSE(queue->add("gone", "a")) << "once given up";
    EventPump::runFor(20);
    EXPECT_EQ(heard->log.size(), 2u);
}

TEST_F(ByteQueues, AFileThatCannotBeReadIsTriedThreeTimes) {
    queue->add("gone", "missing");
    ASSERT_TRUE(await(1));
    EXPECT_EQ(heard->log, std::vector<std::string>{"gone!"});
    // The log holds one failure against three trace lines: each attempt is traced, but the handler
    // hears of the id once.
    EXPECT_EQ(std::ranges::count_if(traced, [](auto& l) { return l.find("cannot read") != std::string::npos; }), 3);
}

TEST_F(ByteQueues, EmptyingStopsWhatLoadsAndFreesEveryId) {
    folder.put("a", "A");
    queue->add("x", "a");
    queue->add("y", "missing");
    // Nothing has been pumped since the adds, so both loads are still under way here.
    queue->clear();
    EXPECT_EQ(queue->loading(), 0u);
    EventPump::runFor(50);
    EXPECT_TRUE(heard->log.empty()) << "a stopped load still answered";
    EXPECT_TRUE(queue->add("x", "a"));
    ASSERT_TRUE(await(1));
    EXPECT_EQ(heard->log, std::vector<std::string>{"x=A"});
}

TEST_F(ByteQueues, TheHandlersMayGoFirst) {
    folder.put("a", "A");
    queue->add("x", "a");
    // From here on heard is null, so the checks below look at the queue and not at the log.
    turn([&] { heard.reset(); });
    EventPump::runFor(50);
    EXPECT_EQ(queue->loading(), 0u) << "the file still counts as arrived";
    EXPECT_FALSE(queue->add("x", "a"));
}
