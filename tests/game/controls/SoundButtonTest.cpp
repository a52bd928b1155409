/*
 * Checks the button, the tab strip and the digit display against clips from the asset library.
 * Button tests follow the clip's frame through press, slide, release and disabling, and check that
 * a click sound is asked for without needing an audio device. Tab tests read the selected tab from
 * the clips' frames and count callbacks in the shared heard object. The digit tests check which
 * pictures a number is built from, and the last test lays all three controls out for a picture.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "game/controls/ArtFont.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/sounds/SoundManager.h"
#include "platform/text/TextField.h"

namespace {

class Buttons : public ControlsTest {
protected:
    Buttons() {
        // No device: the click is asked for and heard by nobody.
        if (const char* was = std::getenv(driverSetting)) driverBefore = was;
        // The earlier value is already copied into a string, because setenv may invalidate the
        // pointer that getenv returned.
        setenv(driverSetting, "no-such-driver", 1);
        // The id given here is the one the tests later pass to soundIsPlaying.
        SoundManager::getInstance().addSound("click", {{"sound", "assets/sound/click.mp3"}});
        clip->setPosition(100, 100);
        stage->addChild(clip);
        button->on("click", heard.get(), &Heard::event);
    }
    void TearDown() override {
        // Stage and listeners go first, and the environment is restored afterwards. A variable
        // that was not set is removed again and not left empty, so later tests start from the same
        // environment.
        ControlsTest::TearDown();
        driverBefore ? setenv(driverSetting, driverBefore->c_str(), 1) : unsetenv(driverSetting);
    }
    Point onIt() const { return middle(*clip); }

    static constexpr const char* driverSetting = "SDL_AUDIODRIVER";
    // Empty when the variable was not set at all, which TearDown treats differently from any text.
    std::optional<std::string> driverBefore;
    static constexpr Point offIt{500, 800};

    // Must stay declared before button, whose initialiser uses it. The base constructor has
    // already set the library's root by the time this runs.
    Ref<Clip> clip = Library::current().create("kit/button");
    Ref<SoundButton> button = make<SoundButton>(clip);
};

TEST_F(Buttons, ShowsEachStageOfATapAndSendsOneClickFromItself) {
    EXPECT_EQ(clip->currentFrame(), SoundButton::UP);
    EXPECT_FALSE(clip->mouseChildren());
    // The label is the middle of the button; the clip takes the tap for it.
    EXPECT_EQ(stage->hitTarget(onIt()), clip.get());

    press(onIt());
    EXPECT_EQ(clip->currentFrame(), SoundButton::DOWN);
    release(onIt());
    EXPECT_EQ(clip->currentFrame(), SoundButton::UP);
    // The press alone sends nothing; the one click comes with the release.
    EXPECT_EQ(heard->types, std::vector<std::string>{"click"});

    // The sound starts before the screen hears the click.
    struct Listener : Object {
        // Notes the sender and the sound while the event is being handled, because a check after
        // the tap could not tell what was true at that moment.
        void hear(Event& e) {
            from = e.currentTarget();
            clicking = SoundManager::getInstance().soundIsPlaying("click");
        }
        EventDispatcher* from = nullptr;
        bool clicking = false;
    };
    auto listener = make<Listener>();
    button->on("click", listener.get(), &Listener::hear);
    tap(onIt());
    // The event comes from the button object and not from the clip it controls.
    EXPECT_EQ(listener->from, button.get());
    EXPECT_TRUE(listener->clicking);
    // The first listener is still subscribed, so it has now heard both taps.
    EXPECT_EQ(heard->types.size(), 2u);
}

TEST_F(Buttons, PointerOverAndLeavingShowFramesTwoAndOne) {
    // The finger goes down outside and slides on, which shows the over frame and not the down
    // frame.
    press(offIt);
    move(onIt());
    EXPECT_EQ(clip->currentFrame(), SoundButton::OVER);
    move(offIt);
    EXPECT_EQ(clip->currentFrame(), SoundButton::UP);
    release(offIt);
    EXPECT_TRUE(heard->types.empty());
}

TEST_F(Buttons, ADragOffTheButtonClicksNothing) {
    press(onIt());
    move(offIt);
    // A click needs press and release both on the button. Leaving it has already put the frame
    // back to up.
    release(offIt);
    EXPECT_EQ(clip->currentFrame(), SoundButton::UP);
    EXPECT_TRUE(heard->types.empty());
}

TEST_F(Buttons, DisabledOrUnselectedButtonsIgnoreInputAndKeepTheirFrame) {
    button->setEnabled(false);
    EXPECT_EQ(clip->currentFrame(), SoundButton::DISABLED);
    press(onIt());
    release(onIt());
    EXPECT_EQ(clip->currentFrame(), SoundButton::DISABLED);
    EXPECT_FALSE(SoundManager::getInstance().soundIsPlaying("click"));

    button->setEnabled(true);
    button->setSelected(false);
    // Sets a frame by hand that a working tap would not leave behind: it would end on the up
    // frame. If the frame is still this one, the button did not react.
    clip->gotoAndStop(SoundButton::OVER);
    tap(onIt());
    EXPECT_EQ(clip->currentFrame(), SoundButton::OVER);
    EXPECT_TRUE(heard->types.empty());

    // Enabling shows frame 1 every time, wherever the pointer is.
    button->setSelected(true);
    // The press would show the down frame. Calling setEnabled(true) on a button that is already
    // enabled still goes back to the up frame, so the call is not skipped when nothing changes.
    press(onIt());
    button->setEnabled(true);
    EXPECT_EQ(clip->currentFrame(), SoundButton::UP);
}

TEST_F(Buttons, AClearedButtonLetsGoOfItsClip) {
    // Positions lose their fraction on the way to the clip, 40.9 becoming 40.
    button->setX(40.9);
    EXPECT_EQ(clip->x(), 40);
    button->clear();
    // The fixture still holds the clip and it is still on the stage, so the tap does reach it;
    // only the button has stopped listening.
    tap(onIt());
    EXPECT_TRUE(heard->types.empty());
    EXPECT_THROW(button->display(), MissingError);
}

class Tabs : public ControlsTest {
protected:
    Tabs() {
        for (int i = 0; i < 3; ++i) {
            clips.push_back(Library::current().create("kit/tab"));
            clips.back()->setPosition(40 + 160 * i, 200);
            stage->addChild(clips.back());
        }
    }
    // Reads the selection from the clips: frame 3 marks the selected tab and frame 1 the others.
    std::vector<int> frames() const {
        std::vector<int> found;
        for (const auto& c : clips) found.push_back(c->currentFrame());
        return found;
    }

    std::vector<Ref<Clip>> clips;
};

TEST_F(Tabs, AClickSelectsItsTabAndCallsBackEveryTime) {
    // The first tab is selected from the start without a callback, as the exact list of two
    // callbacks below confirms.
    auto tabs = make<CustomTab>(clips, CustomTab::Chosen(heard.get(), &Heard::tab));
    EXPECT_EQ(frames(), (std::vector<int>{3, 1, 1}));

    tap(middle(*clips[1]));
    // A second tap on the selected tab calls back again although no frame changes.
    tap(middle(*clips[1]));
    EXPECT_EQ(frames(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(tabs->selectedItem(), clips[1]);
    EXPECT_EQ(heard->tabs, (std::vector<Ref<Clip>>{clips[1], clips[1]}));

    // Selecting from code changes the frames but does not call back, so the count stays at 2 to
    // the end.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 3}));
    // An index past the last tab is accepted and means no selection: no tab is on frame 3, and
    // selectedItem is empty.
    tabs->setSelectedIndex(7);
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(tabs->selectedItem());
    EXPECT_EQ(heard->tabs.size(), 2u);
}

TEST_F(Tabs, WithoutACallbackOnlyFramesChangeAndCaptionsAreCentred) {
    auto tabs = make<CustomTab>(clips);
    tap(middle(*clips[2]));
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 3}));

    // More tabs than captions: the last tab is left as it is.
    const int lastTabParts = clips[2]->numChildren();
    // Two captions for three tabs, so the third must gain no child.
    tabs->setLabel({"杂货", "装备"});
    EXPECT_EQ(clips[2]->numChildren(), lastTabParts);
    // The caption is added as the last child and thus drawn on top, which is why it's looked up
    // from the end.
    auto caption = clips[0]->childAt(clips[0]->numChildren() - 1).as<TextField>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "杂货");
    // Without this the caption would take the taps meant for its tab.
    EXPECT_FALSE(caption->mouseEnabled());
    EXPECT_NEAR(caption->x() + caption->width() / 2, clips[0]->width() / 2, 1);
}

class Digits : public ControlsTest {};

TEST_F(Digits, StandOnePixelIntoTheOneBeforeAndSkipWhatHasNoPicture) {
    struct Case {
        std::int64_t number;
        std::vector<std::string> symbols;
    };
    // Zero still shows one digit, and the minus sign has no picture, so -42 gives two children and
    // leaves no space for the sign.
    for (const Case& c : std::vector<Case>{{0, {"num0"}}, {105, {"num1", "num0", "num5"}}, {-42, {"num4", "num2"}}}) {
        auto font = make<ArtFont>(c.number);
        ASSERT_EQ(font->numChildren(), static_cast<int>(c.symbols.size())) << c.number;
        for (int i = 0; i < font->numChildren(); ++i) {
            auto digit = font->childAt(i).as<Clip>();
            EXPECT_EQ(digit->symbol(), c.symbols[i]);
            // Takes the digits as equally wide. At a width of 20 they would stand at 0, 19 and 38.
            EXPECT_EQ(digit->x(), i * (digit->width() - 1)) << c.number;
            EXPECT_GE(digit->height(), 20);
        }
    }
}

TEST_F(Digits, ATabStripButtonsAndDigitsLookTheirPart) {
    std::vector<Ref<Clip>> tabClips;
    const char* names[] = {"道具", "装备", "任务"};
    for (int i = 0; i < 3; ++i) {
        auto clip = Library::current().create("kit/tab");
        clip->part<TextField>("label")->setText(names[i]);
        clip->setPosition(60 + 160 * i, 80);
        stage->addChild(clip);
        tabClips.push_back(clip);
    }
    auto tabs = make<CustomTab>(tabClips);
    tabs->setSelectedIndex(1);
    std::vector<Ref<SoundButton>> buttons;
    for (int frame = 1; frame <= 4; ++frame) {
        auto clip = Library::current().create("kit/button");
        clip->part<TextField>("label")->setText("确定");
        // Lays the four frames out in two columns at 60 and 260 and two rows at 220 and 320; frame
        // 3, for example, goes to (60, 320).
        clip->setPosition(60 + (frame - 1) % 2 * 200, 220 + (frame - 1) / 2 * 100);
        stage->addChild(clip);
        // The vector keeps the buttons alive until the picture is taken.
        buttons.push_back(make<SoundButton>(clip));
        // Has to follow the making of the button, which puts its clip on the up frame.
        clip->gotoAndStop(frame);
    }
    auto number = make<ArtFont>(1234567890);
    number->setPosition(60, 460);
    stage->addChild(number);
    auto small = make<ArtFont>(105);
    small->setPosition(420, 460);
    stage->addChild(small);
    EXPECT_EQ(number->numChildren(), 10);
    shot("controls");
}

}  // namespace
