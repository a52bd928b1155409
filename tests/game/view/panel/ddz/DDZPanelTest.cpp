/*
 * Plays the slot game through its confirm boxes and a scripted gateway, then checks the drawn
 * slots, the requests sent and the hero's money. A monster's digit is its place in its slot's
 * list, counted from 1, or 0 if it is not there. The prize reads the digits of beaten slots as one
 * number, with slot 1 as units and slot 3 as hundreds, and multiplies it by twice the level times
 * the lucky rate. A command's answer must be scripted before the tap that asks for it, and stays
 * in force until replaced.
 */
#include <map>
#include <mutex>

#include "../ectype/EctypeFixture.h"
#include "game/assets/IconLoader.h"
#include "game/controls/ArtFont.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/ddz/DDZAlert.h"
#include "game/view/panel/ddz/DDZPanel.h"
#include "platform/clip/Clip.h"
#include "platform/core/Object.h"
#include "platform/text/TextField.h"

/// The slot game over a loopback gateway that answers each of its commands as the test says, on a level-45 hero
/// with 100 yuanbao and 1000 silver.
class DDZPanelTest : public EctypeFixture {
protected:
    DDZPanelTest() {
        // Each slot has its own order, so one monster reads differently in each: 5004 is digit 4
        // in slot 1, 6 in slot 2 and 2 in slot 3. The angle brackets in the name of 5002 test that
        // names are escaped where a box takes markup.
        tables({{"cfg_landlord", rows(R"([
                   {"type": 1, "monsters": [5001, 5002, 5003, 5004, 5005, 5006]},
                   {"type": 2, "monsters": [5003, 5006, 5001, 5005, 5002, 5004]},
                   {"type": 3, "monsters": [5005, 5004, 5006, 5002, 5001, 5003]}
                 ])")},
                {"cfg_monster", rows(R"([
                   {"cfgMonsterId": 5001, "name": "山魈", "face": 5001},
                   {"cfgMonsterId": 5002, "name": "<狐>妖", "face": 5002},
                   {"cfgMonsterId": 5003, "name": "骷髅兵", "face": 5003},
                   {"cfgMonsterId": 5004, "name": "蛇妖", "face": 5004},
                   {"cfgMonsterId": 5005, "name": "树妖", "face": 5005}
                 ])")}});
        // The level sets the base money, 45 × 2 = 90, on which the prize figures below rest.
        HeroDataNew::inst().setLevel(45);
        RoleData::inst().setGold(100);
        RoleData::inst().setSilver(1000);
    }

    TestGateway::Reply answerOf(const TestGateway::Received& r) override {
        std::lock_guard lock(mutex_);
        auto found = answers_.find(r.envelope["command"].text());
        // The reply is copied while the lock is held, so a later change to the map cannot touch
        // the one being sent. Commands the test did not script fall back to the parent fixture.
        return found == answers_.end() ? EctypeFixture::answerOf(r) : found->second;
    }
    void answer(const std::string& command, TestGateway::Reply reply) {
        std::lock_guard lock(mutex_);
        answers_[command] = std::move(reply);
    }

    /// A day's game: slot monsters, the slots beaten, and the lucky sets of 山魈 + 狐妖 and 狐妖 + 蛇妖.
    static Value game(std::int32_t m1, std::int32_t m2, std::int32_t m3, bool p1 = false, bool p2 = false,
                      bool p3 = false, bool fetch = false) {
        // Monster 5002 is in both lucky sets, so beating it counts towards the two at once. The
        // achieve flags start false, and a test that wants a set already won turns them on itself.
        return Value{{"monster1", m1},
                     {"monster2", m2},
                     {"monster3", m3},
                     {"pass1", p1},
                     {"pass2", p2},
                     {"pass3", p3},
                     {"achieve1", false},
                     {"achieve2", false},
                     {"fetch", fetch},
                     {"luckMonster1", Value::list({5001, 5002})},
                     {"luckMonster2", Value::list({5002, 5004})}};
    }
    /// A computed battle of the slot game without rounds, for `slot`, won by `winner`.
    static Value battle(Value slot, int winner) {
        auto unit = [](const char* name, int side, int rId, int ut) {
            return Value{{"n", name},  {"hp", 100},   {"side", side}, {"pos", 1},
                         {"rId", rId}, {"uId", side}, {"ut", ut},     {"j", ut == 1 ? 1001 : 0},
                         {"sex", 1},   {"level", 10}, {"spd", 1},     {"power", 0}};
        };
        // The field idx names the slot fought for, and ws the winning side: 1 is the hero, 2 the
        // monster. The empty round list leaves nothing to play before the result counts.
        return Value{
            {"battleType", 1},
            {"type", 5},
            {"idx", std::move(slot)},
            {"reply", Value{{"brl", Value::list()},
                            {"brd", Value{{"ws", winner}}},
                            {"bpd", Value{{"bhl", Value::list({unit("我", 1, 7, 1), unit("蛇妖", 2, 5004, 2)})}}}}}};
    }

    Ref<DDZPanel> open(const Value& day) {
        // This replaces any earlier answer for the day's game, so a test can reopen the screen
        // with another day. The wait that follows lets the answer be drawn before the panel is
        // returned.
        answer("LANDLORD", TestGateway::ok(day));
        turn([] { DDZPanel::open(); });
        settle();
        return UIManager::inst().specialPanel.as<DDZPanel>();
    }
    static Ref<Clip> part(const Ref<DDZPanel>& screen, const std::string& name) {
        return screen->skin()->part<Clip>(name);
    }
    static std::string text(const Ref<DDZPanel>& screen, const std::string& name) {
        return screen->skin()->part<TextField>(name)->text();
    }
    static bool shown(const Ref<DDZPanel>& screen, const std::string& name) {
        return screen->skin()->part<DisplayObject>(name)->visible();
    }
    /// The top box's text and one of its buttons.
    Ref<Clip> box() const {
        // The search runs on to the last match because later children lie on top. It gives an
        // empty reference when no box is up.
        Ref<Clip> top;
        for (const auto& child : app->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "AlertFrame") top = clip;
        return top;
    }
    void answerBox(const char* button) {
        // A failed assertion here leaves just this helper, and the calling test goes on with its
        // next line.
        ASSERT_TRUE(box());
        tap(box()->part<Clip>(button));
        settle();
    }
    Ref<DDZAlert> prize() const {
        // The pop-up is looked for among the app's children, not inside the game screen, so it can
        // be found whether or not the screen is still there.
        for (const auto& child : app->children())
            if (auto alert = child.as<DDZAlert>()) return alert;
        return {};
    }
    /// The number an art-font holder shows, by its digits' count.
    static int digits(const Ref<DDZPanel>& screen, const std::string& holder) {
        // The art font has one child per digit, so 180 gives 3. This checks the length of the
        // number and not its value, and gives -1 if the holder's first child is no art font.
        auto font = screen->skin()->part<Container>(holder)->childAt(0).as<ArtFont>();
        return font ? font->numChildren() : -1;
    }

    std::mutex mutex_;
    std::map<std::string, TestGateway::Reply> answers_;
};

// A monster missing from its slot's list, and from the monster table, reads 0 and draws nothing; the lucky sets
// name their monsters in slot 3's order.
TEST_F(DDZPanelTest, OpeningDrawsEachSlotsMonsterDigitAndTheLuckySets) {
    Value day = game(5004, 5003, 5999, false, true);
    // The set counts as won from the day's data alone, without a battle, and brings the rate to 2.
    day["achieve1"] = true;
    auto screen = open(day);
    EXPECT_EQ(text(screen, "name1"), "蛇妖");
    EXPECT_EQ(screen->digit(1), 4);
    EXPECT_EQ(screen->digit(2), 1);
    EXPECT_EQ(screen->digit(3), 0);
    EXPECT_EQ(text(screen, "name3"), "");
    auto icon = part(screen, "item1")->part<Container>("sp")->childAt(0).as<IconLoader>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->url(), "assets/icon/monster/5004.png");
    EXPECT_EQ(icon->x(), 4);
    EXPECT_EQ(part(screen, "item3")->part<Container>("sp")->numChildren(), 0);
    EXPECT_TRUE(screen->fightable(1));
    EXPECT_FALSE(screen->fightable(2)) << "beaten";
    EXPECT_TRUE(screen->fightable(3)) << "a drawn monster, even one the tables lack";
    EXPECT_FALSE(shown(screen, "freshBtn2"));
    // Frame 4 is the collect button's disabled look.
    EXPECT_NE(part(screen, "fetchBtn")->currentFrame(), 4) << "a beaten slot lets the prize be taken";
    EXPECT_TRUE(shown(screen, "da1"));
    EXPECT_FALSE(shown(screen, "da2"));
    EXPECT_EQ(screen->rate(), 2);
    EXPECT_EQ(digits(screen, "numSp4"), 3) << "45 × 2 × 2 = 180";
    // In slot 3's list 5002 is fourth and 5001 fifth, so 狐妖 comes first here although the set is
    // given as 5001, 5002. In the second set 5004 is second in that list and goes ahead of 5002.
    EXPECT_EQ(text(screen, "daTxt1"), "幸运组合一：<狐>妖 + 山魈 = 金钱×2");
    EXPECT_EQ(text(screen, "daTxt2"), "幸运组合二：蛇妖 + <狐>妖 = 金钱×3");
    look("slots");
    tap(part(screen, "infoBtn"));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->part<TextField>("txt")->text(),
              "1.每日限1次\n2.消耗元宝可以刷新怪物！\n3.击杀下方对应怪物金钱额外翻番\n4.每日00:00点重置");
    look("slots-rules");
    turn([] { Alert::closeAll(); });

