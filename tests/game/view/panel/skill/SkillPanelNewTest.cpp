/*
 * Drives the skill screen with taps and scripted gateway answers, then checks what was sent and
 * what changed on both sides of the panel. A test puts skills into SkillManager, opens the panel,
 * taps a cell to raise its tip and taps a button of the tip or a slot to send a command. The
 * gateway handler looks the command up in a table of replies, so a reply has to be set before the
 * tap that needs it. The learned skills, the battle preset and the skill points live in singletons
 * that outlast the panel, which is why the tests can close it and still look at them.
 */
#include <map>
#include <mutex>

#include "../../../manager/GatewayFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/skill/SkillPanelNew.h"
#include "game/view/panel/skill/skillTips.h"
#include "platform/codec/Json.h"

namespace {

// The numbers in desc2 go by level: 2001 at level 2 reads 170. In these tests the rows of
// skillType 1 belong to slots 1 to 4 and those of skillType 2 to the slots from 5 on.
Value skillRows() {
    return Json::parse(R"([
      {"cfgSkillId": 2001, "name": "青锋剑诀", "desc": "造成@%伤害，@不变。", "desc2": [160, 170], "skillType": 1, "power": 2},
      {"cfgSkillId": 2002, "name": "横扫千军", "desc": "横扫@%", "desc2": [90, 95, 100], "skillType": 1, "power": 3},
      {"cfgSkillId": 2003, "name": "破军斩", "desc": "一斩@%", "desc2": [250], "skillType": 1, "power": 4},
      {"cfgSkillId": 2004, "name": "金刚体", "desc": "护体@%", "desc2": [50], "skillType": 1, "power": 2},
      {"cfgSkillId": 2013, "name": "疾风连斩", "desc": "连斩@%", "desc2": [120], "skillType": 1, "power": 2},
      {"cfgSkillId": 2015, "name": "铁骨", "desc": "生命@%", "desc2": [5, 8, 12], "skillType": 2, "power": 0},
      {"cfgSkillId": 2016, "name": "剑心", "desc": "攻击@%", "desc2": [4], "skillType": 2, "power": 0}
    ])")
        .value;
}

// The need of 0 at level 3 marks the top level, which the tip writes as 满级. Level 4 has no row at
// all, a different case with a different text.
Value expRows() {
    return Json::parse(R"([{"level": 1, "expNeed": 1}, {"level": 2, "expNeed": 2}, {"level": 3, "expNeed": 0}])").value;
}

// Touches are given in global coordinates, so the centre is worked out in the object's own space
// first and then converted. A box at x 10 with width 40 gives a local 30 before the conversion.
Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace

/// The skill screen over the world map, for a warrior of `level` whose learned skills the test gives, and the
/// in-game queue against a loopback gateway that answers each command as the test scripts it.
class SkillPanelNewTest : public GatewayFixture {
protected:
    // The tables go in before any skill is learned, because learn() looks its row up at once.
    SkillPanelNewTest() {
        tables({{"cfg_skill", skillRows()}, {"cfg_skill_experience", expRows()}});
        app->addChild(main);
        HeroDataNew::inst().job = 1001;
        // Level 39 is one short of what slots 4 and 8 need, so they start out locked; the opening
        // test raises it to 40 to see them open.
        HeroDataNew::inst().setLevel(39);
        RoleData::inst().skillPoint = 5;
        gateway.answer([this](const TestGateway::Received& r) {
            // The lock covers the lookup and the copy of the reply, as a test may replace an entry
            // while a request is being answered.
            std::lock_guard lock(mutex_);
            auto found = replies_.find(r.envelope["command"].toText());
            // A command without a scripted reply still succeeds, with an empty object as its data.
            return found == replies_.end() ? TestGateway::ok(Value::object()) : found->second;
        });
    }

