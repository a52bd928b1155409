/*
 * Starts the client on an empty storage directory and checks that the title scene, the version
 * text and the border are there.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Player.h"
#include "PracticeGateway.h"

// The client's first seconds, played as a person would see them.
TEST(TitleJourney, TheClientOpensOnTheTitleSceneUnderTheBorder) {
    PracticeGateway::practiceKeys();
    QTemporaryDir scratch;
    std::string storage = scratch.filePath("storage").toStdString();
    Player player({"--storage=" + storage, "--size=1080x1920"});
    player.wait(1000);
    EXPECT_EQ(player.textOf("welcome/versionNumber"), "0.1.0");
    EXPECT_TRUE(player.shows("welcome/titleScene/crane"));
    EXPECT_TRUE(player.shows("border"));
    // The border was seen just above, so this tap is made while it lies over the scene.
    EXPECT_NO_THROW(player.tap(320, 480)) << "the border lets taps through to the screen";
    player.shot(scratch.filePath("title.png").toStdString());
    EXPECT_EQ(player.errors(), 0) << player.lastError();
}