    // The digit 0 redraws unasked, and an empty game's collect button stays off.
    tap(part(screen, "freshBtn3"));
    settle();
    EXPECT_FALSE(box());
    // The count of one shows that the redraw was sent without a box to confirm it.
    EXPECT_EQ(sent("LANDLORD_REFRESH").size(), 1u);
    auto empty = open(game(0, 0, 0));
    EXPECT_EQ(part(empty, "fetchBtn")->currentFrame(), 4);
    EXPECT_FALSE(empty->fightable(1));
    tap(part(empty, "item1"));
    EXPECT_FALSE(box()) << "an empty slot cannot be fought";
}

TEST_F(DDZPanelTest, ARedrawAsksItsPriceAndItsReplyRedrawsTheSlotAndSetsTheYuanbao) {
    auto screen = open(game(5001, 5001, 5001));
    for (int slot = 1; slot <= 3; ++slot) {
        tap(part(screen, "freshBtn" + std::to_string(slot)));
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->part<TextField>("txt")->text(),
                  "\n刷新需要" + std::to_string(DDZPanel::price(slot)) + "元宝,确定刷新吗？");
        answerBox("cancelBtn");
    }
    // The loop compares the box with the same price function the game uses, so this line pins one
    // price to a fixed number.
    EXPECT_EQ(DDZPanel::price(3), 20);
    EXPECT_TRUE(sent("LANDLORD_REFRESH").empty()) << "cancel sends nothing";

    answer("LANDLORD_REFRESH", TestGateway::ok({{"monster", 5004}, {"type", 2}, {"gold", 90}}));
    tap(part(screen, "freshBtn2"));
    answerBox("okBtn");
    EXPECT_EQ(sent("LANDLORD_REFRESH").back()["type"], Value(2));
    // The gold in the answer is the new total and not the cost: the hero had 100 and now has 90.
    EXPECT_EQ(RoleData::inst().gold(), 90);
    EXPECT_EQ(text(screen, "name2"), "蛇妖");
    // Monster 5004 is last of the six in slot 2's list.
    EXPECT_EQ(screen->digit(2), 6);
    EXPECT_EQ(toasts().back(), "刷新成功!");

    // A refused, garbled or oversized answer, or one for a slot the game lacks, changes nothing.
    const TestGateway::Reply bad[] = {
        TestGateway::refused(1001),
        TestGateway::ok({{"monster", "蛇妖"}, {"type", 1}, {"gold", 80}}),
        TestGateway::ok({{"monster", 5003}, {"type", 1}, {"gold", 4294967386.0}}),
        TestGateway::ok({{"monster", 5003}, {"type", 4}, {"gold", 80}}),
    };
    // The oversized gold is 2^32 + 90, which cut to 32 bits would give the 90 the hero already
    // has. The name check is what catches that case, since the slot would then show 骷髅兵.
    for (const auto& answer : bad) {
        // The loop variable hides the method of the same name, hence the explicit this.
        this->answer("LANDLORD_REFRESH", answer);
        tap(part(screen, "freshBtn1"));
        answerBox("okBtn");
        EXPECT_EQ(RoleData::inst().gold(), 90);
        EXPECT_EQ(text(screen, "name1"), "山魈");
    }
}