    // An idx of 0 means learned but in no slot. An id without a table row is stored too; the
    // opening test uses that with 9999.
    void learn(std::int32_t id, std::int32_t idx, std::int32_t level = 1) {
        auto skill = make<skillDataNew>();
        skill->cfgSkillId = id;
        skill->cfgSkill = ConfigManager::inst().getCFGById<CfgSkill>(id);
        skill->idx = idx;
        skill->level = level;
        SkillManager::inst().addSkillToDic(id, skill);
    }
    // The answer stays in place until it is replaced, so several taps in a row can draw the same
    // one.
    void reply(const std::string& command, TestGateway::Reply answer) {
        std::lock_guard lock(mutex_);
        replies_[command] = std::move(answer);
    }
    // Called without an argument openPanelInMain shows the panel; the tests pass true to close it.
    Ref<SkillPanelNew> open() {
        turn([&] { ui.openPanelInMain<SkillPanelNew>(); });
        return panel();
    }
    Ref<SkillPanelNew> panel() const { return ui.getCurOpenPanel().as<SkillPanelNew>(); }
    void tap(const DisplayObject& o) { tap(middle(o)); }
    // Press and release go in separate turns, so the client handles the first before the second
    // arrives.
    void tap(Point p) {
        turn([&] { stage->touchBegin(0, p); });
        turn([&] { stage->touchEnd(0, p); });
    }
    /// Sends what a tap sends and waits for the answer to be handled.
    void tapAndWait(const DisplayObject& o) {
        // Both counts are read before the tap. Read after it, a quick answer could already be
        // included and the wait below would never see a rise.
        std::size_t before = gateway.count();
        int answered = gateway.answered();
        tap(o);
        pumpUntil([&] { return gateway.count() > before && gateway.answered() > answered; });
        settle();
    }
    // Every poll runs an empty turn, since replies that have arrived need the client's loop to go
    // round before the number of waiting requests can fall to 0.
    void settle() {
        pumpUntil([&] {
            turn([] {});
            return CheckServerManager::inst().waiting() == 0;
        });
    }
    // Needs at least one request to have reached the gateway, as back() on an empty list is
    // undefined.
    Value lastSent() { return gateway.received().back().envelope; }
    Ref<Clip> tipButton(const char* name) { return panel()->tip()->skin()->part<Clip>(name); }
    // "0" is an empty slot and "1" a filled one; "2" would mean that a new icon was laid over one
    // not taken out.
    std::string slotIcons(int n) { return std::to_string(panel()->slot(n)->part<Container>("icon")->numChildren()); }

    UIManager& ui = UIManager::inst();
    // Member initialisers run before the constructor's body, so this object exists by the time it
    // is added to app there.
    Ref<Main> main = make<Main>();
    // Guards replies_, which the tests write and the gateway's handler reads.
    std::mutex mutex_;
    std::map<std::string, TestGateway::Reply> replies_;
};

TEST_F(SkillPanelNewTest, OpeningFillsTheCellsAndRebuildsThePresetInTheOrderOfTheLearnedSkills) {
    learn(2003, 2);
    learn(2001, 3);
    learn(2015, 5);
    learn(2002, 6);  // an active skill in a passive slot names no slot
    learn(9999, 1);  // a skill the table lacks
    auto screen = open();
    // The skills were learned as 2003, 2001, 2015, 2002, 9999, yet the list runs by id. 9999 is
    // left out because it has no row.
    EXPECT_EQ(ui.skillIdArr, (std::vector<int>{2001, 2002, 2003, 2015}));
    // 2002 is missing here though it has a cell: its idx of 6 lies in the passive group, so it
    // counts as not placed.
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2001, 2003, 2015}));
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_2"], 2003);
    // Slot 1 was claimed by 9999 alone and therefore stays at 0.
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_1"], 0);
    EXPECT_TRUE(screen->cell(4)->visible());
    // Four known skills fill four cells, so the fifth is the first hidden one.
    EXPECT_FALSE(screen->cell(5)->visible());
    EXPECT_EQ(screen->skin()->part<TextField>("skill_nun")->text(), "5");
    for (int n : {4, 8}) EXPECT_TRUE(screen->slot(n)->part<DisplayObject>("lock")->visible()) << n;
    EXPECT_FALSE(screen->slot(3)->part<DisplayObject>("lock")->visible());

    // The screen is closed before the level changes, so the locks are judged by a fresh opening.
    // The preset survives the close; an opening that appended to it would end with six ids in
    // place of three.
    turn([&] { ui.openPanelInMain<SkillPanelNew>(true); });
    turn([] { HeroDataNew::inst().setLevel(40); });
    screen = open();
    for (int n : {4, 8}) EXPECT_FALSE(screen->slot(n)->part<DisplayObject>("lock")->visible()) << n;
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2001, 2003, 2015})) << "rebuilt, not added";
}

