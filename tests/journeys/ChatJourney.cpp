#include <string>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/inst/MessageSO.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/chat/ChatPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A swordsman of no guild, past the newbie guide.
nlohmann::json hero(const std::string& name = "青衣", int roleId = 700003) {
    return {{"roleData", {{"roleId", roleId}, {"name", name}, {"sex", 1}, {"legionId", 0}, {"guideId", 99}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 20}}}};
}

std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

}  // namespace

// The chat window, opened and shut by the HUD's chat button and its own close button, against the practice world's
// talk: more lines than the window keeps have been said before the hero enters.
class ChatJourney : public Journey {
protected:
    static Ref<ChatPanel> chat() { return UIManager::inst().getCurOpenPanel().as<ChatPanel>(); }
    void openChat() {
        play().tap("chatBtn").until("chatMc").wait(300);
        ASSERT_TRUE(chat());
    }
    static const std::vector<Ref<DisplayObject>>& lines() { return chat()->list()->content(); }
    static std::string lineText(std::size_t i) { return lines().at(i).as<TextField>()->text(); }
    static std::uint32_t colourAt(const TextField& line, int at) {
        return line.textFormat(at, at + 1).color.value_or(0);
    }
    /// Types into the chat's input, which empties as it takes the focus.
    void typeLine(const std::string& text) { play().tap("chatMc/txt").type(text); }
};

