/*
 * Drives Anmationbitmap as the battle does: a sprite takes its frames from the shared cache,
 * draw() moves them on, and step() lets the clock run for what happens later, such as attack ends,
 * knock-back, the ready signal and the head bar's trail. What a sprite tells the battle lands in
 * `reports` as short texts, and its ready signals are counted in `signals`, so tests can compare
 * order and number as well as content. The speed and the action flag sit in the shared
 * FightingManager, so the fixture resets the speed to 0 before each test.
 */
#include <algorithm>

#include "AnimationFixture.h"
#include "framework/utils/Debug.h"
#include "game/assets/IconLoader.h"
#include "game/fightingLoder/AnConst.h"
#include "game/fightingLoder/Anmationbitmap.h"
#include "game/fightingLoder/actionEvent.h"
#include "game/manager/FightingManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Picture.h"
#include "platform/text/TextField.h"

using namespace animation;

namespace {
constexpr int HERO = 7;

class Signals : public Object {
public:
    void loaded() { ++count; }
    int count = 0;
};
}  // namespace

/// Sprites of sets fed straight into the cache; files that are asked for are looked for in the build's folder.
class Sprites : public RuntimeTest {
protected:
    Sprites() {
        Library::current().setRoot(TAVRIN_ASSETS);
        Debug::setDebug(true);
        FightingLink::use(reports);
        speed(0);
    }
    // Frames side by side, ready to draw.
    void feed(const std::string& name, int action, int frames) {
        AnmationdataManger::inst().setAnimation("myLoad", name, action, strip(frames));
        // A failed ASSERT leaves only this helper; the calling test goes on, without the frames it
        // asked for.
        ASSERT_TRUE(awaitReady({AnmationdataManger::inst().getAnmationData("myLoad", name, action)}));
    }
    Ref<Anmationbitmap> sprite(const std::string& name) {
        auto s = make<Anmationbitmap>();
        // The category differs from the one in feed(); the entry is still found, as the cache goes
        // by set name and action.
        s->setSourcedata("anything", name);
        s->uId = HERO;
        s->on(actionEvent::McLoadComplete, signals.get(), &Signals::loaded);
        return s;
    }
    // The frame shown, from 1; 0 for none.
    static int shown(const Anmationbitmap& s) {
        const Ref<Pixels>& pixels = s.picture().pixels();
        if (!pixels) return 0;
        const auto& frames = s.data()->bitarr;
        // Frames are told apart by the pixels shown, and the first match counts, so two records
        // sharing one picture would both give the lower number.
        auto found = std::ranges::find_if(frames, [&](const auto& frame) { return frame->shows(*pixels); });
        return found == frames.end() ? 0 : static_cast<int>(found - frames.begin()) + 1;
    }
    static void speed(int s) { FightingManager::inst().fightingSpeed = s; }
    void draws(Anmationbitmap& s, int n) {
        for (int i = 0; i < n; ++i) s.draw();
    }
    // What reached the battle, the loading bar aside.
    std::vector<std::string> said() const {
        std::vector<std::string> out;
        std::ranges::copy_if(reports->heard, std::back_inserter(out), [](auto& h) { return h != "progress"; });
        return out;
    }

    Ref<Reports> reports = make<Reports>();
    Ref<Signals> signals = make<Signals>();
};