// Slots 1 and 3 beaten with digits 4 and 2 offer 204 times the money; a lost battle or one for no slot beats
// nothing.
TEST_F(DDZPanelTest, BeatenSlotsCloseAndThePrizeReadsTheirDigitsAsOneNumber) {
    // The digits are 4, 5 and 2, from each slot's own list.
    auto screen = open(game(5004, 5002, 5004));
    tap(part(screen, "item1"));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->part<TextField>("txt")->text(), "\n要挑战 '蛇妖' 吗？");
    // Side 2 wins, so the slot has to stay open for another try.
    answer("BATTLE", TestGateway::ok(battle(1, 2)));
    answerBox("okBtn");
    Value asked = sent("BATTLE").back();
    EXPECT_EQ(asked["type"], Value(5));
    EXPECT_EQ(asked["battleType"], Value(1));
    EXPECT_EQ(asked["idx"], Value(1));
    EXPECT_TRUE(screen->fightable(1)) << "a lost battle";
    answer("BATTLE", TestGateway::refused(1350));
    tap(part(screen, "item1"));
    answerBox("okBtn");
    EXPECT_TRUE(screen->fightable(1)) << "a refused battle";
    EXPECT_TRUE(shown(screen, "freshBtn1"));
    // The slot is kept as a Value because it serves both as the battle's idx and, as text, in the
    // name of the part to tap.
    for (Value slot : {Value(1), Value(3)}) {
        answer("BATTLE", TestGateway::ok(battle(slot, 1)));
        tap(part(screen, "item" + slot.toText()));
        answerBox("okBtn");
    }
    EXPECT_FALSE(screen->fightable(1));
    EXPECT_FALSE(shown(screen, "freshBtn1"));
    EXPECT_FALSE(shown(screen, "freshBtn3"));
    EXPECT_TRUE(shown(screen, "freshBtn2"));
    // The second set also needs 狐妖, who still stands in slot 2.
    EXPECT_EQ(screen->rate(), 1) << "蛇妖 alone completes no set";

    tap(part(screen, "item2"));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->part<TextField>("txt")->text(), "\n要挑战 '<狐>妖' 吗？") << "the name is escaped in the markup";
    // The battle is won, but its idx matches no slot, so the win may not be credited to the slot
    // that was tapped.
    answer("BATTLE", TestGateway::ok(battle(7, 1)));
    answerBox("okBtn");
    EXPECT_TRUE(screen->fightable(2)) << "no slot 7";

    // With slot 2 still up the collect asks first; cancel sends nothing.
    tap(part(screen, "fetchBtn"));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->part<TextField>("txt")->text(), "\n还有怪物未挑战，确定要领取奖励吗？");
    answerBox("cancelBtn");
    EXPECT_TRUE(sent("LANDLORD_REWARD").empty());
    // Slot 1 gives 4 units, the unbeaten slot 2 gives 0 tens and slot 3 gives 2 hundreds: 204.
    // Times 90 that is 18360, and the answer carries the new total of 19360.
    answer("LANDLORD_REWARD", TestGateway::ok({{"silver", 1000 + 204 * 90}}));
    tap(part(screen, "fetchBtn"));
    answerBox("okBtn");
    EXPECT_EQ(RoleData::inst().silver(), 1000 + 204 * 90);
    auto shownPrize = prize();
    ASSERT_TRUE(shownPrize);
    EXPECT_EQ(shownPrize->skin()->part<TextField>("des1")->text(), "204 倍  × 90 金钱");
    EXPECT_EQ(shownPrize->skin()->part<TextField>("des2")->text(), "18360银子");
    look("slots-prize");
    tap(shownPrize->skin()->part<Clip>("okBtn"));
    EXPECT_FALSE(prize());
    // Collecting ends the day's game, so slot 2 closes too although its monster was not beaten.
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(shown(screen, "freshBtn" + std::to_string(slot)));
        EXPECT_FALSE(screen->fightable(slot));
    }
    EXPECT_EQ(part(screen, "fetchBtn")->currentFrame(), 4);
}

