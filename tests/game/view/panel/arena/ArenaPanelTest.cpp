/*
 * Runs the arena panel with its three tabs: challenges, top list and rewards. The gateway looks
 * each command up in replies and gives an empty success for a command without an entry, so a test
 * sets its replies first, then opens and taps, and reads the rows and the gateway's log. tap and
 * open wait until no request is outstanding before they return. A mutex guards replies, which the
 * gateway's handler reads while the test may be changing it.
 */
#include <map>
#include <mutex>

#include "../../../data/PlayerFixture.h"
#include "../../../manager/GatewayFixture.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/arena/ArenaCell.h"
#include "game/view/panel/arena/ArenaPanel.h"
#include "platform/codec/Json.h"
#include "platform/events/InputEvents.h"

namespace {

// The rank also makes the name and the role id, so a later request shows whom it is about: rank 3
// is role 900003. A title of "0" means none, and the row then shows the power.
Value entry(int rank, const char* title = "0", int job = 1002) {
    return Value::object({{"level", 30},
                          {"roleName", "甲" + std::to_string(rank)},
                          {"informationName", title},
                          {"rank", rank},
                          {"job", job},
                          {"sex", 2},
                          {"roleId", 900000 + rank},
                          {"enterprise", 1234}});
}

// counts is the number of challenges left. With 0 the panel has to sell one before it can fight.
Value listOf(std::vector<Value> entries, int counts = 3) {
    return Value::object(
        {{"rankList", Value(Value::List(std::move(entries)))}, {"rankCounts", counts}, {"rankNum", 20}});
}

}  // namespace

/// The arena on a world map whose commands go to a loopback gateway that answers each as the test says, with the
/// power asked of links the test answers.
class ArenaPanelTest : public GatewayFixture {
protected:
    ArenaPanelTest() {
        RoleLinks::install(links);
        // The rows are out of order on purpose, since the table must come out by rank. Between
        // them they give silver only, gold only, nothing, and both.
        tables({{"cfg_arena_award", Json::parse(R"([
                   {"recordId": 3, "rank": 3, "rewardSilver": 0, "rewardGold": 0},
                   {"recordId": 1, "rank": 1, "rewardSilver": 5000, "rewardGold": 0},
                   {"recordId": 2, "rank": 2, "rewardSilver": 0, "rewardGold": 80},
                   {"recordId": 4, "rank": 4, "rewardSilver": 900, "rewardGold": 10}
                 ])")
                                        .value}});
        // The answer is copied out while the lock is held, so a reply changed at the same moment
        // cannot be read half written.
        gateway.answer([this](const TestGateway::Received& r) {
            std::lock_guard lock(mutex);
            auto found = replies.find(r.envelope["command"].text());
            return found == replies.end() ? TestGateway::ok(Value::object()) : found->second;
        });
        // The ranks come as 7, 3, 12 so that showing them by rank takes a real sort. This must be
        // set before a panel opens, since opening asks for the list.
        reply("ARENA_ROLE_INFO", TestGateway::ok(listOf({entry(7), entry(3, "守擂者"), entry(12)})));
        turn([&] { app->addChild(main); });
    }

    // The answer stays for all later requests of the command until it is replaced; it is not used
    // up by the first.
    void reply(const std::string& command, TestGateway::Reply answer) {
        std::lock_guard lock(mutex);
        replies[command] = std::move(answer);
    }
    // The rows exist only once the list's reply has been handled, hence the wait. The result is
    // null if the open panel is not an arena.
    Ref<ArenaPanel> open() {
        turn([] { ArenaPanel::open(); });
        settle();
        return UIManager::inst().getCurOpenPanel().as<ArenaPanel>();
    }
    void settle() {
        pumpUntil([] { return CheckServerManager::inst().waiting() == 0; });
    }
    // Because it waits for every outstanding request, this cannot be used for a tap whose reply is
    // being held back.
    void tap(const Ref<DisplayObject>& target) {
        turn([&] { target->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
        settle();
    }
    static Ref<Clip> skin(const Ref<ArenaPanel>& panel) { return panel->childAt(0).as<Clip>(); }
    // A row is either an ArenaCell with a skin of its own or a bare clip, depending on the tab.
    // Both come back as the clip that holds the parts.
    static Ref<Clip> row(const Ref<ArenaPanel>& panel, std::size_t i) {
        auto item = panel->list()->content().at(i);
        if (auto cell = item.as<ArenaCell>()) return cell->skin();
        return item.as<Clip>();
    }
    static std::string text(const Ref<Clip>& clip, const char* part) { return clip->part<TextField>(part)->text(); }
    // Counts over the whole test, so figures carry on across closing and reopening the panel.
    std::size_t count(const std::string& command) {
        std::size_t found = 0;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].text() == command) ++found;
        return found;
    }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();
    std::mutex mutex;
    std::map<std::string, TestGateway::Reply> replies;
};

