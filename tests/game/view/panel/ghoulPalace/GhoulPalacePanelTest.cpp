/*
 * Plays the ghoul palace through its buttons and checks the screen, the commands sent and what the
 * player ends up holding. A move asks for an event; a monster event leads on to a battle request,
 * the other kinds to a reward request. Tests set those answers with reply() and meet(), then call
 * move(), which taps a door and waits for the replies. Hero, role and item data are singletons, so
 * the fixture sets their starting values before each test.
 */
#include <map>
#include <mutex>

#include "../ectype/EctypeFixture.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/events/CustomEvent.h"
#include "game/manager/FightingManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/ghoulPalace/GhoulPalacePanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {
// The unit id doubles as the position, so two actors with one id also clash in place. A job of 0
// makes the unit type 2, any other job type 1.
Value actor(int uId, int side, int rId, int job) {
    return Value{{"n", uId == 1 ? "青衣" : "鬼"},
                 {"hp", 100},
                 {"side", side},
                 {"pos", uId},
                 {"rId", rId},
                 {"uId", uId},
                 {"ut", job ? 1 : 2},
                 {"j", job},
                 {"sex", 1},
                 {"level", 10},
                 {"spd", 1.0},
                 {"power", 0}};
}
// A ghoul battle, computed and won, of the hero against these units.
Value battle(Value units) {
    // Type, battle type and index match what the screen sends in its BATTLE request, as the first
    // test asserts.
    return Value{{"battleType", 1},
                 {"type", 6},
                 {"idx", 0},
                 {"reply", Value{{"brl", Value::list()}, {"brd", Value{{"ws", 1}}}, {"bpd", Value{{"bhl", units}}}}}};
}
Value reward(Value items, Value pieces = Value::list(), Value cards = Value::list()) {
    return Value{{"itemRewardList", items}, {"equipRewardList", pieces}, {"cardRewardList", cards}};
}
}  // namespace

/// The ghoul palace on the world map's layer, over a loopback gateway that answers each command as the test says.
class GhoulPalacePanelTest : public EctypeFixture {
protected:
    GhoulPalacePanelTest() {
        tables({{"cfg_monster", rows(R"([
                   {"cfgMonsterId": 5001, "name": "山魈", "face": 5001, "type": 1},
                   {"cfgMonsterId": 5004, "name": "蛇妖", "face": 5004, "type": 2}
                 ])")},
                {"cfg_item", rows(R"([
                   {"cfgItemId": 10001, "name": "回春丹", "icon": 10001, "quality": 1, "type": 8},
                   {"cfgItemId": 10002, "name": "<b>符</b>", "icon": 10002, "quality": 3, "type": 7}
                 ])")},
                {"cfg_equipment", rows(R"([{"cfgEquipmentId": 3101, "name": "铁剑", "type": 1, "icon": 3101}])")},
                {"cfg_card", rows(R"([{"cfgCardId": 4001, "name": "白虎卡", "icon": 4001}])")}});
        RoleData::inst().zombieCount = 0;
        RoleData::inst().skillPoint = 5;
        HeroDataNew::inst().setLevel(8);
        HeroDataNew::inst().setExperience(100);
        // Two of item 10002 are held from the start under id 61. A reward that reports an amount
        // of 5 for that id must therefore be told as a gain of 3.
        auto held = make<ItemData>();
        held->itemId = 61;
        held->cfgItemId = 10002;
        held->amount = 2;
        ItemCenter::inst().appendItemData(held);
    }

    // Answers set by the test win; other commands fall through to the base fixture. The lock is
    // shared with reply(), which may change the map between requests.
    TestGateway::Reply answerOf(const TestGateway::Received& r) override {
        std::lock_guard lock(mutex_);
        auto found = replies_.find(r.envelope["command"].text());
        if (found != replies_.end()) return found->second;
        return EctypeFixture::answerOf(r);
    }
    void reply(const std::string& command, TestGateway::Reply answer) {
        std::lock_guard lock(mutex_);
        replies_[command] = std::move(answer);
    }
    /// A move that meets this kind of event, the moves used coming to `used`.
    void meet(int type, int used) { reply("ZOMBIE_EVENT", TestGateway::ok({{"zombieCount", used}, {"type", type}})); }

