/*
 * Plays the role creation screen with touches on a design-sized stage. Swipes turn a terrace of
 * three pairs, taps switch between the man and the woman of the front pair, and the buttons ask
 * for a name or create the hero. Movement goes on by frames and replies arrive by pumping events,
 * so tests settle the one and wait for the other before they look. The gateway's replies are
 * chosen per command, and the document records the entry into the game.
 */
#include "CreateRoleFixture.h"
#include "game/assets/IconLoader.h"
#include "game/view/createRole/CreateRole.h"

namespace {
constexpr const char* NAME = "林一刀";
}  // namespace

class CreateRoleTest : public CreationTest {
protected:
    CreateRoleTest() {
        gateway.answer([this](const Received& r) {
            if (r.envelope["command"] == Value("CREATE_NAME"))
                return TestGateway::ok({{"name", r.envelope["data"]["sex"].toInt() == 1 ? NAME : "苏晚晴"}});
            // Read at the time of the request, so a test can change the reply between two
            // attempts.
            if (r.envelope["command"] == Value("CREATE")) return createAnswer;
            return TestGateway::ok(Value::object());
        });
    }
    void TearDown() override {
        screen.reset();
        CreationTest::TearDown();
    }

    /// Shows the screen and lets the first hero step forward and the first name arrive.
    void show() {
        turn([&] {
            document->addChild(screen);
            screen->initialize();
        });
        settle();
        // The screen opens on a man, so the man's name marks the end of the opening request. A
        // test that counts requests or edits the name can start from there.
        pumpUntil([&] { return nameField()->text() == NAME; });
    }
    /// Frames until nothing turns or steps any more.
    void settle() {
        // At most 200 frames, or 6.6 seconds of stage time, so a movement that never ends fails
        // the test instead of hanging it.
        for (int i = 0; i < 200 && screen->isMove(); ++i) frames(1);
        EXPECT_FALSE(screen->isMove());
    }

    Ref<Clip> skin() const { return screen->childAt(0).as<Clip>(); }
    Ref<Clip> person(int i) const { return skin()->part<Clip>("person" + std::to_string(i)); }
    Ref<Clip> figure(int i, const char* sex) const { return person(i)->part<Clip>(sex); }
    bool dimmed(int i, const char* sex) const { return figure(i, sex)->part<DisplayObject>("role_mask")->visible(); }
    Ref<TextField> nameField() const { return skin()->part<TextField>("roleName"); }
    // Follows the current role, so taps and swipes hit the right pair after the terrace has
    // turned.
    Point front() const { return middle(*person(screen->currentRole())->part<Clip>("role_zu")); }
    // The job picture sits in the screen's second child, outside the skin.
    std::string jobPicture() const { return screen->childAt(1).as<Container>()->childAt(0).as<IconLoader>()->url(); }

    /// A finger across the terrace by `dx` design pixels, starting on the pair in front.
    void swipe(double dx) {
        // Taken once before the press, as the pair may move away under the finger.
        Point from = front();
        press(from);
        move({from.x + dx / 2, from.y});
        move({from.x + dx, from.y});
        release({from.x + dx, from.y});
    }
    void tapCreate() { tap(middle(*skin()->part<Clip>("createBtn"))); }

    TestGateway::Reply createAnswer = TestGateway::ok({{"roleData", {{"name", NAME}}}, {"hero", {{"heroId", 9}}}});
    Ref<CreateRole> screen = make<CreateRole>();
};

TEST_F(CreateRoleTest, OpensOnTheManOfTheFirstJobWithANameForHimAndItsJobExplained) {
    show();
    EXPECT_EQ(screen->currentJob(), 1001);
    EXPECT_EQ(screen->currentSex(), CreateRole::MALE);
    EXPECT_EQ(screen->currentFrame(), 1);
    EXPECT_EQ(figure(1, "boy")->currentFrame(), CreateRole::CHOSEN_FRAME);
    EXPECT_FALSE(dimmed(1, "boy"));
    EXPECT_TRUE(dimmed(1, "girl"));
    ASSERT_EQ(sent("CREATE_NAME").size(), 1u);
    EXPECT_EQ(sent("CREATE_NAME")[0]["sex"], Value(1));
    EXPECT_EQ(jobPicture(), "assets/jobExplainIcon/1001.png");
    EXPECT_TRUE(skin()->part<Container>("turntable")->children().back() == person(1)) << "the pair in front is on top";
}