TEST_F(SkillPanelNewTest, SkillsPastTheTwentiethCellKeepTheirSlot) {
    // The ids run from 5001 to 5022 and share the row of 2015, so they are all passive. The one
    // with a slot comes last, beyond the twenty cells.
    for (int id = 1; id <= 22; ++id) {
        auto skill = make<skillDataNew>();
        skill->cfgSkillId = 5000 + id;
        skill->cfgSkill = ConfigManager::inst().getCFGById<CfgSkill>(2015);
        skill->idx = id == 22 ? 7 : 0;
        SkillManager::inst().addSkillToDic(skill->cfgSkillId, skill);
    }
    auto screen = open();
    EXPECT_EQ(ui.skillIdArr.size(), 20u);
    // Filling the slots has to go through all learned skills; stopping with the cells would lose
    // 5022.
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_7"], 5022);
}

TEST_F(SkillPanelNewTest, TheTipTellsTheCostLevelDescriptionAndNeed) {
    // Level 2 takes the second number, 170.7, and cuts it to 170. Only the first @ is replaced,
    // the later one stays as text.
    EXPECT_EQ(skillTips::getSkillDes("造成@%伤害，@不变。", Value::List{160, 170.7}, 2), "造成170%伤害，@不变。");
    EXPECT_EQ(skillTips::getSkillDes("造成@%伤害", Value::List{160}, 2), "造成%伤害") << "no number for the level";
    EXPECT_EQ(skillTips::setSkillExpNeed(2), "2");
    EXPECT_EQ(skillTips::setSkillExpNeed(3), "满级");
    EXPECT_EQ(skillTips::setSkillExpNeed(4), "") << "a level without a row shows no need";

    learn(2001, 0, 2);
    for (int id : {2002, 2003, 2004}) learn(id, 0);
    learn(2015, 0, 3);
    auto screen = open();
    // By id the cells hold 2001, 2002, 2003, 2004 and 2015, so the fifth is the passive one at its
    // top level.
    tap(*screen->cell(5));
    auto tip = screen->tip();
    ASSERT_TRUE(tip && tip->visible());
    auto text = [&](const char* name) { return tip->skin()->part<TextField>(name)->text(); };
    EXPECT_EQ(text("skillname"), "铁骨");
    EXPECT_FALSE(tip->skin()->part<DisplayObject>("angerNum")->visible()) << "a power of 0 is no cost";
    EXPECT_EQ(text("skillNum"), "满级");
    EXPECT_TRUE(screen->cell(5)->part<DisplayObject>("select")->visible());
    EXPECT_EQ(tip->x() + tip->skin()->width(), screen->cell(5)->x() + SkillPanelNew::TIP_OFFSET)
        << "a tap right of the middle puts the tip on the left";
    // A tap on the tip itself hides it, which also uncovers the cells beneath for the next tap.
    tap(*tip);
    EXPECT_FALSE(tip->visible());

    tap(*screen->cell(1));
    EXPECT_EQ(text("angerNum"), "消耗怒气：2");
    EXPECT_EQ(text("explain"), "造成170%伤害，@不变。");
    // The highlight moves with the tip: choosing cell 1 clears the mark on cell 5.
    EXPECT_FALSE(screen->cell(5)->part<DisplayObject>("select")->visible());
    // For a cell on the left, the tip's left edge is set from the cell; for the right-hand cell
    // above it was the right edge.
    EXPECT_EQ(tip->x(), screen->cell(1)->x() + SkillPanelNew::TIP_OFFSET);
}

