/*
 * Reports finished modules with GUIDE and asks for mission stories with GUIDE_STORYID, restarting
 * the gateway in between to show that both are kept beyond its run. Each restart is followed by a
 * new login before further calls. SetUp only logs in, so a test must call makeHero before either
 * command is accepted.
 */
#include "Call.h"
#include "GatewayFixture.h"

// The guide's reports against a real gateway: a finished module is the account's for good, and a mission's story
// is told once.
class GuideCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
    }
    void makeHero() {
        ASSERT_EQ(call("CREATE", {{"account", "player"}, {"name", "云中鹤"}, {"job", 1001}, {"sex", 1}}).code, 200);
    }
    long long guideId() { return call("ENTER_GAME").data["roleData"]["guideId"]; }
};

TEST_F(GuideCommandsTest, AFinishedModuleOutlivesARestartAndTheGuideNeverGoesBack) {
    makeHero();
    EXPECT_EQ(guideId(), 0) << "a new hero has finished nothing";
    EXPECT_EQ(call("GUIDE", {{"guideId", 2}}).code, 200);
    // Module 1 comes after module 2 and is accepted, but the stored id stays at the higher of the
    // two, as the entry after the restart shows.
    EXPECT_EQ(call("GUIDE", {{"guideId", 1}}).code, 200) << "a module played again is no refusal";

    restart();
    token_ = login("player");
    EXPECT_EQ(guideId(), 2) << "the next entry starts the module after the last one finished";

    EXPECT_EQ(call("GUIDE", {{"guideId", 999}}).code, refusal::BAD_ARGUMENTS) << "a module the tables lack";
    EXPECT_EQ(call("GUIDE").code, refusal::BAD_ARGUMENTS);
    EXPECT_EQ(guideId(), 2);
}

TEST_F(GuideCommandsTest, AMissionsStoryIsNewOnlyTheFirstTimeAskedEvenAfterARestart) {
    // These refusals must leave no mark: the same mission, 200105, still counts as new once the
    // hero exists.
    EXPECT_EQ(call("GUIDE_STORYID", {{"cfgRaidId", 200105}}).code, refusal::NO_ROLE);
    EXPECT_EQ(call("GUIDE", {{"guideId", 1}}).code, refusal::NO_ROLE);
    makeHero();
    EXPECT_EQ(call("GUIDE_STORYID", {{"cfgRaidId", 200105}}).data["isFirst"], 1);
    EXPECT_EQ(call("GUIDE_STORYID", {{"cfgRaidId", 200101}}).data["isFirst"], 1) << "each mission has its own";
    restart();
    token_ = login("player");
    EXPECT_EQ(call("GUIDE_STORYID", {{"cfgRaidId", 200105}}).data["isFirst"], 0);
    EXPECT_EQ(call("GUIDE_STORYID", {{"cfgRaidId", 1}}).code, refusal::BAD_ARGUMENTS) << "no such mission";
}
