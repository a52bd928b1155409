/*
 * Checks how AneManager links the operator's SDK, the user profile and the shell. The fixture
 * registers Document with Kelvo as the shell, and the SDK in use keeps a record of calls and
 * payments. Its login answers arrive on a later step, so a test calls step(0) before it reads the
 * new account from the profile.
 */
#include <regex>
#include <set>

#include "RuntimeTest.h"
#include "framework/core/Kelvo.h"
#include "game/core/Shell.h"
#include "game/file/UserProfile.h"
#include "game/view/AneManager.h"
#include "platform/display/Stage.h"
#include "platform/sdk/StandInSdk.h"

namespace {
class Document : public Sprite, public Shell {
public:
    void backToWelcome() override { ++welcomes; }
    bool onEnterGame(const Value&) override { return false; }
    void openMain() override {}
    void showCreatRole(int) override {}
    void setAccont(const std::string&) override {}
    const std::string& accont() const override { return none; }
    void forgetState(const std::type_info&) override {}
    void showConfirmPanel() override {}
    int welcomes = 0;
    // Exists because accont() returns a reference and needs a string that outlives the call.
    std::string none;
};
}  // namespace

class AneManagerTest : public RuntimeTest {
protected:
    AneManagerTest() {
        stage->addChild(document);
        Kelvo::init(*document, {}, {}, false, false);
    }
    // The cast is unchecked, so it holds as long as the current SDK is a StandInSdk.
    StandInSdk& sdk() { return static_cast<StandInSdk&>(OperatorSdk::current()); }
    UserProfile& profile() { return UserProfile::inst(); }

    Ref<Stage> stage = make<Stage>();
    Ref<Document> document = make<Document>();
};

TEST_F(AneManagerTest, StartingTheSdkTwiceSignsInOnceAndAnAccountSwitchGoesBackToTheLoginScreen) {
    auto& glue = AneManager::getInstance();
    glue.initSDK();
    glue.initSDK();
    EXPECT_TRUE(profile().account.empty()) << "the operator answers later";
    step(0);
    EXPECT_EQ(profile().account, "player");
    EXPECT_EQ(profile().token, "stand-in:player");
    EXPECT_EQ(profile().platformId, 100);
    // A listener added by each initSDK would hear both logins and make four calls.
    EXPECT_EQ(std::count(sdk().calls().begin(), sdk().calls().end(), "sdk_function_getloginuid"), 2)
        << "each of the two logins is heard once";

    sdk().switchAccount("second");
    step(0);
    EXPECT_EQ(profile().account, "second");
    EXPECT_EQ(document->welcomes, 1);

    // Losing the session empties both fields and counts as a second return to the login screen.
    sdk().expire();
    step(0);
    EXPECT_TRUE(profile().account.empty());
    EXPECT_TRUE(profile().token.empty());
    EXPECT_EQ(document->welcomes, 2);
}

TEST_F(AneManagerTest, PaymentsCarryAFreshOrderIdAndTheAppsComingsAndGoingsAreTold) {
    auto& glue = AneManager::getInstance();
    glue.initSDK();
    glue.pay(600, 10);
    ASSERT_EQ(sdk().payments().size(), 1u);
    // The fields checked are the order id, the currency's name and the first argument of pay, in
    // that order.
    const auto& order = sdk().payments()[0];
    EXPECT_TRUE(
        std::regex_match(order[0].text(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << order[0].text();
    EXPECT_EQ(order[1].text(), "元宝");
    EXPECT_EQ(order[2].toInt(), 600);

    std::set<std::string> ids;
    // A set drops duplicates, so 100 entries mean that no id came twice.
    for (int i = 0; i < 100; ++i) ids.insert(glue.createGUID());
    EXPECT_EQ(ids.size(), 100u);

    stage->throttle(true, 4);
    EXPECT_EQ(sdk().calls().back(), "sdk_function_analytics");
    profile().platformId = 7;
    glue.pay(600, 10);
    EXPECT_EQ(sdk().payments().size(), 1u) << "another platform pays elsewhere";
}