// The client proposes the first free slot of the skill's own group, locks or not, and 0 when there is none.
TEST_F(SkillPanelNewTest, UsingASkillAsksForTheFirstFreeSlotOfItsGroupOnce) {
    learn(2001, 1);
    learn(2002, 2);
    learn(2003, 3);
    learn(2004, 0);
    learn(2013, 0);
    learn(2015, 0);
    // Slots 1 to 3 are taken, so 4 is the first free active slot. Level 39 keeps it locked, and it
    // is proposed all the same.
    auto screen = open();
    reply("SKILL_SET", TestGateway::ok({{"cfgSkillId", 2004}, {"idx", 4}}));
    tap(*screen->cell(4));
    tapAndWait(*tipButton("useBtn"));
    EXPECT_EQ(lastSent()["data"]["skillIndex"], Value(4));
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_4"], 2004);
    EXPECT_EQ(slotIcons(4), "1");
    EXPECT_EQ(toasts().back(), "添加预设技能成功！");

    // 2004 has just filled slot 4, so 2013 finds no active slot free although slot 5 is empty. The
    // request still goes out, with index 0.
    tap(*screen->cell(5));
    reply("SKILL_SET", TestGateway::refused(1103));
    tapAndWait(*tipButton("useBtn"));
    EXPECT_EQ(lastSent()["data"]["skillIndex"], Value(0)) << "a full group, never a passive slot";

    tap(*screen->cell(6));
    reply("SKILL_SET", TestGateway::ok({{"cfgSkillId", 2015}, {"idx", 5}}));
    tapAndWait(*tipButton("useBtn"));
    EXPECT_EQ(lastSent()["data"]["skillIndex"], Value(5));

    std::size_t sent = gateway.count();
    tap(*screen->cell(1));
    // A plain tap, because tapAndWait would wait for a request that should not come. The settle()
    // after it gives a wrongly sent one time to be counted.
    tap(*tipButton("useBtn"));
    settle();
    EXPECT_EQ(gateway.count(), sent) << "a skill in the preset already is not sent";
    EXPECT_EQ(toasts().back(), "您不能重复添加预设技能！！！");
    EXPECT_FALSE(screen->tip()->visible());
}

TEST_F(SkillPanelNewTest, APlacingReplyThatNamesNoSlotPlacesNothingAndOneThatDisplacesDropsTheSkillFromBattle) {
    learn(2001, 1);
    learn(2002, 0);
    learn(2003, 0);
    auto screen = open();
    // An idx of 0 names no slot, so even a successful reply leaves 2002 out of the preset and
    // raises no message.
    reply("SKILL_SET", TestGateway::ok({{"cfgSkillId", 2002}, {"idx", 0}}));
    tap(*screen->cell(2));
    tapAndWait(*tipButton("useBtn"));
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2001}));
    EXPECT_TRUE(toasts().empty()) << "no success to tell";

    // Slot 1 holds 2001. Placing 2002 there has to set the idx of 2001 back to 0 and drop it from
    // the preset, or two skills would claim one slot.
    reply("SKILL_SET", TestGateway::ok({{"cfgSkillId", 2002}, {"idx", 1}}));
    tap(*screen->cell(2));
    tapAndWait(*tipButton("useBtn"));
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2002}));
    EXPECT_EQ(SkillManager::inst().skillDic.at(2001)->idx, 0);
    EXPECT_EQ(slotIcons(1), "1");

    // An answer that places a skill where it is already leaves it there once.
    tap(*screen->cell(3));
    // Cell 3 is 2003, but the scripted reply still names 2002 and slot 1. The reply decides what
    // is placed, so 2002 must not enter the preset a second time.
    tapAndWait(*tipButton("useBtn"));
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2002}));
    EXPECT_EQ(SkillManager::inst().skillDic.at(2002)->idx, 1);
}

