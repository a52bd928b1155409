/*
 * Plays the level-up effect over the scene and checks that it sits centred on top, lets touches
 * through and removes itself after its last frame.
 */
#include "../DocumentFixture.h"
#include "game/view/compement/LevelUpEffect.h"

class LevelUpEffectTest : public DocumentFixture {};

TEST_F(LevelUpEffectTest, PlaysOnceInTheMiddleOverEverythingAndGoes) {
    runFrames();
    LevelUpEffect::play();
    ASSERT_GT(app->numChildren(), 0);
    auto effect = app->childAt(app->numChildren() - 1).as<LevelUpEffect>();
    ASSERT_TRUE(effect);
    Rect box = effect->bounds(app.get());
    EXPECT_NEAR(box.x + box.width / 2, 320, 1);
    EXPECT_NEAR(box.y + box.height / 2, 480, 1);
    EXPECT_FALSE(effect->mouseEnabled()) << "the effect would swallow taps";
    step(FRAME * 10);
    shot("level-up");
    EXPECT_EQ(effect->parent(), app.get()) << "gone before its last frame";
    // Fifty frames in all, which is past the effect's end.
    step(FRAME * 40);
    EXPECT_EQ(effect->parent(), nullptr);
}
