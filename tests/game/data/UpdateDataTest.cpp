/*
 * Feeds replies to the shared UpdateData poll and checks what it stores itself, what it passes on
 * to RoleData, and which toasts, boxes and server calls follow. An accepted poll is announced as
 * one event holding the reply, while a refused one throws and leaves both records as they were.
 * The fake links hold the server callbacks and box buttons, so a test decides when a reply arrives
 * or a box is confirmed.
 */
#include "PlayerFixture.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ReplyReader.h"

class UpdateDataTest : public PlayerFixture {
protected:
    // The content is the message's running number, so a test can tell which messages were kept:
    // messages(20, 3) holds "20", "21" and "22".
    static Value messages(int from, int count) {
        Value list = Value::list();
        for (int i = from; i < from + count; ++i)
            list.push(Value::object({{"channel", 2}, {"content", std::to_string(i)}, {"name", "甲"}}));
        return list;
    }

    UpdateData& poll = UpdateData::inst();
};

TEST_F(UpdateDataTest, APollStoresWhatItKnowsAndAnnouncesTheWholeReply) {
    // Comes before the listener is added, so the single event counted below belongs to the second
    // poll.
    poll.updateTo(Value::object({{"messages", messages(1, 19)}}));
    auto seen = make<Announcements>();
    poll.on(UpdateChangeEvent::UPDATE_CHANGE, seen.get(), &Announcements::onChange);
    Value reply = Value::object({{"lastMesId", 57},
                                 {"messages", messages(20, 3)},
                                 {"time", 1700000000123.0},
                                 {"prompt", Value::list({1, 0, 0, 1})},
                                 {"gold", 88},
                                 {"vipLevel", 2},
                                 {"totalCharge", 600},
                                 {"silver", 9},
                                 {"zombieCounts", 4},
                                 {"legionStage", 2},
                                 {"noticeNow", ""}});
    poll.updateTo(reply);

    ASSERT_EQ(seen->seen.size(), 1u);
    EXPECT_EQ(seen->seen[0], reply);
    EXPECT_EQ(poll.lastMesId(), 57);
    // The list keeps the newest 20 messages: 19 + 3 = 22, so the oldest two, "1" and "2", are
    // dropped and "3" comes first.
    ASSERT_EQ(poll.messages().size(), 20u);
    EXPECT_EQ(poll.messages().front()->content, "3");
    EXPECT_EQ(poll.messages().back()->content, "22");
    EXPECT_EQ(poll.time(), 1700000000123.0);
    EXPECT_EQ(poll.prompt()[3], 1);
    EXPECT_EQ(poll.legionStage(), 2);
    EXPECT_TRUE(poll.notices().empty()) << "an empty notice is dropped";
    RoleData& role = RoleData::inst();
    EXPECT_EQ(role.gold(), 88);
    EXPECT_EQ(role.vipLevel(), 2);
    EXPECT_EQ(role.totalCharge(), 600);
    EXPECT_EQ(role.silver(), 0) << "silver is no key of the poll";
    // The names differ: the reply's zombieCounts lands in the role's zombieCount.
    EXPECT_EQ(role.zombieCount, 4);

    poll.updateTo(Value::object({{"noticeNow", "<b>开服</b>"}}));
    EXPECT_EQ(poll.notices().back(), "<b>开服</b>");
}