TEST_F(SkillPanelNewTest, PressingAndReleasingAnOccupiedSlotTakesOutTheSkillThatItsReplyNames) {
    learn(2001, 1);
    learn(2003, 4);
    learn(2015, 5);
    auto screen = open();
    reply("SKILL_DWON", TestGateway::ok({{"cfgSkillId", 2003}}));
    // Slot 4 is locked at level 39: the press tells the player so, and the skill in it is still
    // sent for removal.
    tapAndWait(*screen->slot(4));
    EXPECT_EQ(lastSent()["data"]["cfgSkillId"], Value(2003)) << "a locked slot still gives its skill up";
    EXPECT_EQ(toasts().front(), "该技能栏尚未开放！！");
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_4"], 0);
    EXPECT_EQ(slotIcons(4), "0");
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2001, 2015}));

    // The reply names the skill of slot 1, though slot 5 was pressed.
    reply("SKILL_DWON", TestGateway::ok({{"cfgSkillId", 2001}}));
    tapAndWait(*screen->slot(5));
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_1"], 0);
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_5"], 2015);
    EXPECT_EQ(SkillManager::inst().skillDic.at(2001)->idx, 0);

    std::size_t sent = gateway.count();
    // No request is expected, so this taps without waiting for an answer and compares the counts
    // after settling.
    tap(*screen->slot(2));
    settle();
    EXPECT_EQ(gateway.count(), sent) << "an empty slot gives nothing up";
}

TEST_F(SkillPanelNewTest, AnUpgradeSetsThePointsItsOwnCellAndTheTipAndAGarbledOneNothing) {
    learn(2001, 0, 1);
    learn(2002, 0, 2);
    auto screen = open();
    tap(*screen->cell(1));
    // The tip is open on 2001 while the reply names 2002, which shows whether the cell is found
    // from the reply or from the tip. The skillPoint of 1 is the new total in place of 5, not an
    // amount to take off.
    reply("SKILL_UP", TestGateway::ok({{"cfgSkillId", 2002}, {"level", 3}, {"skillPoint", 1}}));
    tapAndWait(*tipButton("skillUpBtn"));
    EXPECT_EQ(RoleData::inst().skillPoint, 1);
    EXPECT_EQ(screen->skin()->part<TextField>("skill_nun")->text(), "1");
    EXPECT_EQ(screen->cell(2)->part<TextField>("level")->text(), "3") << "the cell of the skill the reply names";
    EXPECT_EQ(screen->cell(1)->part<TextField>("level")->text(), "1");
    EXPECT_EQ(toasts().back(), "升级成功！！！");

    tap(*screen->cell(2));
    EXPECT_EQ(screen->tip()->skin()->part<TextField>("skillNum")->text(), "满级");
    // The second reply has a well-formed level beside its negative points, and the level must
    // still stay at 3. So both fields have to be checked before either is stored.
    for (const char* garbled : {R"({"cfgSkillId": 2002, "level": "high", "skillPoint": 1})",
                                R"({"cfgSkillId": 2002, "level": 4, "skillPoint": -1})"}) {
        reply("SKILL_UP", TestGateway::ok(Json::parse(garbled).value));
        // The tip lies over half its cell; the upgrade's tap hid it.
        if (!screen->tip()->visible()) tap(*screen->cell(2));
        tapAndWait(*tipButton("skillUpBtn"));
        EXPECT_EQ(SkillManager::inst().skillDic.at(2002)->level, 3) << garbled;
        EXPECT_EQ(RoleData::inst().skillPoint, 1) << garbled;
    }
}