TEST_F(DDZPanelTest, LuckySetsMultiplyTheMoneyAsTheirMonstersAreBeaten) {
    // Beating 5001 alone completes nothing. Adding 5002 completes the first set for ×2, and 5004
    // then completes the second for ×3, so the rates multiply to 6.
    auto screen = open(game(5001, 5002, 5004));
    const struct {
        int slot;
        int rate;
        bool da1, da2;
    } wins[] = {{1, 1, false, false}, {2, 2, true, false}, {3, 6, true, true}};
    for (const auto& win : wins) {
        answer("BATTLE", TestGateway::ok(battle(win.slot, 1)));
        tap(part(screen, "item" + std::to_string(win.slot)));
        answerBox("okBtn");
        EXPECT_EQ(screen->rate(), win.rate) << win.slot;
        EXPECT_EQ(shown(screen, "da1"), win.da1) << win.slot;
        EXPECT_EQ(shown(screen, "da2"), win.da2) << win.slot;
    }
    EXPECT_EQ(digits(screen, "numSp4"), 3) << "45 × 12 = 540";
    // Every slot beaten: the prize is taken unasked.
    answer("LANDLORD_REWARD", TestGateway::ok({{"silver", 2000}}));
    tap(part(screen, "fetchBtn"));
    settle();
    EXPECT_FALSE(box());
    ASSERT_TRUE(prize());
    // Digits 1, 5 and 2 read from slot 3 down to slot 1 as 251, and the money is 45 × 2 × 6 = 540.
    // These figures come from the game on screen and not from the silver in the answer.
    EXPECT_EQ(prize()->skin()->part<TextField>("des1")->text(), "251 倍  × 540 金钱");
}