// Each swipe turns the terrace to the next job and the pair in front changes sex; three make a full round.
TEST_F(CreateRoleTest, SwipesTurnTheTerraceRoundTheJobsAndEachTurnChangesTheSex) {
    // One swipe length with the job and the terrace frame expected after each of three swipes. A
    // frame belongs to a job: 1001 rests at 1, 1003 at 21 and 1002 at 41, so opposite swipes visit
    // the same frames in reverse.
    struct Case {
        double dx;
        int jobs[3];
        int frames[3];
    };
    const Case cases[] = {{-120, {1003, 1002, 1001}, {21, 41, 1}}, {120, {1002, 1003, 1001}, {41, 21, 1}}};
    for (const Case& c : cases) {
        // A new screen starts from job 1001 and the man again; three turns of the old one would
        // have left the woman in front.
        screen = make<CreateRole>();
        show();
        int sex = screen->currentSex();
        for (int k = 0; k < 3; ++k) {
            swipe(c.dx);
            // Asked before any frame runs, so the release itself must start the turn. Otherwise
            // settle would return at once.
            EXPECT_TRUE(screen->isMove());
            settle();
            sex = sex == CreateRole::MALE ? CreateRole::FEMALE : CreateRole::MALE;
            // Roles count from 1 and are the job less the base: job 1003 is role 3, shown by
            // person3.
            int job = c.jobs[k], role = job - CreateRole::JOB_BASE;
            EXPECT_EQ(screen->currentJob(), job) << c.dx << " swipe " << k;
            EXPECT_EQ(screen->currentRole(), role);
            EXPECT_EQ(screen->currentFrame(), c.frames[k]);
            EXPECT_EQ(screen->currentSex(), sex);
            const char* chosen = sex == CreateRole::MALE ? "boy" : "girl";
            const char* other = sex == CreateRole::MALE ? "girl" : "boy";
            EXPECT_EQ(figure(role, chosen)->currentFrame(), CreateRole::CHOSEN_FRAME);
            EXPECT_FALSE(dimmed(role, chosen));
            EXPECT_TRUE(dimmed(role, other));
            EXPECT_EQ(jobPicture(), "assets/jobExplainIcon/" + std::to_string(job) + ".png");
            EXPECT_TRUE(skin()->part<Container>("turntable")->children().back() == person(role));
        }
    }
}

TEST_F(CreateRoleTest, AShortSwipeKeepsTheJobButChangesTheSexAndTapsSwitchItBackAndForth) {
    show();
    // One pixel short of the step that turns the terrace, so it comes back to frame 1.
    swipe(-(CreateRole::DRAG_STEP - 1));
    settle();
    EXPECT_EQ(screen->currentJob(), 1001);
    EXPECT_EQ(screen->currentFrame(), 1);
    EXPECT_EQ(screen->currentSex(), CreateRole::FEMALE);

    // The short swipe left the woman in front, so the first tap brings back the man.
    for (int expected : {CreateRole::MALE, CreateRole::FEMALE}) {
        tap(front());
        settle();
        EXPECT_EQ(screen->currentSex(), expected);
        EXPECT_EQ(figure(1, expected == CreateRole::MALE ? "boy" : "girl")->currentFrame(), CreateRole::CHOSEN_FRAME);
        // The one not chosen has stepped back and rests on its own frame.
        EXPECT_EQ(figure(1, expected == CreateRole::MALE ? "girl" : "boy")->currentFrame(), CreateRole::LEFT_FRAME);
    }
}

TEST_F(CreateRoleTest, WhileAHeroStepsOrTheTerraceTurnsTheFingerIsIgnored) {
    show();
    tap(front());
    // Sent with no frame in between, while the first step is still running. Had it counted, the
    // man would be in front again.
    tap(front());
    settle();
    EXPECT_EQ(screen->currentSex(), CreateRole::FEMALE) << "the second tap came while the woman stepped forward";

    swipe(-120);
    // Had this one counted as well, the terrace would have gone on from 1003 to 1002.
    swipe(-120);
    settle();
    EXPECT_EQ(screen->currentJob(), 1003) << "the second swipe came while the terrace turned";
}

