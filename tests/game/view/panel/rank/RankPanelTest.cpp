/*
 * Opens the leaderboard panel against a loopback gateway and checks both the rows drawn and the
 * commands sent. Each test sets the gateway's reply for a command, opens the panel or taps a tab,
 * and waits until no request is outstanding before it reads anything. The replies live in a map
 * shared with the gateway's callback, so a mutex guards it. What was sent is read back from the
 * envelopes the gateway received.
 */
#include <map>
#include <mutex>

#include "../../../data/PlayerFixture.h"
#include "../../../manager/GatewayFixture.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/rank/RankPanel.h"
#include "platform/events/InputEvents.h"

namespace {

// The entries carry no place of their own, so a row's number has to come from its position. The
// second name holds markup characters to show whether it is escaped, and the last entry has roleId
// 0.
Value levelBoard() {
    return Value::object(
        {{"rankType", 1},
         {"rank", 7},
         {"rankList", Value::list({
                          Value::object({{"name", "宋临"}, {"job", 1001}, {"level", 60}, {"roleId", 901}}),
                          Value::object({{"name", "<b>A&B</b>"}, {"job", 1004}, {"level", 40}, {"roleId", 902}}),
                          Value::object({{"name", "言默"}, {"job", 1003}, {"level", 1}, {"roleId", 0}}),
                      })}});
}

// This board uses other keys than the level board (enterpriseRank, roleName, enterprise) and has
// neither a rankType nor a roleId.
Value powerBoard() {
    return Value::object(
        {{"rank", 12},
         {"enterpriseRank",
          Value::list({Value::object({{"roleName", "卫青禾"}, {"level", 58}, {"enterprise", 59081}})})}});
}

}  // namespace

/// The leaderboards on a world map whose commands go to a loopback gateway that answers each as the test says, with
/// the power asked of links the test answers.
class RankPanelTest : public GatewayFixture {
protected:
    // The links, the level and both boards are in place before main joins the display, so nothing
    // sent from then on can miss them. A command without a reply of its own gets an empty success,
    // which keeps unrelated requests from hanging or failing.
    RankPanelTest() {
        RoleLinks::install(links);
        HeroDataNew::inst().setLevel(33);
        gateway.answer([this](const TestGateway::Received& r) {
            std::lock_guard lock(mutex);
            auto found = replies.find(r.envelope["command"].text());
            return found == replies.end() ? TestGateway::ok(Value::object()) : found->second;
        });
        reply("RANK", TestGateway::ok(levelBoard()));
        reply("ENTERPRISE_RANK", TestGateway::ok(powerBoard()));
        turn([&] { app->addChild(main); });
    }

    // Replaces the reply for the command until it is set again; unlike a one-time script, it
    // serves every later request too.
    void reply(const std::string& command, TestGateway::Reply answer) {
        std::lock_guard lock(mutex);
        replies[command] = std::move(answer);
    }
    // Calls the links received while the panel was opening are dropped, so the record starts empty
    // for the test. The result is empty if the open panel is not a RankPanel.
    Ref<RankPanel> open() {
        turn([] { UIManager::inst().openPanelInMain<RankPanel>(); });
        settle();
        links->calls.clear();
        return UIManager::inst().getCurOpenPanel().as<RankPanel>();
    }
    // Pumps until CheckServerManager counts no request as waiting, so the replies have been
    // handled by the time a test looks at the rows.
    void settle() {
        pumpUntil([] { return CheckServerManager::inst().waiting() == 0; });
    }
    // Dispatches the click straight to the target, without any hit test, then waits for whatever
    // it asked of the gateway.
    void tap(const Ref<DisplayObject>& target) {
        turn([&] { target->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
        settle();
    }
    static Ref<Clip> skin(const Ref<RankPanel>& panel) { return panel->childAt(0).as<Clip>(); }
    static Ref<TextField> cell(const Ref<RankPanel>& panel, std::size_t row, const char* part) {
        return panel->list()->content().at(row).as<Clip>()->part<TextField>(part);
    }
    // Gathers the data of every envelope received for the command since the fixture started, so
    // counts include the request made by open().
    std::vector<Value> sent(const std::string& command) {
        std::vector<Value> found;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].text() == command) found.push_back(r.envelope["data"]);
        return found;
    }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();
    std::mutex mutex;
    std::map<std::string, TestGateway::Reply> replies;
};

TEST_F(RankPanelTest, TheLevelBoardNamesTheJobsEscapesTheNamesAndANameOpensItsPlayer) {
    auto panel = open();
    ASSERT_EQ(panel->list()->content().size(), 3u);
    // The third row shows 3 from its index 2 plus one; its entry has no such field.
    EXPECT_EQ(cell(panel, 2, "txt1")->text(), "3") << "the place, whatever the entry holds";
    EXPECT_EQ(cell(panel, 0, "txt3")->text(), "战士");
    EXPECT_EQ(cell(panel, 1, "txt3")->text(), "通用");
    EXPECT_EQ(cell(panel, 0, "txt4")->text(), "lv 60");
    EXPECT_EQ(cell(panel, 1, "txt2")->text(), "<b>A&B</b>") << "a name is joined into the markup escaped";
    EXPECT_EQ(cell(panel, 1, "txt2")->textFormat().color, 0x1bffffu) << "the colour's low six digits";
    EXPECT_EQ(skin(panel)->part<Clip>("myInfo")->part<TextField>("txt1")->text(), "7");
    // The level is the hero's own 33 set by the fixture, not a value of the reply.
    EXPECT_EQ(skin(panel)->part<Clip>("myInfo")->part<TextField>("txt2")->text(), "33");
    EXPECT_FALSE(skin(panel)->part<Clip>("tabBtn2")->visible()) << "no guild";

    tap(cell(panel, 1, "txt2"));
    ASSERT_EQ(sent("OTHER_ROLE_DATA").size(), 1u);
    // 902 is the roleId of the second entry, so the tap is tied to its row's player.
    EXPECT_EQ(sent("OTHER_ROLE_DATA")[0]["roleId"], Value(902));
}

