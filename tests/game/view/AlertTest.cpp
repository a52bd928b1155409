/*
 * Drives the alert box through touches on the stage and checks its layout, its answers and how
 * stacked boxes close. Each Alert::show adds a new AlertFrame clip to app, where boxes() finds it
 * by symbol, and top() relies on the latest one being last in that list. Answers records which
 * callback ran and with what parameter. Taps go through the stage's hit testing, so the veil and
 * the stacking of boxes take part in the results.
 */
#include "../DocumentFixture.h"
#include "game/data/Role/RoleLinks.h"
#include "game/view/compement/Alert.h"
#include "platform/display/Graphics.h"

/// Hears what a box answers.
class Answers : public Object {
public:
    void ok(const Value& param) { oks.push_back(param); }
    void cancel(const Value& param) { cancels.push_back(param); }
    void plain() { ++plains; }
    /// Opens a second box from inside the first one's OK.
    void openAnother(const Value&) {
        // Read before the second show, so a count of 1 proves that the first box is still open
        // while its answer runs.
        openBoxes = Alert::openCount();
        Alert::show("第二个", Alert::NOTICE);
    }

    std::vector<Value> oks, cancels;
    int plains = 0;
    int openBoxes = 0;
};

class AlertTest : public DocumentFixture {
protected:
    // Fixture members live until the destructor, which runs after TearDown, so the test's
    // reference is dropped here by hand before the base class takes things down.
    void TearDown() override {
        answers.reset();
        DocumentFixture::TearDown();
    }

    std::vector<Ref<Clip>> boxes() const {
        std::vector<Ref<Clip>> found;
        for (const auto& child : app->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "AlertFrame") found.push_back(clip);
        return found;
    }
    // Needs at least one open box, since back() on an empty vector is undefined.
    Ref<Clip> top() const { return boxes().back(); }

