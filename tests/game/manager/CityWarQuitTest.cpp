#include "GatewayFixture.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"

namespace {
// Stand for the city-war team screen and the activity hub, which the panel manager knows by their class names.
class CityWarPanel : public Sprite {};
class ActivityPanel : public Sprite {};
class OtherPanel : public Sprite {};
}  // namespace

/// Leaving the city-war screen while in a team quits the team, and leaving the hub while queued for the guild war
/// quits the queue, through the in-game requests.
class CityWarQuitTest : public GatewayFixture {
protected:
    CityWarQuitTest() { app->addChild(main); }

    std::vector<std::string> commands() {
        std::vector<std::string> sent;
        for (const auto& got : gateway.received()) sent.push_back(got.envelope["command"].toText());
        return sent;
    }

    UIManager& ui = UIManager::inst();
    Ref<Main> main = make<Main>();
};

TEST_F(CityWarQuitTest, AnyOpeningOverTheScreenOfATeamQuitsItAndTheFlagStays) {
    ui.openPanelInMain<CityWarPanel>();
    ui.openPanelInMain<OtherPanel>();
    ui.openPanelInMain<CityWarPanel>();
    EXPECT_TRUE(commands().empty()) << "without a team nothing is sent";

    ui.isCityWarTeam = true;
    stage->resize(1920, 2880);  // a tall phone: the toast is placed on the design screen all the same
    turn([&] { ui.openPanelInMain<CityWarPanel>(); });
    auto screen = ui.getCurOpenPanel();
    pumpUntil([&] { return !toasts().empty(); });
    EXPECT_EQ(commands(), std::vector<std::string>{"CITY_TEAM_QUIT"});
    EXPECT_EQ(gateway.received()[0].envelope["data"].kind(), Value::Kind::Map);
    EXPECT_EQ(ui.getCurOpenPanel(), screen) << "the same screen again changes nothing else";
    EXPECT_EQ(toasts(), std::vector<std::string>{"您已退出组队！！！"});
    EXPECT_TRUE(ui.isCityWarTeam);
    ASSERT_EQ(toastTops().size(), 1u);
    EXPECT_NEAR(toastTops()[0], 960 / 3, 20) << "a third of the way down, rising";

    turn([&] { ui.closeAllOpenPanel(); });
    pumpUntil([&] { return gateway.received().size() == 2; });
    EXPECT_EQ(ui.getCurOpenPanel(), nullptr);
    turn([&] { ui.closeAllOpenPanel(); });
    EXPECT_EQ(gateway.received().size(), 2u) << "with no screen open there is nothing to leave";
}

TEST_F(CityWarQuitTest, LeavingTheHubWhileQueuedQuitsTheQueueOnceAndClearsTheMark) {
    ui.openPanelInMain<OtherPanel>();
    ui.isSocietyPre = true;
    turn([&] { ui.openPanelInMain<ActivityPanel>(); });
    EXPECT_TRUE(commands().empty()) << "the queue is left only from the hub";

    turn([&] { ui.openPanelInMain<ActivityPanel>(true); });
    pumpUntil([&] { return !toasts().empty(); });
    EXPECT_EQ(commands(), std::vector<std::string>{"LEGION_MATCH_QUIT"});
    EXPECT_FALSE(ui.isSocietyPre);
    EXPECT_EQ(toasts(), std::vector<std::string>{"您已退出组队！！！"});

    turn([&] { ui.openPanelInMain<ActivityPanel>(); });
    turn([&] { ui.closeAllOpenPanel(); });
    EXPECT_EQ(commands().size(), 1u) << "a second leaving sends nothing";
}