TEST_F(ArenaPanelTest, TheChallengesShowByRankWithTheTitleInPlaceOfThePowerAndTheSelectedTabAsksAgain) {
    auto panel = open();
    ASSERT_EQ(panel->list()->content().size(), 3u);
    // The order is by number: as text, 12 would come before 3.
    const char* ranks[] = {"排名：3", "排名：7", "排名：12"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(text(row(panel, i), "arenaRank"), ranks[i]);
    EXPECT_EQ(text(row(panel, 0), "lev"), "守擂者");
    EXPECT_EQ(text(row(panel, 1), "lev"), "战斗力： 1234");
    EXPECT_EQ(text(row(panel, 1), "arenaName"), "甲7    Lv.30");
    // The file name is the job followed by the sex, 1002 and 2 giving 10022.
    EXPECT_EQ(row(panel, 0)->part<Clip>("headGrid")->childAt(1).as<IconLoader>()->url(), "assets/head/small/10022.png");
    EXPECT_EQ(row(panel, 1)->part<Clip>("bg")->currentFrame(), 2);
    EXPECT_EQ(panel->challengesLeft(), 3);

    ASSERT_EQ(links->calls.size(), 1u);
    turn([&] { links->calls[0].done(Value::object({{"enterprise", 4103}})); });
    EXPECT_EQ(text(skin(panel), "warPower"), "战力   4103");
    links->calls.clear();

    tap(skin(panel)->part<Clip>("tapBtn_1"));
    // One request came from opening the panel and one from tapping the tab that was already
    // selected.
    EXPECT_EQ(count("ARENA_ROLE_INFO"), 2u);
}

TEST_F(ArenaPanelTest, AChallengeClosesTheArenaForItsBattleAndWithNoneLeftIsBoughtFirst) {
    auto panel = open();
    tap(row(panel, 0)->part<Clip>("arenaBtn"));
    auto battle = gateway.received().back().envelope;
    EXPECT_EQ(battle["command"].text(), "BATTLE");
    EXPECT_EQ(battle["data"]["type"], Value(9));
    EXPECT_EQ(battle["data"]["battleType"], Value(2));
    // idx is the role id of the row tapped: the first row is rank 3, so 900000 + 3.
    EXPECT_EQ(battle["data"]["idx"], Value(900003)) << "a number";
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());

    // With no challenges left, the same button must now lead to the purchase question and not to a
    // battle.
    reply("ARENA_ROLE_INFO", TestGateway::ok(listOf({entry(5)}, 0)));
    panel = open();
    reply("RANK_BUY_COUNTS", TestGateway::ok(Value::object({{"gold", "lots"}})));
    tap(row(panel, 0)->part<Clip>("arenaBtn"));
    ASSERT_EQ(Alert::openCount(), 1);
    // Nothing is bought until the player agrees: the request goes out after the tap on the alert's
    // button.
    EXPECT_EQ(count("RANK_BUY_COUNTS"), 0u);
    tap(Alert::okBtn());
    EXPECT_EQ(count("RANK_BUY_COUNTS"), 1u);
    // The one battle counted is the first challenge of this test.
    EXPECT_EQ(count("BATTLE"), 1u) << "a garbled purchase fights nothing";
    EXPECT_EQ(panel, UIManager::inst().getCurOpenPanel());

    // The reply's gold is the new balance and not a change to it: 25 becomes 15, not 40.
    turn([] { RoleData::inst().setGold(25); });
    reply("RANK_BUY_COUNTS", TestGateway::ok(Value::object({{"gold", 15}})));
    tap(row(panel, 0)->part<Clip>("arenaBtn"));
    tap(Alert::okBtn());
    EXPECT_EQ(RoleData::inst().gold(), 15);
    EXPECT_EQ(count("BATTLE"), 2u);
    // The panel stayed open through the failed purchase, so its row still stands for rank 5, role
    // 900005.
    EXPECT_EQ(gateway.received().back().envelope["data"]["idx"], Value(900005));
    links->calls.clear();
}