    Ref<GhoulPalacePanel> open() {
        turn([] { GhoulPalacePanel::open(); });
        // The palace is kept as the special panel, not as the current open panel, so it has to be
        // looked up here.
        auto palace = UIManager::inst().specialPanel.as<GhoulPalacePanel>();
        EXPECT_TRUE(palace);
        return palace;
    }
    // Child 0 is the background picture, so the skin is child 1.
    static Ref<Clip> skin(const Ref<GhoulPalacePanel>& palace) { return palace->childAt(1).as<Clip>(); }
    static Ref<Clip> button(const Ref<GhoulPalacePanel>& palace, const char* list, const char* name) {
        return skin(palace)->part<Clip>(list)->part<Clip>(name);
    }
    static std::string movesLeft(const Ref<GhoulPalacePanel>& palace) {
        return skin(palace)->part<TextField>("leftTime")->text();
    }
    // Settling covers the whole chain, the event and the battle or reward request that follows it,
    // so callers can assert on the outcome at once.
    void move(const Ref<GhoulPalacePanel>& palace, const char* door = "btn2") {
        tap(button(palace, "btnList_1", door));
        settle();
    }

    std::mutex mutex_;
    std::map<std::string, TestGateway::Reply> replies_;
};

TEST_F(GhoulPalacePanelTest, AMonsterIsFoughtAtOnceAndWatchedOrEscapedFrom) {
    // Five moves are allowed, so 3 used leave 2. The two moves below bring the count to 5 and use
    // them up.
    RoleData::inst().zombieCount = 3;
    auto palace = open();
    EXPECT_EQ(palace->parent(), main->midUI().get());
    EXPECT_EQ(movesLeft(palace), "剩余次数：2");
    EXPECT_EQ(palace->scene(), GhoulPalacePanel::MOVING);
    EXPECT_FALSE(skin(palace)->part<Clip>("btnList_2")->visible());
    EXPECT_TRUE(gateway.received().empty()) << "nothing is asked before a move";

    meet(GhoulPalacePanel::MONSTER, 4);
    // The hero comes first and must be passed over; 5004 precedes 5001 among the rest, so its
    // picture is the one expected.
    reply("BATTLE",
          TestGateway::ok(battle(Value::list({actor(1, 1, 7, 1001), actor(4, 2, 5004, 0), actor(5, 2, 5001, 0)}))));
    move(palace);
    EXPECT_EQ(RoleData::inst().zombieCount, 4);
    EXPECT_EQ(movesLeft(palace), "剩余次数：1");
    // The battle is requested as soon as the monster is met, before the player chooses to fight or
    // escape.
    ASSERT_EQ(sent("BATTLE").size(), 1u);
    EXPECT_EQ(sent("BATTLE")[0]["type"], Value(6));
    EXPECT_EQ(sent("BATTLE")[0]["battleType"], Value(1));
    EXPECT_EQ(sent("BATTLE")[0]["idx"], Value(0));
    EXPECT_TRUE(sent("ZOMBIE_REWARD").empty());
    EXPECT_EQ(palace->scene(), GhoulPalacePanel::ENCOUNTER);
    EXPECT_FALSE(skin(palace)->part<Clip>("btnList_1")->visible());
    EXPECT_EQ(palace->monster()->url(), "assets/monster/5004.png") << "the first unit that is no figure";
    look("ghoul-encounter");

    // Escaping plays nothing; the next move asks afresh.
    tap(button(palace, "btnList_2", "escapeBtn"));
    EXPECT_EQ(palace->scene(), GhoulPalacePanel::MOVING);
    EXPECT_EQ(palace->monster()->url(), "");
    // Escaping must drop the kept battle as well as the picture, or a later fight could play the
    // wrong one.
    EXPECT_TRUE(palace->pendingBattle().isNone());
    EXPECT_FALSE(FightingManager::inst().panel());
    // This is the fifth and last move. The count of two events below shows that the escaped
    // encounter was not reused.
    meet(GhoulPalacePanel::MONSTER, 5);
    move(palace, "btn3");
    EXPECT_EQ(sent("ZOMBIE_EVENT").size(), 2u);

    // Fighting hands the battle kept to the map, which plays it.
    tap(button(palace, "btnList_2", "fightBtn"));
    EXPECT_TRUE(FightingManager::inst().panel());
    EXPECT_EQ(palace->scene(), GhoulPalacePanel::MOVING);
    EXPECT_EQ(sent("BATTLE").size(), 2u) << "the battle is not asked again";

    // Out of moves: the toast, and nothing sent.
    std::size_t before = gateway.received().size();
    // With 5 of 5 used the check is made before anything is sent, so the total of received
    // commands must not change.
    move(palace, "btn1");
    EXPECT_EQ(gateway.received().size(), before);
    EXPECT_EQ(toasts().back(), "移动次数已用完，待重置后再挑战！");

    tap(skin(palace)->part<Clip>("backBtn"));
    EXPECT_FALSE(palace->parent());
    EXPECT_FALSE(UIManager::inst().specialPanel);
}