// Until the day's game is drawn nothing can be redrawn or taken; a collected game reopens with nothing to do; a
// prize whose answer comes after the screen left is the player's all the same, without its pop-up.
TEST_F(DDZPanelTest, ARefusedGameOffersNothingACollectedOneReopensInertAndALatePrizeStillPays) {
    answer("LANDLORD", TestGateway::refused(1003));
    turn([] { DDZPanel::open(); });
    settle();
    auto refused = UIManager::inst().specialPanel.as<DDZPanel>();
    // Without a drawn game these taps must neither raise a box nor send a request.
    tap(part(refused, "freshBtn1"));
    tap(part(refused, "fetchBtn"));
    settle();
    EXPECT_FALSE(box());
    EXPECT_TRUE(sent("LANDLORD_REFRESH").empty());
    EXPECT_TRUE(sent("LANDLORD_REWARD").empty());

    // Slot 2 is not beaten, yet the collected flag alone is enough to close it.
    auto done = open(game(5004, 5002, 5004, true, false, true, true));
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(shown(done, "freshBtn" + std::to_string(slot)));
    EXPECT_EQ(part(done, "fetchBtn")->currentFrame(), 4);
    tap(part(done, "item2"));
    EXPECT_FALSE(box());

    auto screen = open(game(5004, 5002, 5004, true));
    answer("LANDLORD_REWARD", TestGateway::refused(1351));
    tap(part(screen, "fetchBtn"));
    answerBox("okBtn");
    EXPECT_EQ(RoleData::inst().silver(), 1000);
    EXPECT_NE(part(screen, "fetchBtn")->currentFrame(), 4) << "a refused collect keeps the button";
    // One beaten slot with digit 4 pays 4 × 90 = 360 on top of 1000.
    answer("LANDLORD_REWARD", TestGateway::heldUntil("prize", TestGateway::ok({{"silver", 1360}})));
    tap(part(screen, "fetchBtn"));
    ASSERT_TRUE(box());
    // The button is tapped directly because answerBox would also wait for the reply, which is held
    // back until the screen has gone.
    tap(box()->part<Clip>("okBtn"));
    // The refused collect was the first request and this is the second. Once it has arrived, the
    // screen can leave with the reply still on its way.
    pumpUntil([&] { return sent("LANDLORD_REWARD").size() == 2; });
    tap(part(screen, "backBtn"));
    EXPECT_FALSE(screen->parent());
    EXPECT_FALSE(UIManager::inst().specialPanel);
    gateway.open("prize");
    settle();
    EXPECT_EQ(RoleData::inst().silver(), 1360);
    EXPECT_FALSE(prize());
}

