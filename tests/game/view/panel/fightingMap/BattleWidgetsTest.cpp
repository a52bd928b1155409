/*
 * Tests small sprites of the battle screen on their own, with no battle behind them: the turn bar,
 * the floating numbers and texts, and the ready glow. A sprite is put on the stage and the clock
 * stepped by a set time; then its children, positions or picture paths are compared.
 */
#include "../../../DocumentFixture.h"
#include "game/assets/IconLoader.h"
#include "game/view/panel/fightingMap/HpNumber.h"
#include "game/view/panel/fightingMap/PreinstallEffectPlay.h"
#include "game/view/panel/fightingMap/SequencePanel.h"
#include "game/view/panel/fightingMap/TextSprite.h"
#include "platform/clip/Clip.h"

class BattleWidgetsTest : public DocumentFixture {
protected:
    Ref<SequencePanel> bar(std::vector<std::int32_t> ids) {
        auto panel = app->addChild(make<SequencePanel>());
        // The two maps give each unit's side and slot, which make up its picture's name: unit 3 is
        // on side 2 in slot 2, hence `22.png`.
        panel->starSequence(std::move(ids), {}, {{1, 1}, {2, 2}, {3, 2}}, 1, {{1, 1}, {2, 1}, {3, 2}});
        return panel;
    }
    static std::vector<double> xs(const SequencePanel& panel) {
        std::vector<double> found;
        for (const auto& child : panel.children()) found.push_back(child->x());
        return found;
    }
    static std::string pathOf(const DisplayObject& icon, int child) {
        // `icon` has to be a container with an `IconLoader` at that index; child 0 is the
        // background and child 1 the figure.
        auto* view = dynamic_cast<const Container*>(&icon);
        return view->childAt(child).as<IconLoader>()->url();
    }
};

TEST_F(BattleWidgetsTest, TheBarShowsSixAndEachRoundBringsOneInOnTheRight) {
    auto panel = bar({1, 2, 3, 1, 2, 3, 1, 2});
    EXPECT_EQ(panel->shownUnits(), (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(panel->forecast(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(xs(*panel), (std::vector<double>{0, 70, 140, 210, 280, 350}));
    EXPECT_EQ(pathOf(*panel->childAt(0), 0), "ftData/sequence/selfBg.png") << "the player's own unit";
    EXPECT_EQ(pathOf(*panel->childAt(1), 1), "ftData/sequence/21.png") << "side 2, slot 1";
    EXPECT_EQ(pathOf(*panel->childAt(2), 1), "ftData/sequence/22.png");

    panel->sequenceMove();
    // Lets the slide come to rest, with two frames to spare, before the positions are read.
    step(400 + 2 * FRAME);
    EXPECT_EQ(panel->shownUnits(), (std::vector<std::int32_t>{2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(xs(*panel), (std::vector<double>{0, 70, 140, 210, 280, 350}));
}

TEST_F(BattleWidgetsTest, AUnitThatDiesLeavesEveryPlaceAndTheForecastFillsTheGaps) {
    auto panel = bar({2, 1, 3, 2, 1, 3, 2, 1, 3});
    // Without 2 the bar keeps 1, 3, 1, 3 and the queue of 2, 1, 3 keeps 1, 3. Those two fill the
    // bar up to six and leave the forecast empty.
    panel->deathMove(2);
    step(400 + 2 * FRAME);
    EXPECT_EQ(panel->shownUnits(), (std::vector<std::int32_t>{1, 3, 1, 3, 1, 3}));
    EXPECT_EQ(xs(*panel), (std::vector<double>{0, 70, 140, 210, 280, 350}));
    EXPECT_TRUE(panel->forecast().empty());

    panel->sequenceMove();
    step(400 + 2 * FRAME);
    EXPECT_EQ(panel->shownUnits(), (std::vector<std::int32_t>{3, 1, 3, 1, 3})) << "an empty forecast adds nothing";
    panel->clear();
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(BattleWidgetsTest, NumbersAndTextsJumpSettleAndGoAfterTwentyTicks) {
    auto number = app->addChild(make<HpNumber>(1234, false));
    auto text = app->addChild(make<TextSprite>(TextSprite::DODGE));
    // The sign is child 0 and the four digits follow, so the last digit is child 4 and stands four
    // widths to the right.
    ASSERT_EQ(number->numChildren(), 5);
    EXPECT_EQ(number->childAt(0).as<IconLoader>()->url(), "assets/number/minus/1001.png");
    EXPECT_EQ(number->childAt(4).as<IconLoader>()->url(), "assets/number/minus/4.png");
    EXPECT_EQ(number->childAt(4)->x(), 4 * HpNumber::DIGIT_WIDTH);
    EXPECT_EQ(make<HpNumber>(7, true)->childAt(1).as<IconLoader>()->url(), "assets/number/plus/7.png");
    EXPECT_EQ(text->childAt(0).as<IconLoader>()->url(), "assets/number/text/1001.png");

    step(9 * FloatUp::TICK_MS);
    // Nine ticks going down by 2 from 38 to 22 average 30, so the number has risen by 270.
    EXPECT_EQ(number->y(), -(38 + 22) * 9 / 2) << "the rise slows from 38 to 22";
    // Ends one millisecond short of tick 20, so 19 ticks have run. The ten after the rise bring
    // the number down by 15, 14, 13 and seven times 3, which is 63 in all, to -207.
    step(11 * FloatUp::TICK_MS - 1);
    EXPECT_EQ(number->y(), -270 + 15 + 14 + 13 + 7 * 3);
    EXPECT_EQ(number->parent(), app.get());
    // Completes tick 20, on which both sprites take themselves off the stage.
    step(1);
    EXPECT_EQ(number->parent(), nullptr);
    EXPECT_EQ(text->parent(), nullptr);
}

TEST_F(BattleWidgetsTest, TheReadyGlowFlaresOnceThenShimmersUntilTakenAway) {
    runFrames();
    auto glow = app->addChild(make<PreinstallEffectPlay>());
    EXPECT_EQ(glow->playing()->symbol(), PreinstallEffectPlay::FLARE);
    step(40 * FRAME);
    // A single child shows that the flare was taken away, not just covered by the shimmer.
    ASSERT_EQ(glow->numChildren(), 1);
    EXPECT_EQ(glow->playing()->symbol(), PreinstallEffectPlay::SHIMMER);
    EXPECT_TRUE(glow->playing()->isPlaying());
    EXPECT_TRUE(glow->playing()->loops());
}