// The wait indicator holds the screen while a request is out, so each reply is held over its own closing.
TEST_F(SkillPanelNewTest, RepliesAfterTheScreenClosedStillChangeThePointsAndThePreset) {
    learn(2001, 1);
    learn(2002, 0);
    // The wait makes sure that the request has left before the panel closes. The parameter sent is
    // the gateway's running total, hence 1 for the first call and 2 for the second.
    auto closeWhileHeld = [&](int cell, const char* button, const char* gate, std::size_t sent) {
        auto screen = open();
        tap(*screen->cell(cell));
        tap(*tipButton(button));
        pumpUntil([&] { return gateway.count() == sent; });
        turn([&] { ui.openPanelInMain<SkillPanelNew>(true); });
        // Drops the test's own reference, which would otherwise keep the closed panel alive while
        // the held reply comes in.
        screen.reset();
        gateway.open(gate);
        settle();
    };
    reply("SKILL_SET", TestGateway::heldUntil("set", TestGateway::ok({{"cfgSkillId", 2002}, {"idx", 2}})));
    closeWhileHeld(2, "useBtn", "set", 1);
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2001, 2002}));
    EXPECT_EQ(SkillManager::inst().skillDic.at(2002)->idx, 2);
    reply("SKILL_UP",
          TestGateway::heldUntil("up", TestGateway::ok({{"cfgSkillId", 2001}, {"level", 2}, {"skillPoint", 4}})));
    closeWhileHeld(1, "skillUpBtn", "up", 2);
    EXPECT_EQ(SkillManager::inst().skillDic.at(2001)->level, 2);
    EXPECT_EQ(RoleData::inst().skillPoint, 4);
}

// Refused, garbled and oversized answers to placing and taking out change neither the slots nor the preset.
TEST_F(SkillPanelNewTest, BadAnswersToPlacingAndTakingOutChangeNothing) {
    learn(2001, 1);
    learn(2002, 0);
    auto screen = open();
    // 4294967298 is 2^32 + 2 and would turn into a valid slot 2 if cut to 32 bits. The list
    // holding a 2 tests that a value of the wrong kind is not unwrapped into a number.
    const TestGateway::Reply answers[] = {
        TestGateway::refused(1103),
        TestGateway::ok({{"cfgSkillId", "青锋"}, {"idx", 2}}),
        TestGateway::ok({{"cfgSkillId", 2002}, {"idx", 4294967298.0}}),
        TestGateway::ok({{"cfgSkillId", 2002}, {"idx", Value::list({2})}}),
    };
    for (const auto& answer : answers) {
        reply("SKILL_SET", answer);
        reply("SKILL_DWON", answer);
        // Before the first tap there may be no tip at all, so the null test has to come first.
        if (!screen->tip() || !screen->tip()->visible()) tap(*screen->cell(2));
        tapAndWait(*tipButton("useBtn"));
        tapAndWait(*screen->slot(1));
        EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2001}));
        EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_1"], 2001);
        EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_2"], 0);
        EXPECT_EQ(slotIcons(1), "1");
    }
    // 2^32 + 1, which would wrap round to 1 in 32 bits.
    reply("SKILL_DWON", TestGateway::ok({{"cfgSkillId", 4294967297.0}}));
    tapAndWait(*screen->slot(1));
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_1"], 2001) << "an id past 32 bits is no skill";
}

TEST_F(SkillPanelNewTest, OpeningAndClosingTheScreenAndItsTipLeavesNothingBehind) {
    learn(2001, 1);
    learn(2015, 5);
    auto cycle = [&] {
        for (int i = 0; i < 200; ++i) {
            auto screen = open();
            tap(*screen->cell(1));
            turn([&] { ui.openPanelInMain<SkillPanelNew>(true); });
        }
    };
    // The first run lets whatever is created once and kept come into being before the count is
    // taken. In the second, an object lost per opening would show as a difference of 200.
    cycle();
    std::int64_t before = settledLiveCount();
    cycle();
    EXPECT_EQ(settledLiveCount(), before);
}