TEST_F(DDZPanelTest, OpeningAndLeavingTheGameTwoHundredTimesLeavesNothingBehind) {
    // The day mixes a beaten slot, an open one and an empty one, so each kind is built and torn
    // down in every round.
    answer("LANDLORD", TestGateway::ok(game(5004, 5002, 0, true)));
    auto cycle = [&] {
        for (int i = 0; i < 200; ++i) {
            turn([] { DDZPanel::open(); });
            settle();
            auto screen = UIManager::inst().specialPanel.as<DDZPanel>();
            tap(part(screen, "backBtn"));
        }
    };
    // The first two hundred rounds bring one-time objects into the count, so any growth in the
    // second run is something a round leaves behind.
    cycle();
    std::int64_t before = settledLiveCount();
    cycle();
    EXPECT_EQ(settledLiveCount(), before);
}

// A game, a battle or a prize that breaks its reader is refused whole: the game stays undrawn, the battle beats
// nothing, and the silver stays.
TEST_F(DDZPanelTest, GarbledAndOversizedAnswersChangeNothing) {
    Value longSet = Value::list();
    // Every entry is a known monster, so the length of the list is the one thing that can get it
    // refused.
    for (int i = 0; i < 1001; ++i) longSet.push(5001);
    const std::pair<const char*, Value> games[] = {
        {"monster1", Value("蛇妖")},
        {"monster2", Value(4294967297.0)},
        {"pass1", Value("yes")},
        {"luckMonster1", longSet},
    };
    // One field at a time is spoiled in an otherwise good day. Slot 1 is marked beaten and could
    // not be fought in any case, so the empty name is what proves that nothing was drawn.
    for (const auto& [field, bad] : games) {
        Value day = game(5004, 5002, 5004, true);
        day[field] = bad;
        auto screen = open(day);
        EXPECT_FALSE(screen->fightable(1)) << field;
        EXPECT_EQ(text(screen, "name1"), "") << field;
        tap(part(screen, "fetchBtn"));
        tap(part(screen, "freshBtn1"));
        settle();
        EXPECT_FALSE(box()) << field;
    }
    EXPECT_TRUE(sent("LANDLORD_REWARD").empty());
    EXPECT_TRUE(sent("LANDLORD_REFRESH").empty());

    auto screen = open(game(5004, 5002, 5004));
    Value garbledBattle = battle(1, 1);
    garbledBattle["idx"] = "one";
    Value oversizedBattle = battle(1, 1);
    // The value is 2^32 + 1, which cut to 32 bits would read as 1, a win for the hero.
    oversizedBattle["reply"]["brd"]["ws"] = 4294967297.0;
    for (const Value& reply : {garbledBattle, oversizedBattle}) {
        answer("BATTLE", TestGateway::ok(reply));
        tap(part(screen, "item1"));
        answerBox("okBtn");
        EXPECT_TRUE(screen->fightable(1));
    }
    // A proper win is needed first, since the collect button is on only once a slot is beaten.
    answer("BATTLE", TestGateway::ok(battle(1, 1)));
    tap(part(screen, "item1"));
    answerBox("okBtn");
    // The three totals are text, a number beyond 32 bits and a negative one. The button must stay
    // on after each, or the next round could not ask again.
    for (const Value& silver : {Value("lots"), Value(4294967297.0), Value(-5)}) {
        answer("LANDLORD_REWARD", TestGateway::ok({{"silver", silver}}));
        tap(part(screen, "fetchBtn"));
        answerBox("okBtn");
        EXPECT_EQ(RoleData::inst().silver(), 1000);
        EXPECT_FALSE(prize());
        EXPECT_NE(part(screen, "fetchBtn")->currentFrame(), 4);
    }
}