TEST_F(CreateRoleTest, TheRandomButtonAsksANameForTheChosenSex) {
    show();
    tap(front());
    settle();
    tap(middle(*skin()->part<Clip>("randomBtn")));
    pumpUntil([&] { return nameField()->text() == "苏晚晴"; });
    // The last request is checked because the screen already sent one for the man when it opened.
    EXPECT_EQ(sent("CREATE_NAME").back()["sex"], Value(2));
}

TEST_F(CreateRoleTest, AnEmptyNameIsRefusedBeforeAnythingIsSent) {
    show();
    stage->resize(1920, 2880);  // a tall phone: the notice is placed on the design screen all the same
    nameField()->setText("");
    tapCreate();
    // The notice is there right after the tap, with no events pumped, so the refusal did not wait
    // for the gateway.
    EXPECT_EQ(toasts(), std::vector<std::string>{CreateRole::NO_NAME});
    EXPECT_TRUE(sent("CREATE").empty());
    auto toast = document->childAt(document->numChildren() - 1).as<Clip>();
    ASSERT_TRUE(toast && toast->symbol() == "info");
    // Measured in the document's own coordinates, 960 / 3 = 320 although the stage is now 2880
    // high. The margin of 20 leaves room for the rise.
    EXPECT_NEAR(toast->y(), 960 / 3, 20) << "a third of the way down, rising";
}

TEST_F(CreateRoleTest, CreatingSendsTheChoiceOnceAndEntersTheGameWithTheReply) {
    // Wraps the normal reply so that the gateway holds it back until the test opens "create",
    // which keeps the first request unanswered for the second tap.
    createAnswer = TestGateway::heldUntil("create", createAnswer);
    show();
    tapCreate();
    pumpUntil([&] { return sent("CREATE").size() == 1; });
    tapCreate();
    gateway.open("create");
    pumpUntil([&] { return document->entered.size() == 1; });

    ASSERT_EQ(sent("CREATE").size(), 1u) << "the second tap came while the first was unanswered";
    const Value args = sent("CREATE")[0];
    EXPECT_EQ(args["account"], Value("player"));
    EXPECT_EQ(args["name"], Value(NAME));
    EXPECT_EQ(args["job"], Value(1001));
    EXPECT_EQ(args["sex"], Value(1));
    EXPECT_EQ(args["platformId"], Value(100));
    EXPECT_EQ(document->entered[0]["roleData"]["name"], Value(NAME));
    EXPECT_EQ(screen->numChildren(), 1) << "the skin is gone, the job picture stays until the screen does";
}

// The player may mend the name and try again.
TEST_F(CreateRoleTest, AFailedCreationLeavesTheScreenAsItWas) {
    show();
    // One refusal by the game's own code and one failed HTTP status, which must end the same way
    // for the player.
    for (const auto& failure : {TestGateway::refused(1003), TestGateway::status(500)}) {
        createAnswer = failure;
        // Counted anew on each pass, since the first failure's request and perhaps its notice are
        // still there on the second.
        std::size_t before = sent("CREATE").size(), shown = toasts().size();
        tapCreate();
        // The notice also marks the end of the attempt. A tap made before that would be ignored as
        // a repeat.
        pumpUntil([&] { return toasts().size() > shown; });
        EXPECT_EQ(sent("CREATE").size(), before + 1);
        EXPECT_TRUE(document->entered.empty());
        EXPECT_TRUE(skin()->parent() == screen.get());
    }
    // A success after two failures shows that a failed attempt does not leave the button blocked.
    createAnswer = TestGateway::ok({{"roleData", {{"name", NAME}}}});
    tapCreate();
    pumpUntil([&] { return document->entered.size() == 1; });
}

TEST_F(CreateRoleTest, LeavingDropsTheScreenFromTheCache) {
    show();
    screen->destroy();
    ASSERT_EQ(document->forgotten.size(), 1u);
    // Compares the type objects by value, as two addresses may stand for the same type.
    EXPECT_EQ(*document->forgotten[0], typeid(CreateRole));
}