TEST_F(GhoulPalacePanelTest, EachRewardIsToldAndStoredAsItsKindSays) {
    struct Case {
        const char* name;
        Value answer;
        std::string toast;
        std::int32_t level, experience, skillPoint;
    };
    // Answers carry new totals, not gains. Skill points go from 5 to 7, told as 2; item 61 goes
    // from 2 to 5, told as 3. Experience is the exception: its gain comes separately in rewardExp,
    // since a level-up can leave a lower total, as with 100 becoming 20. The item name with markup
    // must appear in the toast as plain characters.
    const Case cases[] = {
        {"items, equipment and a card",
         Value{{"type", 2},
               {"reward", reward(Value::list({Value{{"cfgId", 10002}, {"id", 61}, {"amount", 5}},
                                              Value{{"cfgId", 10001}, {"id", 62}, {"amount", 1}}}),
                                 Value::list({Value{{"cfgId", 3101}, {"id", 63}}}),
                                 Value::list({Value{{"cfgId", 4001}, {"id", 64}}}))},
               {"level", 8}},
         "您获得奖励：<b>符</b>*3 回春丹*1 铁剑*1 白虎卡*1", 8, 100, 5},
        {"experience", Value{{"type", 3}, {"experince", 620}, {"rewardExp", 120}}, "您获得120经验", 8, 620, 5},
        {"experience raising the level", Value{{"type", 3}, {"experince", 20}, {"rewardExp", 300}, {"level", 9}},
         "您获得300经验", 9, 20, 5},
        {"skill points", Value{{"type", 4}, {"skillPoint", 7}, {"level", 0}}, "您获得2技能点", 8, 100, 7},
    };
    for (const auto& c : cases) {
        // Each case starts from the same values, because the cases before it changed the shared
        // data. The level of 0 in the last case must leave the hero at 8.
        RoleData::inst().zombieCount = 0;
        RoleData::inst().skillPoint = 5;
        HeroDataNew::inst().setLevel(8);
        HeroDataNew::inst().setExperience(100);
        auto palace = open();
        // The event and the reward answer carry the same type, both taken from the case.
        meet(c.answer["type"].toInt(), 1);
        reply("ZOMBIE_REWARD", TestGateway::ok(c.answer));
        move(palace);
        EXPECT_TRUE(sent("BATTLE").empty()) << c.name;
        EXPECT_EQ(palace->scene(), GhoulPalacePanel::MOVING) << c.name;
        auto said = toasts();
        // Toasts of earlier cases may still be listed, so the text is searched for and not
        // expected in last place.
        EXPECT_NE(std::find(said.begin(), said.end(), c.toast), said.end()) << c.name;
        EXPECT_EQ(HeroDataNew::inst().level(), c.level) << c.name;
        EXPECT_EQ(HeroDataNew::inst().experience(), c.experience) << c.name;
        EXPECT_EQ(RoleData::inst().skillPoint, c.skillPoint) << c.name;
    }
    // Only the first case gives things, so what it stored must still be there after the others
    // ran.
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(61)->amount, 5);
    EXPECT_TRUE(ItemCenter::inst().equipmentIdDic.contains(63));
    EXPECT_TRUE(ItemCenter::inst().cardIdDic.contains(64));
}

