/*
 * Checks that work given to EventPump::later waits for a turn of its own, and that work still
 * waiting when its Runtime ends is destroyed without running.
 */
#include "RuntimeTest.h"
#include "platform/net/EventPump.h"

namespace {
class Token : public Object {};
}  // namespace

class Pump : public RuntimeTest {};

TEST_F(Pump, WorkPostedForLaterRunsAsATurnOfItsOwnAfterTheCurrentOne) {
    std::vector<std::string> order;
    turn([&] {
        EventPump::later([&] { order.push_back("later"); });
        order.push_back("now");
    });
    EXPECT_EQ(order, std::vector<std::string>{"now"});
    EXPECT_TRUE(EventPump::runUntil([&] { return order.size() == 2; }, 1000));
    EXPECT_EQ(order.back(), "later");
    EXPECT_FALSE(EventPump::runUntil([] { return false; }, 10)) << "a pump that never ends";
}

TEST(PumpTearDown, WorkStillWaitingGoesWithTheRuntimeAndNeverRunsInTheNextOne) {
    std::int64_t before = Object::liveCount();
    bool ran = false;
    {
        Runtime first;
        // The closure alone owns the Token, so the live count returns to its earlier value only
        // once the closure itself is destroyed.
        EventPump::later([token = make<Token>(), &ran] { ran = true; });
    }
    EXPECT_EQ(Object::liveCount(), before) << "what the waiting work held outlived its runtime";
    Runtime second;
    EventPump::runFor(10);
    EXPECT_FALSE(ran);
}