TEST_F(ChatJourney, ChatOpensOnTheKeptLinesAndALineSentComesBackByThePollAsTyped) {
    enter(hero());
    untilPolled();
    openChat();
    ASSERT_EQ(lines().size(), UpdateData::MESSAGES_KEPT) << "more were said; the poll keeps the last 20";
    const auto& kept = UpdateData::inst().messages();
    EXPECT_NE(lineText(19).find(kept.back()->content), std::string::npos) << "the newest at the bottom";
    // The newest line ends inside the 450-pixel view.
    const CustomList& list = *chat()->list();
    double bottom = list.holder()->y() + lines().back()->y() + lines().back()->height();
    EXPECT_NEAR(bottom, 450, 1);

    // Labels by channel: the system's carries no name, a world line its sender's in its own colour.
    bool system = false, world = false, markup = false;
    for (std::size_t i = 0; i < lines().size(); ++i) {
        const TextField& line = *lines()[i].as<TextField>();
        const MessageSO& message = *kept[i];
        if (message.channel == 1) {
            system = true;
            EXPECT_EQ(line.text(), "系统  " + message.content);
            EXPECT_EQ(colourAt(line, 0), 0x8DCFF4u);
        } else if (message.channel == 2) {
            world = true;
            EXPECT_EQ(line.text(), "世界  " + message.name + "： " + message.content);
            EXPECT_EQ(colourAt(line, 0), 0xE8641Bu);
            EXPECT_EQ(colourAt(line, 4), 0xFFF99Du) << "the sender's name";
            EXPECT_EQ(colourAt(line, line.length() - 1), 0xFFFFFFu);
        }
        markup =
            markup || message.content.find('<') != std::string::npos || message.name.find('<') != std::string::npos;
    }
    EXPECT_TRUE(system && world && markup) << "the kept lines hold every case";
    shot("chat.png");

    // The world line goes as typed and shows only when a poll brings it back, markup characters and all.
    typeLine("<b>好</b>");
    play().tap("chatMc/sendBtn");
    settle();
    EXPECT_NE(last("CHAT").find(R"("chatChannel":2)"), std::string::npos) << last("CHAT");
    EXPECT_EQ(chat()->input()->text(), "") << "a line sent empties the input";
    std::size_t shown = lines().size();
    play().until([&] { return lines().size() > shown; }, "the poll bringing the line back");
    EXPECT_EQ(lineText(lines().size() - 1), "世界  青衣： <b>好</b>");
    EXPECT_GT(lines().size(), UpdateData::MESSAGES_KEPT) << "the open window appends without a limit";
    shot("chat-sent.png");

    // A guild line from a hero of no guild is refused here and never sent.
    play().tap("chatMc/worldBtn").wait(100);
    EXPECT_TRUE(play().shows("chatMc/downList"));
    EXPECT_TRUE(play().shows("downList/bg1"));
    EXPECT_FALSE(play().shows("downList/bg2"));
    shot("chat-channels.png");
    play().tap("downList/unionTxt").wait(100);
    EXPECT_FALSE(play().shows("chatMc/downList"));
    EXPECT_EQ(play().textOf("worldBtn/txt"), "公会");
    EXPECT_EQ(chat()->channel(), ChatPanel::GUILD);
    std::string heard = last("CHAT");
    typeLine("帮会的人在吗");
    play().tap("chatMc/sendBtn").untilText(ChatPanel::NO_GUILD);
    play().wait(500);
    EXPECT_EQ(last("CHAT"), heard) << "a guild line was sent";
    play().tap("chatMc/worldBtn").tap("downList/systemTxt").wait(100);
    EXPECT_EQ(chat()->channel(), ChatPanel::GUILD) << "the system's channel is not the player's";
    play().tap("downList/worldTxt").wait(100);
    EXPECT_EQ(play().textOf("worldBtn/txt"), "世界");

    // Fifty characters at most, Chinese ones counted once; the focus empties the input again.
    typeLine(repeat("好", 60));
    EXPECT_EQ(chat()->input()->length(), ChatPanel::MOST_CHARACTERS);
    play().tap(320, 300).tap("chatMc/txt");
    EXPECT_EQ(chat()->input()->text(), "") << "refocusing kept what was typed";

    play().tap("chatMc/closeBtn").wait(300);
    EXPECT_FALSE(chat());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(ChatJourney, AnotherAccountOpensTheChatOnNoneOfTheFirstOnesLines) {
    state(hero("白石", 700004).dump(), "second");
    enter(hero());
    untilPolled();
    openChat();
    ASSERT_FALSE(lines().empty());
    play().tap("chatMc/closeBtn").wait(200);

    play().sdkSwitch("second").until("enterBtn").wait(500);
    // The second account's first poll is held back: what the chat shows then can only be what the first one kept.
    next(R"({"command": "WORLD_INFO", "action": "delay", "ms": 3000})");
    play().tap("enterBtn").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    openChat();
    EXPECT_TRUE(lines().empty()) << "the first account's lines are still there";
    play().until([] { return !lines().empty(); }, "the second account's poll");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(ChatJourney, FailedSendsKeepTheLineAndBadPollsAddNothing) {
    enter(hero());
    untilPolled();
    openChat();
    for (const std::string& answer :
         {std::string(R"("action": "refuse", "code": 1953)"), std::string(R"("action": "garble")")}) {
        SCOPED_TRACE(answer);
        next(R"({"command": "CHAT", )" + answer + "}");
        typeLine("再来一次");
        play().tap("chatMc/sendBtn");
        settle();
        if (answer.find("refuse") != std::string::npos) play().untilText("聊天内容不能超过50个字");
        EXPECT_EQ(chat()->input()->text(), "再来一次") << "a failed line stays to be sent again";
    }

    // Polls refused, garbled or carrying a line past every bound add no line. (The world talks on meanwhile, and
    // the garbled line above was said all the same.)
    std::string longLine = repeat("长", 1001);
    for (const std::string& answer :
         {std::string(R"("action": "refuse", "code": 1000)"), std::string(R"("action": "garble")"),
          R"("action": "reply", "data": {"messages": [{"channel": 2, "name": "某人", "content": ")" + longLine +
              R"("}]})",
          std::string(R"("action": "reply", "data": {"messages": [{"channel": "世界", "content": "好"}]})")}) {
        next(R"({"command": "WORLD_INFO", )" + answer + "}");
        play().wait(3500);
    }
    for (std::size_t i = 0; i < lines().size(); ++i) {
        EXPECT_EQ(lineText(i).find("某人"), std::string::npos);
        EXPECT_NE(lineText(i), "好");
    }

    // A line whose answer comes after the window closed (the wait indicator holds the taps) draws nothing on it.
    next(R"({"command": "CHAT", "action": "delay", "ms": 1500})");
    typeLine("晚到的回答");
    play().tap("chatMc/sendBtn").wait(300);
    Ref<ChatPanel> closed = chat();
    UIManager::inst().openPanelInMain<ChatPanel>(true);
    settle();
    EXPECT_EQ(closed->list()->content().size(), 0u) << "the closed window was drawn on";
    play().wait(300);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(ChatJourney, OpeningAndClosingTheChatTwoHundredTimesLeavesNothing) {
    enter(hero());
    untilPolled();
    expectRoundsLeaveNothing([&] {
        play().tap("chatBtn").until("chatMc");
        play().tap("chatMc/closeBtn");
    });
}