TEST_F(UpdateDataTest, JoiningAGuildIsWelcomedOnlyFromNoGuild) {
    struct Case {
        double from, to;
        bool welcomed;
    };
    // A from of -1 means that no poll comes before the tested one, so the earlier guild is
    // unknown. A first 0 is then no reason for a welcome; going from a known 0 to 12 is.
    for (const Case c : {Case{-1, 0, false}, Case{0, 12, true}, Case{12, 0, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        poll.startEntry(false);
        if (c.from != -1) poll.updateTo(Value::object({{"legionId", c.from}}));
        // Taken after the setup poll, so that a toast raised there is not counted for the tested
        // change. The guild list counter is reset here for the same reason.
        auto before = toasts().size();
        links->guildListsClosed = 0;
        poll.updateTo(Value::object({{"legionId", c.to}}));
        EXPECT_EQ(toasts().size() - before, c.welcomed ? 1u : 0u);
        EXPECT_EQ(links->guildListsClosed, c.welcomed ? 1 : 0);
        EXPECT_EQ(RoleData::inst().legionId, int(c.to));
    }
    EXPECT_EQ(toasts().front(), "恭喜您加入了一个新公会!");
}

TEST_F(UpdateDataTest, EachFriendRequestGetsItsOwnBoxShowingTheNameEscapedAndSendingItRaw) {
    // The flag carries no names. It makes the poll ask for the request list, and the boxes open
    // when that reply comes.
    poll.updateTo(Value::object({{"isFriend", true}}));
    ASSERT_EQ(links->calls.size(), 1u);
    EXPECT_EQ(links->calls[0].command, "FRIEND_REQUEST_LIST");
    links->calls[0].done(Value::object(
        {{"frms", Value::list({Value::object({{"name", "<b>甲</b>"}}), Value::object({{"name", "乙"}})})}}));
    ASSERT_EQ(links->boxes.size(), 2u);
    EXPECT_EQ(links->boxes[0].text, "&lt;b&gt;甲&lt;/b&gt;加你为好友，是否同意？");
    EXPECT_EQ(links->boxes[1].text, "乙加你为好友，是否同意？");

    // Nothing is sent until a box is confirmed. Confirming the first sends its own request and
    // leaves the second box waiting.
    links->boxes[0].ok();
    ASSERT_EQ(links->calls.size(), 2u);
    EXPECT_EQ(links->calls[1].command, "FRIEND_ADD");
    // The command needs the name as the server knows it; the escaped form from the box would name
    // another player.
    EXPECT_EQ(links->calls[1].args["name"], "<b>甲</b>");
    links->calls[1].done(Value::object({{"name", "<b>甲</b>"}}));
    EXPECT_EQ(toasts(), std::vector<std::string>{"成功添加玩家<b>甲</b>为你的好友！"})
        << "the name shows as the player wrote it, not as markup";

    poll.updateTo(Value::object({{"isFriend", false}}));
    EXPECT_EQ(links->calls.size(), 2u);
}

// Every kept value is read into its range and bound before any is stored: a refused poll changes nothing and
// announces nothing.
TEST_F(UpdateDataTest, AGarbledOutOfRangeOrOversizedPollIsRefusedWhole) {
    auto seen = make<Announcements>();
    poll.on(UpdateChangeEvent::UPDATE_CHANGE, seen.get(), &Announcements::onChange);
    // A valid message, placed ahead of the bad one in a list to show that a good start does not
    // get stored.
    Value aMessage = messages(1, 1)[0];
    Value longMessage = aMessage;
    longMessage["content"] = std::string(10000, 'x');
    struct Case {
        const char* what;
        const char* key;
        Value value;
    } cases[] = {
        {"garbled gold", "gold", "lots"},
        {"messages that are a text", "messages", "你好"},
        {"a message that is a number", "messages", Value::list({aMessage, Value(7)})},
        {"negative gold", "gold", -5},
        {"a message id past 32 bits", "lastMesId", 2147483648.0},
        {"a VIP level past 32 bits", "vipLevel", 3e9},
        {"a notice of ten thousand characters", "noticeNow", std::string(10000, 'x')},
        {"a message of ten thousand characters", "messages", Value::list({longMessage})},
        {"a hundred thousand messages", "messages", messages(1, 100000)},
    };
    for (const Case& c : cases) {
        // Valid values travel with the bad one, so a poll that stored as it read would leave a VIP
        // level of 2 or a notice behind and fail the checks after the loop. Where the bad key is
        // one of these two, it replaces the valid value.
        Value reply = Value::object({{"vipLevel", 2}, {"noticeNow", "开服"}});
        reply[c.key] = c.value;
        EXPECT_THROW(poll.updateTo(reply), RefusedReply) << c.what;
    }
    // Checked once after all the cases, since a single value stored or event raised by one of them
    // would still show here.
    EXPECT_EQ(RoleData::inst().vipLevel(), 0);
    EXPECT_TRUE(poll.notices().empty());
    EXPECT_TRUE(poll.messages().empty());
    EXPECT_TRUE(seen->seen.empty());
}