TEST_F(RankPanelTest, OnlyAnotherBoardsTabAsksAndItsRowsCarryNoNameTap) {
    auto panel = open();
    tap(skin(panel)->part<Clip>("tabBtn1"));
    // The one request is the one open() made; tapping the tab already shown adds none.
    EXPECT_EQ(sent("RANK").size(), 1u) << "the board shown is not asked again";

    tap(skin(panel)->part<Clip>("tabBtn3"));
    EXPECT_EQ(panel->board(), RankPanel::POWER);
    ASSERT_EQ(panel->list()->content().size(), 1u);
    EXPECT_EQ(cell(panel, 0, "txt2")->text(), "卫青禾");
    EXPECT_EQ(cell(panel, 0, "txt3")->text(), "lv 58");
    EXPECT_EQ(cell(panel, 0, "txt4")->text(), "59081");
    EXPECT_EQ(skin(panel)->part<Clip>("myInfo")->part<TextField>("txt1")->text(), "12");
    tap(cell(panel, 0, "txt2"));
    // Entries of the power board hold no roleId, so a tap on a name has no player to ask for.
    EXPECT_TRUE(sent("OTHER_ROLE_DATA").empty());

    tap(skin(panel)->part<Clip>("tabBtn1"));
    // Coming back to the first tab asks again instead of reusing the earlier rows, and the request
    // names its board by rankType 1.
    ASSERT_EQ(sent("RANK").size(), 2u);
    EXPECT_EQ(sent("RANK")[1]["rankType"], Value(1));
    EXPECT_EQ(panel->list()->content().size(), 3u);
}

TEST_F(RankPanelTest, InAGuildTheGuildBoardShowsTheGuildsPlaceAndScore) {
    RoleData::inst().legionId = 5;
    // One guild reply serves both requests of this test. For the level board asked on opening its
    // rankType 2 does not match and nothing is drawn; after the tap on tabBtn2 the same reply
    // fits.
    reply("RANK",
          TestGateway::ok(Value::object(
              {{"rankType", 2},
               {"rank", 4},
               {"score", 700},
               {"rankList", Value::list({Value::object({{"name", "天下会"}, {"level", 10}, {"score", 98000}})})}})));
    auto panel = open();
    EXPECT_TRUE(panel->list()->content().empty()) << "a guild board is no answer to the level board";
    tap(skin(panel)->part<Clip>("tabBtn2"));
    EXPECT_EQ(sent("RANK").back()["rankType"], Value(2));
    EXPECT_TRUE(skin(panel)->part<Clip>("unionInfo")->visible());
    EXPECT_FALSE(skin(panel)->part<Clip>("myInfo")->visible());
    ASSERT_EQ(panel->list()->content().size(), 1u);
    EXPECT_EQ(cell(panel, 0, "txt3")->text(), "lv 10");
    EXPECT_EQ(cell(panel, 0, "txt4")->text(), "98000");
    EXPECT_EQ(skin(panel)->part<Clip>("unionInfo")->part<TextField>("txt1")->text(), "4");
    EXPECT_EQ(skin(panel)->part<Clip>("unionInfo")->part<TextField>("txt2")->text(), "700");
    RoleData::inst().legionId = 0;
}

// A board that cannot be read, or is refused, leaves the rows as they were; the blocks follow the tab at once.
TEST_F(RankPanelTest, AGarbledRefusedOrOversizedBoardLeavesTheRows) {
    // Opened while the good level board is still the reply, which gives the three rows that every
    // case below must leave standing.
    auto panel = open();
    Value many = repeated(1001, Value::object({{"name", "x"}, {"level", 1}}));
    struct Case {
        const char* what;
        TestGateway::Reply answer;
    } cases[] = {
        {"a garbled list",
         TestGateway::ok(Value::object({{"rankType", 1}, {"rankList", "many"}, {"enterpriseRank", 3}}))},
        {"a name of ten thousand characters",
         TestGateway::ok(Value::object(
             {{"rankType", 1},
              {"rankList", Value::list({Value::object({{"name", std::string(10000, 'x')}})})},
              {"enterpriseRank", Value::list({Value::object({{"roleName", std::string(10000, 'x')}})})}}))},
        {"a refusal", TestGateway::refused(1003)},
        {"a thousand and one entries",
         TestGateway::ok(Value::object({{"rankType", 1}, {"rankList", many}, {"enterpriseRank", many}}))},
    };
    for (const Case& c : cases) {
        // The same answer goes to both commands, which is why the cases carry rankList and
        // enterpriseRank together. Each case thus fails on the power tab first and then on the
        // level tab.
        reply("RANK", c.answer);
        reply("ENTERPRISE_RANK", c.answer);
        tap(skin(panel)->part<Clip>("tabBtn3"));
        EXPECT_EQ(panel->board(), RankPanel::POWER) << c.what;
        tap(skin(panel)->part<Clip>("tabBtn1"));
        // Neither of the two taps brought a board that could be drawn, so these are still the
        // three rows from opening.
        ASSERT_EQ(panel->list()->content().size(), 3u) << c.what;
        EXPECT_EQ(cell(panel, 0, "txt2")->text(), "宋临") << c.what;
    }
    links->calls.clear();
}