// A draw moves on when more than `speed` draws have gone by since the last step: every draw at 0,
// every second one at 1. In the third row draw 1 waits, draws 2 to 4 step to 1, 1 and 2, draw 5
// waits again, and draws 6 and 7 step to 3 and 4.
TEST_F(Sprites, FramesStepAtTheBattleSpeedReadAtEveryCall) {
    feed("idle", 0, 4);
    struct Case {
        std::vector<int> speeds;
        std::vector<int> frames;
    } cases[] = {
        // Without gotoPlay the counter starts at 0, so the first frame shows on two steps.
        {{0, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 3, 4, 1, 2}},
        {{1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 2, 2}},
        {{1, 1, 0, 0, 1, 1, 0}, {0, 1, 1, 2, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        auto s = sprite("idle");
        s->load();
        std::vector<int> seen;
        for (int sp : c.speeds) {
            speed(sp);
            s->draw();
            seen.push_back(shown(*s));
        }
        EXPECT_EQ(seen, c.frames);
    }
}

// strip() gives the offset (4, 50) and the anchors (i, 10 + i). A figure stands at minus their
// sum: its second frame at -(4 + 1) = -5 and -(50 + 11) = -61. An effect is drawn at double size,
// which doubles the anchor but not the offset: -(4 + 2) = -6 and -(50 + 22) = -72. A roleScaleX of
// -1 turns the sign of x and of the picture's scaleX alone.
TEST_F(Sprites, FramesStandByTheirAnchorsAndMirrorEveryFrameTheFirstIncluded) {
    feed("pose", 1, 3);
    struct Case {
        int roleType;
        double scaleX;
        double x1, y1, x2, y2, pictureScaleX, pictureScaleY;
    } cases[] = {
        {1, 1, -4, -60, -5, -61, 1, 1},
        {1, -1, 4, -60, 5, -61, -1, 1},
        {Anmationbitmap::EFFECT, 1, -4, -70, -6, -72, 2, 2},
        {Anmationbitmap::EFFECT, -1, 4, -70, 6, -72, -2, 2},
    };
    for (const Case& c : cases) {
        auto s = sprite("pose");
        s->roleType = c.roleType;
        s->roleScaleX = c.scaleX;
        // Unlike load(), gotoPlay shows frame 1 right away, so the next draw already brings frame
        // 2.
        s->gotoPlay(AnConst::COMMONFT, 1);
        const Picture& p = s->picture();
        EXPECT_EQ(shown(*s), 1);
        EXPECT_EQ(p.x(), c.x1) << c.roleType << " " << c.scaleX;
        EXPECT_EQ(p.y(), c.y1);
        EXPECT_EQ(p.scaleX(), c.pictureScaleX);
        EXPECT_EQ(p.scaleY(), c.pictureScaleY);
        s->draw();
        EXPECT_EQ(shown(*s), 2);
        EXPECT_EQ(p.x(), c.x2) << c.roleType << " " << c.scaleX;
        EXPECT_EQ(p.y(), c.y2);
    }
}

// Every attack, skill actions 7 and 8 too, hands the round on exactly once: at its hit frame and when it ends.
TEST_F(Sprites, AnAttackReportsItsCastAndHitFramesAndItsEndOnce) {
    // "attack" carries two flags: whether the blow lands and whether the round is handed on. With
    // a hit frame of 2 they come apart, the blow at frame 2 and the round at the end, with the
    // cast of frame 3 in between. Without a usable hit frame the end carries both.
    const std::vector<std::string> landedAtTheHitFrame = {"attack true false", "cast 2 7", "attack false true"};
    const std::vector<std::string> landedAtTheEnd = {"cast 2 7", "attack true true"};
    struct Case {
        int action, hitFrame;
        std::vector<std::string> heard;
    } cases[] = {
        {1, 2, landedAtTheHitFrame}, {4, 2, landedAtTheHitFrame}, {5, 2, landedAtTheHitFrame},
        {6, 2, landedAtTheHitFrame}, {7, 2, landedAtTheHitFrame}, {8, 2, landedAtTheHitFrame},
        {1, 4, landedAtTheEnd},  // the last frame is never reported
        {1, 0, landedAtTheEnd},
    };
    feed("hero", 0, 2);
    for (int action = 1; action <= 8; ++action) feed("hero", action, 4);
    for (const Case& c : cases) {
        reports->heard.clear();
        auto s = sprite("hero");
        s->roleSkillEffectType = 2;
        s->isAttickEffectAction = true;
        s->trajectoryAction = 3;
        s->isEffectFarm = true;
        s->targetEffectActionfarm = c.hitFrame;
        s->gotoPlay(c.action, 1);
        draws(*s, 3);
        EXPECT_EQ(s->Action, AnConst::BREATH) << "action " << c.action << " went back to idle";
        step(99);
        EXPECT_EQ(said().size(), c.heard.size() - 1) << "the end came before its 100 ms";
        step(1);
        draws(*s, 20);
        step(1000);
        EXPECT_EQ(said(), c.heard) << "action " << c.action << ", hit frame " << c.hitFrame;
    }
}

// Counted from the last frame of the reaction, the knock comes at 100 ms, standing up or dying at
// 700 ms, and the final report of the last target at 900 ms.
TEST_F(Sprites, AHitFigureIsKnockedBackAndStandsAgainOrDies) {
    feed("foe", 0, 2);
    feed("foe", 2, 2);
    feed("foe", 3, 3);
    speed(1);
    struct Case {
        int hp;
        std::vector<std::string> heard;
        int action;
        bool playing, headBar;
    } cases[] = {
        {30, {"knock 7", "last"}, AnConst::BREATH, true, true},
        {0, {"knock 7", "last"}, AnConst::DEATH, false, false},
    };
    for (const Case& c : cases) {
        reports->heard.clear();
        auto s = sprite("foe");
        s->allHp = 100;
        s->setInformationHp(c.hp);
        auto buff = make<Sprite>();
        s->addChild(buff);
        s->buffIdDic[8001] = buff;
        s->isLast = true;
        FightingManager::inst().isAttick = true;
        s->gotoPlay(AnConst::EFFECTTARGET, 1);
        draws(*s, 2);
        EXPECT_FALSE(FightingManager::inst().isAttick) << "the reaction's end clears the action flag";
        step(99);
        EXPECT_TRUE(said().empty());
        step(1);
        EXPECT_EQ(said(), std::vector<std::string>{"knock 7"});
        step(600);
        EXPECT_EQ(s->Action, c.action) << "700 ms after the last frame";
        step(199);
        EXPECT_EQ(said().size(), 1u) << "the last target waits 200 ms at normal speed";
        step(1);
        // Twelve draws are six steps at speed 1, enough for the three death frames to start over
        // if they did not stop.
        draws(*s, 12);
        step(2000);
        EXPECT_EQ(said(), c.heard);
        EXPECT_EQ(s->Action, c.action);
        EXPECT_EQ(s->playing(), c.playing);
        EXPECT_EQ(s->headBar().visible(), c.headBar);
        EXPECT_EQ(buff->parent() == s.get(), c.hp > 0) << "buff effects go with the figure";
        if (c.hp <= 0) {
            EXPECT_EQ(shown(*s), 3) << "the dead keep their last frame";
        }
    }
}

TEST_F(Sprites, AOneShotSpriteHoldsItsLastFrameAndCanBeSent) {
    feed("spark", 0, 3);
    auto s = sprite("spark");
    s->playNum = 1;
    s->load();
    // It can be sent once the counter stands on the last frame.
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(s->CanSend());
        s->draw();
        seen.push_back(shown(*s));
    }
    // The values come in pairs, CanSend before a draw and the frame after it. The counter starts
    // at 0 and runs one ahead of the picture: after the third draw frame 2 is shown but the
    // counter stands at 3, so the fourth pair is already 1, 3.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0, 2, 1, 3, 1, 3, 1, 3}));
    EXPECT_FALSE(s->playing());
    s->gotoPlay(AnConst::BREATH, 1);
    EXPECT_FALSE(s->playing()) << "the same action and direction change nothing";
}

TEST_F(Sprites, AnActionAskedForBeforeItIsReadyPlaysFromItsFirstFrame) {
    feed("late", 0, 2);
    // Set directly and not through feed(), which would wait: the three draws below must meet an
    // entry whose atlas has not been cut.
    AnmationdataManger::inst().setAnimation("myLoad", "late", 1, strip(3));
    auto s = sprite("late");
    s->gotoPlay(AnConst::COMMONFT, 1);
    draws(*s, 3);
    EXPECT_FALSE(s->picture().pixels());
    ASSERT_TRUE(awaitReady({s->data()}));
    s->draw();
    EXPECT_EQ(shown(*s), 1);
    s->draw();
    EXPECT_EQ(shown(*s), 2);
}

TEST_F(Sprites, TheReadySignalComesOnceAtTheNextSecond) {
    feed("ready", 0, 2);
    auto s = sprite("ready");
    s->load();
    step(999);
    EXPECT_EQ(signals->count, 0);
    step(1);
    EXPECT_EQ(signals->count, 1);
    EXPECT_EQ(shown(*s), 1) << "the signal comes with the first frame drawn";
    step(3000);
    EXPECT_EQ(signals->count, 1);
}

// Nothing waits for ever: a set that is missing signals and ends like an empty one.
TEST_F(Sprites, AMissingSetSignalsAndEndsItsAttackAll) {
    auto s = sprite("nobody");
    s->load();
    ASSERT_TRUE(EventPump::runUntil([&] { return s->data()->ready; }, patienceMs));
    step(1000);
    EXPECT_EQ(signals->count, 1);
    s->gotoPlay(AnConst::SKILLFT3, 1);
    // The skill action has an entry of its own, so the idle file's failure does not make it ready
    // and it must be waited for too.
    ASSERT_TRUE(EventPump::runUntil([&] { return s->data()->ready; }, patienceMs));
    draws(*s, 3);
    step(300);
    draws(*s, 3);
    step(300);
    EXPECT_EQ(said(), std::vector<std::string>{"attack true true"});
    EXPECT_TRUE(std::ranges::any_of(traced, [](auto& l) { return l.find("nobody") != std::string::npos; }));
}

TEST_F(Sprites, AnActionThatNeverComesIsGivenUpAfterTenSeconds) {
    // The first sprite makes the download fail, which leaves the id in the queue; with the cache
    // emptied, the second sprite gets a new entry that nothing will fill. Both stay alive, so each
    // adds one signal to the count.
    auto first = sprite("lost");
    first->load();
    ASSERT_TRUE(EventPump::runUntil([&] { return first->data()->ready; }, patienceMs));
    AnmationdataManger::inst().clearAnmation();  // without emptying the queue: its id starts nothing
    auto s = sprite("lost");
    s->load();
    step(9000);
    EXPECT_FALSE(s->data()->ready);
    step(1000);
    EXPECT_TRUE(s->data()->ready);
    EXPECT_EQ(signals->count, 2);
}

TEST_F(Sprites, TheHeadBarStandsOverTheFirstIdleFrameAndItsTrailFollowsTheHitPoints) {
    feed("bar", 0, 2);
    auto s = sprite("bar");
    Clip& head = s->headBar();
    // Taken before any hit points are set, so it is the width of a full bar.
    double full = head.part<Clip>("hp")->part<DisplayObject>("mask")->width();
    double width = head.width(), height = head.height();
    s->load();
    s->draw();
    EXPECT_EQ(head.x(), -width / 2);
    EXPECT_EQ(head.y(), s->picture().y() - height);
    s->draw();
    EXPECT_EQ(head.y(), s->picture().y() - height) << "placed once";

    auto bar = [&](const char* name) { return head.part<Clip>(name)->part<DisplayObject>("mask")->width(); };
    s->allHp = 100;
    s->setInformationHp(50);
    EXPECT_DOUBLE_EQ(bar("hp"), full / 2);
    step(50);
    // The trail covers the difference of full / 2 in 400 / 50 = 8 steps, so one step takes off
    // full / 16.
    EXPECT_DOUBLE_EQ(bar("hpBg"), full - full / 16);
    step(350);
    EXPECT_DOUBLE_EQ(bar("hpBg"), full / 2) << "a fall trails over 400 ms";
    s->setInformationHp(100);
    EXPECT_DOUBLE_EQ(bar("hpBg"), full / 2);
    step(50);
    EXPECT_DOUBLE_EQ(bar("hpBg"), full) << "a rise catches up at the first step";
    step(500);
    EXPECT_DOUBLE_EQ(bar("hpBg"), full) << "and stays with the bar";

    s->allHp = 0;
    // With a total of 0 there is no ratio to form: hit points above 0 show a full bar, 0 an empty
    // one.
    for (auto [hp, shownWidth] : {std::pair{10, full}, {0, 0.0}}) {
        s->setInformationHp(hp);
        EXPECT_EQ(bar("hp"), shownWidth) << "no full hit points: " << hp;
    }
    s->setLevel(12);
    EXPECT_EQ(head.part<TextField>("level")->text(), "12");
}

TEST_F(Sprites, BuffIconsStandInRowsAndReplaceTheLastOnes) {
    auto s = sprite("buffs");
    s->addBuffIcon({8001, 8002, 8003, 8004, 8001});
    ASSERT_EQ(s->buffIconDic.size(), 4u);
    // The fourth id has index 3: x = 15 + 72 = 87, one row of 35 up at y = -55, and x goes on
    // counting in the new row.
    EXPECT_EQ(s->buffIconDic[8004]->x(), 15 + 24 * 3);
    EXPECT_EQ(s->buffIconDic[8004]->y(), -20 - 35);
    EXPECT_EQ(s->buffIconDic[8002]->y(), -20);
    s->addBuffIcon({8003});
    int icons = 0;
    // Counted among the children because the dictionary keeps one icon for an id: a second 8001
    // left on the bar would not show there.
    for (const auto& child : s->headBar().children()) icons += child.as<IconLoader>() ? 1 : 0;
    EXPECT_EQ(icons, 1) << "repeated ids went as well";
    s->addBuffIcon({});
    EXPECT_TRUE(s->buffIconDic.empty());
}

// The baked heroes, as the battle asks for them: six actions in their folder, the later skills without it.
TEST_F(Sprites, ABakedHeroIsReadyToPlayEveryAction) {
    auto s = sprite("role3010011");
    for (int action : AnConst::actionArr) {
        s->Action = action;
        EXPECT_TRUE(s->load("role30/1001"));
    }
    s->gotoPlay(AnConst::BREATH, 1);
    s->gotoPlay(AnConst::SKILLFT3, 1);
    std::vector<Ref<ActionData>> entries;
    for (int action = 0; action <= AnConst::SKILLFT3; ++action)
        entries.push_back(AnmationdataManger::inst().getAnmationData("myLoad", "role3010011", action));
    ASSERT_TRUE(awaitReady(entries));
    // Six downloads come from the loop above and the seventh from gotoPlay, which fetches the
    // later skill itself.
    EXPECT_EQ(std::ranges::count(reports->heard, "progress"), 7);
    for (const Ref<ActionData>& e : entries) {
        ASSERT_GT(e->itmelen, 1) << "action " << e->action << " came without frames";
        for (std::size_t f = 0; f < e->bitarr.size(); ++f)
            EXPECT_EQ(e->bitarr[f]->width(), e->itmerect[f].rect.width) << "action " << e->action;
    }
    s->draw();
    EXPECT_GT(shown(*s), 0);
    step(1000);
    EXPECT_EQ(signals->count, 1);
}