    void tap(Point at) {
        stage->touchBegin(1, at);
        stage->touchEnd(1, at);
    }
    void tap(const Ref<Clip>& box, const char* part) {
        // The part's bounds are taken in stage coordinates, because the touches are sent to the
        // stage; the centre is what gets tapped.
        Rect r = box->part<Clip>(part)->bounds(stage.get());
        tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    void showAnswered(int type = Alert::OK_CANCEL, Value param = {}) {
        Alert::show("确定删除好友？", type, {answers, &Answers::ok}, {answers, &Answers::cancel}, std::move(param));
    }

    Ref<Answers> answers = make<Answers>();
};

TEST_F(AlertTest, EachTypeShowsItsButtonsAndText) {
    // An untouched clip supplies the expected sizes. A shown box cannot, because its veil widens
    // its bounds to the whole screen.
    Ref<Clip> built = Library::current().create("AlertFrame");
    const double builtWidth = built->width();
    const double okX = built->part<Clip>("okBtn")->x();
    const double cancelWidth = built->part<Clip>("cancelBtn")->width();
    struct Case {
        int type;
        bool ok, cancel;
        double okX;
        std::string text;
    };
    // Type 2 shows OK alone and moves it to where a button of cancelBtn's width would be centred.
    // Type 3 drops the leading line break, and type 7 acts like type 1.
    for (const Case& c :
         {Case{0, false, false, okX, "\n好友 张三 请求加你"}, Case{1, true, true, okX, "\n好友 张三 请求加你"},
          Case{2, true, false, (builtWidth - cancelWidth) / 2, "\n好友 张三 请求加你"},
          Case{3, false, false, okX, "好友 张三 请求加你"}, Case{7, true, true, okX, "\n好友 张三 请求加你"}}) {
        SCOPED_TRACE(c.type);
        Alert::show("<font color='#ff6600'>好友</font> 张三 请求加你", c.type);
        auto box = top();
        EXPECT_EQ(box->part<Clip>("okBtn")->visible(), c.ok);
        EXPECT_EQ(box->part<Clip>("cancelBtn")->visible(), c.cancel);
        EXPECT_TRUE(box->part<Clip>("close")->visible());
        EXPECT_DOUBLE_EQ(box->part<Clip>("okBtn")->x(), c.okX);
        EXPECT_EQ(box->part<TextField>("txt")->text(), c.text) << "the markup should be read, not shown";
        EXPECT_EQ(box->part<TextField>("txt")->htmlText().find("&lt;"), std::string::npos);
        EXPECT_DOUBLE_EQ(box->x(), (640 - builtWidth) / 2);
        EXPECT_DOUBLE_EQ(box->y(), (960 - built->height()) / 2);
    }
    EXPECT_EQ(boxes().size(), 5u) << "every show opens a box of its own";
    // With five boxes open, okBtn() belongs to the latest.
    EXPECT_EQ(Alert::okBtn(), top()->part<Clip>("okBtn"));
}

TEST_F(AlertTest, TheVeilDimsTheWholeScreenAndTakesEveryTapOutsideTheBox) {
    // Something to hit lies under the box, so a gap in the veil would show up as a hit on this
    // sprite.
    auto under = make<Sprite>();
    under->graphics().beginFill(0xc8492f);
    under->graphics().drawRect(0, 0, 640, 960);
    app->addChild(under);
    showAnswered();
    auto box = top();
    Rect covered = box->bounds(stage.get());
    EXPECT_DOUBLE_EQ(covered.x, 0);
    EXPECT_DOUBLE_EQ(covered.y, 0);
    EXPECT_DOUBLE_EQ(covered.width, 640);
    EXPECT_DOUBLE_EQ(covered.height, 960);
    for (Point at : {Point{2, 2}, Point{638, 958}, Point{320, 40}, Point{320, 900}}) {
        DisplayObject* hit = stage->hitTarget(at);
        EXPECT_TRUE(hit == box.get() || box->contains(hit)) << at.x << ", " << at.y;
        tap(at);
    }
    EXPECT_EQ(boxes().size(), 1u) << "a tap outside closed the box";
    EXPECT_TRUE(answers->oks.empty() && answers->cancels.empty());
}

TEST_F(AlertTest, EachButtonAnswersOnceAndClosesOnlyItsOwnBox) {
    struct Case {
        const char* button;
        size_t oks, cancels;
    };
    for (const Case& c : {Case{"okBtn", 1, 0}, Case{"cancelBtn", 0, 1}, Case{"close", 0, 0}}) {
        SCOPED_TRACE(c.button);
        // A fresh recorder for each pass, so the counts start at zero.
        answers = make<Answers>();
        // Without OK and Cancel, so that a second tap on the same place meets only its text and veil.
        Alert::show("下面的", Alert::NO_BUTTONS, {answers, &Answers::ok}, {answers, &Answers::cancel}, "below");
        auto below = top();
        // The two boxes carry different parameters, 42 and "below", so an answer from the wrong
        // box would show in the checked values.
        showAnswered(Alert::OK_CANCEL, 42);
        auto above = top();
        tap(above, c.button);
        EXPECT_EQ(above->parent(), nullptr);
        EXPECT_EQ(below->parent(), app.get());
        ASSERT_EQ(answers->oks.size(), c.oks);
        ASSERT_EQ(answers->cancels.size(), c.cancels);
        for (const Value& param : answers->oks) EXPECT_EQ(param, 42);
        for (const Value& param : answers->cancels) EXPECT_EQ(param, 42);
        // After close the second tap is left out: both boxes sit at the same spot, so it would
        // land on the lower box's own close button.
        if (c.oks + c.cancels) {
            tap(above, c.button);
            EXPECT_EQ(answers->oks.size() + answers->cancels.size(), c.oks + c.cancels) << "answered twice";
            EXPECT_EQ(below->parent(), app.get());
        }
        tap(below, "close");
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(Alert::openCount(), 0);
    }
}

TEST_F(AlertTest, AnOkThatOpensAnotherBoxHandsTheGuideTheNewOne) {
    Alert::show("第一个", Alert::OK_CANCEL, {answers, &Answers::openAnother});
    auto first = top();
    tap(first, "okBtn");
    EXPECT_EQ(answers->openBoxes, 1) << "the first box was gone before its answer ran";
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(top(), first);
    // The first box closes after its answer has already put up the second, and that closing must
    // not take okBtn() away from the new box.
    EXPECT_EQ(Alert::okBtn(), top()->part<Clip>("okBtn"));
}

TEST_F(AlertTest, AFriendRequestAsksWithOkAndCancel) {
    RoleLinks::current().alert("<font color='#00ff00'>李四</font>请求加您为好友", {answers, &Answers::plain});
    auto box = top();
    EXPECT_TRUE(box->part<Clip>("cancelBtn")->visible());
    tap(box, "cancelBtn");
    EXPECT_EQ(answers->plains, 0);
    RoleLinks::current().alert("李四请求加您为好友", {answers, &Answers::plain});
    tap(top(), "okBtn");
    EXPECT_EQ(answers->plains, 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(AlertTest, EachTypeOverTheTitleScene) {
    app->addChild(Library::current().create("welcome"));
    runFrames();
    const char* texts[] = {
        "正在进入副本，请稍候……", "<font color='#00ff00'>李四</font>请求加您为好友，是否同意？",
        "背包已满，请先整理背包。",
        "1. 每日可挑战五次。<br>2. 胜者得声望，败者不扣。<br>3. 排名每晚二十二点结算，奖励以邮件发放。"};
    for (int type = 0; type <= 3; ++type) {
        Alert::show(texts[type], type);
        step(FRAME);
        shot("alert" + std::to_string(type));
        // Each box is closed before the next type, so that a picture shows one box.
        tap(top(), "close");
    }
}
