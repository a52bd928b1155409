/*
 * Checks the life of a component around its skin: when it redraws, how size, position and scale
 * relate, and how it drives the input method. Setters mark what changed, and one draw in the next
 * render pass deals with the marks together, so most tests change something, call frame() and
 * count draws. Small subclasses open up what the base class keeps protected or record what a draw
 * saw. Components off the stage put their draws off until they are on it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "framework/ui/core/InvalidationType.h"
#include "framework/ui/core/UIComponent.h"
#include "framework/ui/events/ComponentEvent.h"
#include "platform/text/InputMethod.h"

namespace {

// Counts its draws and notes which marks each one saw; may poke another component while it draws.
class Counted : public UIComponent {
public:
    using UIComponent::UIComponent;
    int draws = 0;
    std::vector<std::string> seen;
    Ref<UIComponent> poke;

protected:
    // Notes the marks before handing over to the base draw, so that seen holds them as this draw
    // found them. The poke also happens while the draw is still running, which is the moment one
    // of the tests is about.
    void draw() override {
        ++draws;
        seen.clear();
        for (const char* part :
             {InvalidationType::SIZE, InvalidationType::STYLES, InvalidationType::STATE, InvalidationType::DATA})
            if (isInvalid(part)) seen.emplace_back(part);
        if (poke) poke->invalidate(InvalidationType::DATA);
        UIComponent::draw();
    }
};

// Leaves the skin unmeasured.
class Unmeasured : public UIComponent {
public:
    using UIComponent::UIComponent;

protected:
    // Does without the base class's setup, in which the skin is measured.
    void configUI() override {}
};

// Wants a conversion of the input method while it is enabled.
class Typing : public UIComponent {
public:
    using UIComponent::UIComponent;
    // Writes the protected field directly; an empty mode means that no conversion is wanted.
    void want(std::string mode) { _imeMode = std::move(mode); }
    using UIComponent::getDisplayObjectInstance;
    using UIComponent::setIMEMode;
};

class Moves : public Object {
public:
    int count = 0;
    void moved() { ++count; }
};

}  // namespace

class Component : public SkinFixture {
protected:
    Component() { skin("box", rect("face", 0, 0, 100, 40)); }

    // The first frame spends the draw that every new component gets, and the counter is then
    // cleared, so a test counts just the draws it causes.
    Ref<Counted> onStage() {
        auto c = UIComponent::create<Counted>("t/box");
        stage->addChild(c->display());
        frame();
        c->draws = 0;
        return c;
    }
};

TEST_F(Component, ChangesWithinAFrameCostOneDrawThatSeesThemAll) {
    auto c = onStage();
    EXPECT_DOUBLE_EQ(c->width(), 100);
    c->setSize(50, 20);
    c->setStyle("color", 0xff0000);
    c->setEnabled(false);
    EXPECT_EQ(c->draws, 0) << "nothing draws before the render pass";
    frame();
    EXPECT_EQ(c->draws, 1);
    // The order is that of the list probed in draw(), not that of the setter calls.
    EXPECT_EQ(c->seen, (std::vector<std::string>{"size", "styles", "state"}));
    frame();
    EXPECT_EQ(c->draws, 1) << "no change, no draw";
}

TEST_F(Component, SettingWhatIsAlreadySetMarksNothing) {
    auto c = onStage();
    auto moves = make<Moves>();
    c->on(ComponentEvent::RESIZE, moves.get(), &Moves::moved);
    c->on(ComponentEvent::SHOW, moves.get(), &Moves::moved);
    c->setEnabled(true);
    c->setVisible(true);
    // 100 by 40 is the size measured from the skin, so these two count as already set.
    c->setWidth(100);
    c->setHeight(40);
    c->setStyle("color", 1);
    frame();
    EXPECT_EQ(c->draws, 1) << "only the new style";
    c->setStyle("color", 1);
    frame();
    EXPECT_EQ(c->draws, 1);
    // Neither a resize nor a show is announced when the value stays the same.
    EXPECT_EQ(moves->count, 0);
}

TEST_F(Component, ADrawAskedForDuringAnothersDrawIsDroppedButItsMarkStays) {
    auto a = onStage();
    auto b = onStage();
    a->poke = b;
    a->invalidate(InvalidationType::SIZE);
    frame();
    // A second frame shows that the request of b was dropped and not merely put off to the next
    // pass.
    frame();
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 0);
    b->setEnabled(false);
    frame();
    EXPECT_EQ(b->draws, 1);
    // Enabling marks only the state. The data mark is left over from the poke and is dealt with
    // now that a new draw has been asked for.
    EXPECT_EQ(b->seen, (std::vector<std::string>{"state", "data"}));
}

TEST_F(Component, ASkinOffTheStageDrawsOnlyOnceItIsPutOn) {
    auto c = UIComponent::create<Counted>("t/box");
    frame();
    frame();
    EXPECT_EQ(c->draws, 0);
    stage->addChild(c->display());
    frame();
    EXPECT_EQ(c->draws, 1);
    EXPECT_EQ(c->seen.size(), 4u) << "the first draw redraws everything";

    stage->removeChild(c->display().get());
    // Marks the size while off the stage. The mark survives until the skin is put back, and then
    // costs one draw.
    c->setSize(1, 1);
    frame();
    EXPECT_EQ(c->draws, 1) << "held back while it cannot be seen";
    stage->addChild(c->display());
    frame();
    EXPECT_EQ(c->draws, 2);
}

TEST_F(Component, AMoveKeepsItsNumbersAndPutsTheSkinOnWholePixels) {
    auto c = onStage();
    auto moves = make<Moves>();
    c->on(ComponentEvent::MOVE, moves.get(), &Moves::moved);
    c->move(10.4, 10.6);
    EXPECT_DOUBLE_EQ(c->display()->x(), 10);
    EXPECT_DOUBLE_EQ(c->display()->y(), 11);
    EXPECT_DOUBLE_EQ(c->x(), 10.4);
    EXPECT_DOUBLE_EQ(c->y(), 10.6);
    // y keeps its unrounded 10.6, since setX() changes one coordinate. move() and setX() announce
    // one move apiece, which gives the count of 2 below.
    c->setX(2.5);
    EXPECT_DOUBLE_EQ(c->display()->x(), 3) << "halves go up";
    EXPECT_EQ(moves->count, 2);
}

// Setting a scale sets the size: 2 * 100 = 200 across, with the height untouched. An unmeasured
// component has no size to divide by, so its scale is NaN and not 1.
TEST_F(Component, ScaleIsTheSizeOverTheMeasuredSize) {
    auto c = onStage();
    c->setScaleX(2);
    EXPECT_DOUBLE_EQ(c->width(), 200);
    EXPECT_DOUBLE_EQ(c->scaleX(), 2);
    EXPECT_DOUBLE_EQ(c->scaleY(), 1);

    auto skin = Library::current().create("t/box");
    skin->setPosition(7, 9);
    auto bare = UIComponent::create<Unmeasured>(skin);
    EXPECT_DOUBLE_EQ(bare->x(), 7) << "without a move, the skin's own place";
    EXPECT_DOUBLE_EQ(bare->y(), 9);
    EXPECT_TRUE(std::isnan(bare->scaleX()));
}

TEST_F(Component, AnUnknownSkinMakesNoComponent) {
    try {
        UIComponent::create<Counted>("t/none");
        FAIL();
    } catch (const MissingError& e) {
        EXPECT_STREQ(e.what(), "a display element must be given.");
    }
    // A null skin takes the other way in and must end in the same error as an unknown symbol.
    EXPECT_THROW(UIComponent::create<Counted>(Ref<Clip>()), MissingError);
}

TEST_F(Component, TheInputMethodTakesTheWantedConversionAndGivesTheOldOneBack) {
    auto c = UIComponent::create<Typing>("t/box");
    InputMethod& ime = InputMethod::current();
    c->setIMEMode(true);  // nothing wanted: the input method is left alone
    EXPECT_FALSE(ime.enabled());

    c->want(InputMethod::CHINESE);
    c->setIMEMode(true);
    // Asking for a conversion also switches the input method on, and giving it back switches it
    // off and restores the mode from before.
    EXPECT_TRUE(ime.enabled());
    EXPECT_EQ(ime.conversionMode(), InputMethod::CHINESE);
    c->setIMEMode(false);
    EXPECT_FALSE(ime.enabled());
    EXPECT_EQ(ime.conversionMode(), InputMethod::ALPHANUMERIC);
}

TEST_F(Component, ARefusedConversionFailsThenIsSkippedOnceThenTriedAgain) {
    auto c = UIComponent::create<Typing>("t/box");
    c->want("runes");
    try {
        c->setIMEMode(true);
        FAIL() << "a refused conversion must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "IME mode not supported: runes");
    }
    // The failure above makes the component skip one request. The skip is used up here, so the
    // third call tries again and fails again.
    EXPECT_NO_THROW(c->setIMEMode(true));
    EXPECT_THROW(c->setIMEMode(true), std::runtime_error);
    // Neither refused attempt may leave the mode changed.
    EXPECT_EQ(InputMethod::current().conversionMode(), InputMethod::ALPHANUMERIC);
}

TEST_F(Component, TheSkinHookResolvesASymbolOrFails) {
    auto c = UIComponent::create<Typing>("t/box");
    // The hook is protected in the base class; Typing opens it for this test.
    EXPECT_TRUE(c->getDisplayObjectInstance("t/box"));
    EXPECT_THROW(c->getDisplayObjectInstance("t/none"), MissingError);
}
