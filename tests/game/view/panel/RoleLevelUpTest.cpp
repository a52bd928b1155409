/*
 * Drives the shared level-up pop-up through its showing: levels go in, it slides in and claims the
 * reward from the gateway, and a tap slides it out. show hands over the levels, claimed waits
 * until the claim has been answered and taken in, and tapPopup dismisses. The pop-up is one
 * instance, so a second show in a test meets the state the first one left.
 */
#include <cmath>

#include "../../manager/GatewayFixture.h"
#include "game/data/Role/RoleDataN.h"
#include "game/manager/CheckServerManager.h"
#include "game/view/panel/role/RoleLevelUp.h"
#include "platform/codec/Json.h"
#include "platform/events/InputEvents.h"

/// The older model's level-up pop-up on the document object, claiming against a loopback gateway.
class RoleLevelUpTest : public GatewayFixture {
protected:
    RoleLevelUp& popup = RoleLevelUp::instance();

    void show(int from, int to) {
        // The 99 follows the two levels so that the test sees setData take exactly two from the
        // front and leave the rest.
        std::vector<std::int32_t> levels = {from, to, 99};
        turn([&] { popup.setData(levels); });
        EXPECT_EQ(levels, std::vector<std::int32_t>{99}) << "both levels are taken off";
    }
    // count is the total since the test began, so a caller showing the pop-up again passes a
    // running number. An answer sent by the gateway is not yet handled by the client, hence the
    // second wait, which gives it turns until no request is outstanding.
    void claimed(int count) {
        pumpUntil([&] { return gateway.answered() >= count; });
        pumpUntil([&] {
            turn([] {});
            return CheckServerManager::inst().waiting() == 0;
        });
    }
    void tapPopup() {
        turn([&] { popup.dispatch(MouseEvent(MouseEvent::CLICK, 320, 480)); });
    }
    std::string text(const char* name) { return popup.face()->part<TextField>(name)->text(); }
};

TEST_F(RoleLevelUpTest, ItSlidesInClaimsTheNewLevelAndSlidesOutOnceForAnyTaps) {
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::ok({{"energy", 0}, {"rewardSilver", 300}, {"rewardGas", 30}, {"rewardGold", 0}});
    });
    // Starting from 7 tells a skipped energy from a stored 0. Silver is added to: 1000 + 300 =
    // 1300.
    RoleDataN::inst().setEnergy(7);
    RoleDataN::inst().setSilver(1000);
    show(2, 3);
    EXPECT_EQ(popup.parent(), app.get());
    EXPECT_EQ(text("tfLevel"), "3");
    EXPECT_EQ(text("attack"), "") << "no older hero record, no values";
    step(FRAME);
    EXPECT_LT(popup.face()->x(), -400) << "it starts off the left";
    step(600);
    EXPECT_NEAR(popup.face()->x(), 0, 0.5);
    shot("role-level-up");
    claimed(1);
    EXPECT_EQ(gateway.received()[0].envelope["data"]["level"], Value(3));
    EXPECT_EQ(RoleDataN::inst().energy(), 7) << "an energy of 0 is no energy";
    EXPECT_EQ(RoleDataN::inst().silver(), 1300);
    EXPECT_EQ(RoleDataN::inst().gas(), 30) << "a balance not yet known counts from nothing";

    tapPopup();
    step(200);
    tapPopup();
    step(400);
    EXPECT_FALSE(popup.parent());
    EXPECT_EQ(gateway.count(), 1u) << "claimed once";

    // Shown again, it slides in again.
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::ok({{"energy", 40}, {"rewardSilver", 400}, {"rewardGas", 0}, {"rewardGold", 20}});
    });
    show(3, 4);
    step(FRAME);
    EXPECT_LT(popup.face()->x(), -400) << "it starts off the left";
    claimed(2);
    // Energy replaces the old figure, 7 becoming 40 and not 47.
    EXPECT_EQ(RoleDataN::inst().energy(), 40);
    EXPECT_EQ(RoleDataN::inst().gold(), 20);
}

TEST_F(RoleLevelUpTest, ARefusedGarbledOrOversizedClaimAddsNothingAndLeavesItOpen) {
    // Two of these carry a good silver reward beside a bad energy, so a claim must be checked
    // whole before anything is added. 4294967296 is 2^32, which cut to 32 bits would be 0 and pass
    // for no energy.
    const TestGateway::Reply replies[] = {
        TestGateway::refused(1107),
        TestGateway::ok({{"energy", "full"}, {"rewardSilver", 300}}),
        TestGateway::ok({{"energy", 0}, {"rewardSilver", Value::list({300})}}),
        TestGateway::ok({{"energy", 4294967296.0}, {"rewardSilver", 300}}),
    };
    RoleDataN::inst().setSilver(1000);
    int sent = 0;
    for (const auto& reply : replies) {
        gateway.answer([reply](const TestGateway::Received&) { return reply; });
        // From the second reply on, the pop-up is still open from the one before, so this also
        // shows it while it is up.
        show(5, 6);
        claimed(++sent);
        EXPECT_EQ(RoleDataN::inst().silver(), 1000) << sent;
        EXPECT_EQ(popup.parent(), app.get()) << sent;
    }
}

TEST_F(RoleLevelUpTest, ShowingAndDismissingItTwoHundredTimesLeavesNothingBehind) {
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::ok({{"energy", 0}, {"rewardSilver", 1}, {"rewardGas", 0}, {"rewardGold", 0}});
    });
    int claims = 0;
    auto cycle = [&] {
        for (int i = 0; i < 200; ++i) {
            show(i + 1, i + 2);
            claimed(++claims);
            tapPopup();
            step(600);
            ASSERT_FALSE(popup.parent());
        }
    };
    cycle();
    std::int64_t before = settledLiveCount();
    cycle();
    EXPECT_EQ(settledLiveCount(), before);
}