// The top list: each player once, by rank, a medal for the first three and the number at size 30 after them.
TEST_F(ArenaPanelTest, TheTopListGivesTheFirstThreeTheirMedalsAndTheRestTheirNumber) {
    // Rank 2 comes twice with the same role id, so five entries make four rows.
    reply("ARENA_ROLE_INFO_FIVE", TestGateway::ok(listOf({entry(4), entry(2), entry(1), entry(2), entry(3)})));
    auto panel = open();
    tap(skin(panel)->part<Clip>("tapBtn_2"));
    EXPECT_FALSE(skin(panel)->part<Clip>("freshBtn")->visible());
    ASSERT_EQ(panel->list()->content().size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The medal is added on top of the row's own parts, so it is the last child.
        auto medal = row(panel, i)->childAt(row(panel, i)->numChildren() - 1).as<IconLoader>();
        ASSERT_TRUE(medal) << i;
        EXPECT_EQ(medal->url(), "assets/rankOne_three/" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(medal->x(), 30);
    }
    auto fourth = row(panel, 3);
    auto place = fourth->childAt(fourth->numChildren() - 1).as<TextField>();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->text(), "4");
    EXPECT_EQ(place->textFormat().size, 30);
    EXPECT_EQ(place->textFormat().color, 0xefcb64u);
    EXPECT_EQ(text(fourth, "level"), "Lv.30");
    EXPECT_EQ(text(fourth, "enterprise"), "战斗力: 1234");
    links->calls.clear();
}

// Gold fills the first cell; silver the next free one; a reward of nothing leaves its cells empty.
TEST_F(ArenaPanelTest, TheRewardTableFillsItsCellsByWhatEachPlaceGives) {
    auto panel = open();
    tap(skin(panel)->part<Clip>("tapBtn_3"));
    ASSERT_EQ(panel->list()->content().size(), 4u);
    // Read against the award table: place 1 gives no gold, so its silver moves up into the first
    // cell, while place 4 gives both, with gold 10 first and silver 900 second. The picture of the
    // place sits at 5 for the first three and at 17 for the fourth.
    struct Case {
        std::size_t row;
        const char* place;
        double y;
        const char* icon1;
        const char* num1;
        const char* icon2;
        const char* num2;
    } cases[] = {
        {0, "1", 5, "assets/icon/item/3001.png", "5000", "", ""},
        {1, "2", 5, "assets/icon/item/1001.png", "80", "", ""},
        {2, "3", 5, "", "", "", ""},
        {3, "4", 17, "assets/icon/item/1001.png", "10", "assets/icon/item/3001.png", "900"},
    };
    // An empty cell has no child in sp, and an empty string stands for that in the table above.
    auto icon = [](const Ref<Clip>& grid) {
        auto sp = grid->part<Container>("sp");
        return sp->numChildren() ? sp->childAt(0).as<IconLoader>()->url() : std::string();
    };
    for (const Case& c : cases) {
        auto r = row(panel, c.row);
        auto placePicture = r->childAt(r->numChildren() - 1).as<IconLoader>();
        EXPECT_EQ(placePicture->url(), std::string("assets/arenaAwardList/") + c.place + ".png");
        EXPECT_EQ(placePicture->y(), c.y) << c.place;
        EXPECT_EQ(icon(r->part<Clip>("grid1")), c.icon1) << c.place;
        EXPECT_EQ(text(r->part<Clip>("grid1"), "num"), c.num1) << c.place;
        EXPECT_EQ(icon(r->part<Clip>("grid2")), c.icon2) << c.place;
        EXPECT_EQ(text(r->part<Clip>("grid2"), "num"), c.num2) << c.place;
    }
    links->calls.clear();
}