// Refused, garbled, out-of-range and oversized answers change neither the screen nor what the player holds; a
// reward that comes after the screen was left is the player's all the same.
TEST_F(GhoulPalacePanelTest, BadAnswersChangeNothingAndALateRewardIsStillCredited) {
    // One entry more than the reader's limit, each of them valid, so only the length can be the
    // ground for refusal.
    Value::List tooMany(ReplyReader::ENTRIES + 1, Value{{"cfgId", 10001}, {"id", 62}, {"amount", 1}});
    const TestGateway::Reply bad[] = {TestGateway::refused(1400), TestGateway::bytes("not a zlib stream")};
    auto palace = open();
    for (const auto& answer : bad) {
        reply("ZOMBIE_EVENT", answer);
        move(palace);
    }
    // Well formed, but 6 moves used is beyond the allowance of 5, so the count must stay at 0 and
    // no battle be asked for.
    reply("ZOMBIE_EVENT", TestGateway::ok({{"zombieCount", 6}, {"type", 1}}));
    move(palace);
    EXPECT_EQ(RoleData::inst().zombieCount, 0);
    EXPECT_EQ(movesLeft(palace), "剩余次数：5");
    EXPECT_TRUE(sent("BATTLE").empty());

    meet(GhoulPalacePanel::MONSTER, 1);
    // The last two decode properly but hold impossible line-ups: two units sharing id 1, and seven
    // copies of a single unit.
    const TestGateway::Reply badBattles[] = {
        TestGateway::refused(1401), TestGateway::bytes("not a zlib stream"),
        TestGateway::ok(battle(Value::list({actor(1, 1, 7, 1001), actor(1, 2, 5004, 0)}))),
        TestGateway::ok(battle(Value(Value::List(7, actor(4, 2, 5004, 0)))))};
    for (const auto& answer : badBattles) {
        reply("BATTLE", answer);
        move(palace);
        EXPECT_EQ(palace->scene(), GhoulPalacePanel::MOVING);
        EXPECT_TRUE(palace->pendingBattle().isNone());
    }
    // The event answer was accepted before the battle failed, so 1 move is used and 4 are left.
    // Repeating the move keeps the count at 1 because the event answer reports that total each
    // time.
    EXPECT_EQ(movesLeft(palace), "剩余次数：4") << "the move is spent all the same";

    meet(GhoulPalacePanel::ITEMS, 2);
    // The third answer has a negative skill point total, the fourth a list over the limit. Neither
    // may be applied in part.
    const TestGateway::Reply badRewards[] = {
        TestGateway::refused(1402), TestGateway::bytes("not a zlib stream"),
        TestGateway::ok({{"type", 2}, {"skillPoint", -3}, {"reward", reward(Value::list())}}),
        TestGateway::ok({{"type", 2}, {"reward", reward(Value(tooMany))}})};
    for (const auto& answer : badRewards) {
        reply("ZOMBIE_REWARD", answer);
        move(palace);
    }
    // Just the item put there by the fixture remains.
    EXPECT_EQ(ItemCenter::inst().itemIdDic.size(), 1u);
    EXPECT_EQ(RoleData::inst().skillPoint, 5);

    reply("ZOMBIE_REWARD",
          TestGateway::heldUntil("reward",
                                 TestGateway::ok({{"type", 4}, {"skillPoint", 9}, {"reward", reward(Value::list())}})));
    // The door is tapped directly because move() would also settle, and this reward is held back
    // until the gate opens.
    tap(button(palace, "btnList_1", "btn1"));
    // Four bad rewards were asked for above, so the fifth request is the held one. Waiting for it
    // makes sure the screen is left while the answer is still due.
    pumpUntil([&] { return sent("ZOMBIE_REWARD").size() == 5; });
    tap(skin(palace)->part<Clip>("backBtn"));
    // The test gives up its own reference too, so crediting the reward cannot depend on the test
    // keeping the panel.
    palace.reset();
    gateway.open("reward");
    settle();
    EXPECT_EQ(RoleData::inst().skillPoint, 9);
}

TEST_F(GhoulPalacePanelTest, TheHubsBannerOpensThePalaceAndItsRulesAreTold) {
    turn([] { UIManager::inst().openPanelInMain<ActivityPanel>(); });
    auto hub = UIManager::inst().getCurOpenPanel().as<ActivityPanel>();
    ASSERT_TRUE(hub);
    // The click is sent from the list with the second tile as its item, as the hub would receive
    // it from a real tap.
    turn([&] { hub->list()->dispatch(CustomEvent(CustomList::ITEM_CLICK, {}, hub->tiles()[1])); });
    auto palace = UIManager::inst().specialPanel.as<GhoulPalacePanel>();
    ASSERT_TRUE(palace);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel()) << "the hub closes";
    EXPECT_EQ(palace->childAt(0).as<IconLoader>()->url(), "assets/ftBg/200503.jpg");

    tap(skin(palace)->part<Clip>("infoBtn"));
    EXPECT_EQ(Alert::openCount(), 1);
    look("ghoul-palace");
}
