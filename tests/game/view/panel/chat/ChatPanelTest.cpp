#include "../../../DocumentFixture.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/inst/MessageSO.h"
#include "game/view/panel/chat/ChatPanel.h"

namespace {
Ref<MessageSO> message(std::int32_t channel, const std::string& name, const std::string& content) {
    auto m = make<MessageSO>();
    m->channel = channel;
    m->name = name;
    m->content = content;
    return m;
}
}  // namespace

/// The chat's lines by channel, with names and texts that hold markup characters.
class ChatPanelTest : public DocumentFixture {};

TEST_F(ChatPanelTest, ALineShowsItsChannelsLabelTheSenderOfTheWorldAndTheGuildAndTheTextAsTyped) {
    struct Case {
        std::int32_t channel;
        const char* text;
        std::uint32_t first;
    };
    const Case cases[] = {
        {0, "<i>a</i> & b", 0xFFFFFF},  // a plain line: the text alone
        {1, "系统  <i>a</i> & b", 0x8DCFF4},
        {2, "世界  <剑&心>： <i>a</i> & b", 0xE8641B},
        {3, "公会  <剑&心>： <i>a</i> & b", 0x74FF82},
        {7, "<i>a</i> & b", 0xFFFFFF},  // a channel the window does not know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        auto line = ChatPanel::line(*message(c.channel, "<剑&心>", "<i>a</i> & b"));
        EXPECT_EQ(line->text(), c.text);
        EXPECT_EQ(line->textFormat(0, 1).color, c.first);
        EXPECT_EQ(line->textFormat(line->length() - 1, line->length()).color, 0xFFFFFFu);
        EXPECT_EQ(line->textFormat(0, 1).size, 22);
        EXPECT_EQ(line->textFormat(0, 1).italic.value_or(false), false) << "markup was read";
    }
}

// The open window adds each poll's lines below, past the twenty kept, and nothing once it has gone.
TEST_F(ChatPanelTest, TheOpenWindowAppendsEveryPollsLinesAndAClosedOneNone) {
    auto poll = [](int lines) {
        Value messages = Value::list();
        for (int i = 0; i < lines; ++i)
            messages.push(Value::object({{"channel", 2}, {"name", "某人"}, {"content", std::to_string(i)}}));
        UpdateData::inst().updateTo(Value::object({{"messages", messages}}));
    };
    poll(25);
    auto chat = make<ChatPanel>();
    app->addChild(chat);
    ASSERT_EQ(chat->list()->content().size(), 20u);
    poll(3);
    poll(0);
    UpdateData::inst().updateTo(Value::object({{"gold", 5}}));
    EXPECT_EQ(chat->list()->content().size(), 23u);
    app->removeChild(chat.get());
    poll(2);
    EXPECT_TRUE(chat->list()->content().empty());
}