// A list that cannot be read, or is refused, leaves the rows and the counts as they were, whichever tab asked.
TEST_F(ArenaPanelTest, AGarbledRefusedOrOversizedListLeavesTheRows) {
    auto panel = open();
    // All the entries are the same player, so merging them would leave a single row. The refusal
    // has to rest on the length of the list as it came.
    std::vector<Value> many(1001, entry(9));
    struct Case {
        const char* what;
        TestGateway::Reply answer;
    } cases[] = {
        {"a garbled list", TestGateway::ok(Value::object({{"rankList", "many"}, {"rankCounts", 1}}))},
        {"a job past its range", TestGateway::ok(listOf({entry(1, "0", 100000)}, 1))},
        {"a refusal", TestGateway::refused(1252)},
        {"a thousand and one entries", TestGateway::ok(listOf(many, 1))},
    };
    // The unreadable lists carry a count of 1, so challengesLeft staying at 3 shows that the count
    // was not taken from a list whose rows were refused.
    for (const Case& c : cases) {
        reply("ARENA_ROLE_INFO", c.answer);
        reply("ARENA_ROLE_INFO_FIVE", c.answer);
        tap(skin(panel)->part<Clip>("tapBtn_2"));
        // The top list's request failed, so the challenge rows are still there although the other
        // tab was tapped.
        EXPECT_EQ(text(row(panel, 0), "arenaRank"), "排名：3") << c.what;
        tap(skin(panel)->part<Clip>("tapBtn_1"));
        EXPECT_EQ(panel->list()->content().size(), 3u) << c.what;
        EXPECT_EQ(text(row(panel, 0), "arenaRank"), "排名：3") << c.what;
        EXPECT_EQ(panel->challengesLeft(), 3) << c.what;
    }
    links->calls.clear();
}

// The purchase's reply may come after the player has left the arena: the yuanbao are stored, and no battle starts.
TEST_F(ArenaPanelTest, ABoughtChallengeAnsweredAfterTheArenaClosedStoresTheYuanbaoAndFightsNothing) {
    reply("ARENA_ROLE_INFO", TestGateway::ok(listOf({entry(5)}, 0)));
    auto panel = open();
    // Held back until the test opens "bought", so that the arena can be closed between the
    // purchase and its answer.
    reply("RANK_BUY_COUNTS", TestGateway::heldUntil("bought", TestGateway::ok(Value::object({{"gold", 15}}))));
    tap(row(panel, 0)->part<Clip>("arenaBtn"));
    // Dispatched directly, because tap would wait for the reply that is being held.
    turn([] { Alert::okBtn()->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    pumpUntil([&] { return count("RANK_BUY_COUNTS") == 1; });
    // Passing true closes the open arena. It has to come after the request has reached the gateway
    // and before the reply is let go.
    turn([] { UIManager::inst().openPanelInMain<ArenaPanel>(true); });
    gateway.open("bought");
    settle();
    EXPECT_EQ(RoleData::inst().gold(), 15);
    EXPECT_EQ(count("BATTLE"), 0u);
    links->calls.clear();
}
