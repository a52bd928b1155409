/*
 * Checks the vault's countdown and the prize draw, above all when an answer comes after the screen
 * has closed. The vault tab asks for the vault, whose answer fills the slots and starts a timer
 * that asks again at zero. The fixture builds each vault answer from NOW plus refreshIn, so a test
 * sets how long the countdown runs before it opens the tab. A draw is held at the gateway until
 * the test opens its gate.
 */
#include <atomic>

#include "../ectype/EctypeFixture.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ItemCenter.h"
#include "game/utils/GameTimer.h"
#include "game/view/panel/spaceTreasure/SpaceSearchView.h"
#include "game/view/panel/spaceTreasure/SpaceTreasureAlert.h"
#include "game/view/panel/spaceTreasure/SpaceTreasurePanel.h"
#include "game/view/panel/spaceTreasure/SpaceVaultView.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {
// In milliseconds, as are the offsets added to it.
constexpr double NOW = 1.7e12;
}

/// Space treasure on the world map's panel slot, over a loopback gateway whose vault refreshes when the test says.
class SpaceTreasurePanelTest : public EctypeFixture {
protected:
    SpaceTreasurePanelTest() {
        tables(
            {{"cfg_random", rows(R"([
                   {"index": 1, "type": 1, "rewardItems": 10001, "rewardItemAmounts": 3},
                   {"index": 2, "type": 1, "rewardItems": 4001, "rewardItemAmounts": 1}
                 ])")},
             {"cfg_item", rows(R"([{"cfgItemId": 10001, "name": "回春丹", "icon": 10001, "quality": 2, "type": 8}])")},
             {"cfg_card", rows(R"([{"cfgCardId": 4001, "name": "白虎卡", "icon": 4001}])")}});
        // The game's clock is set to the same NOW that the replies count from, so the time left
        // equals refreshIn.
        UpdateData::inst().setTime(NOW);
    }

    TestGateway::Reply answerOf(const TestGateway::Received& r) override {
        std::string command = r.envelope["command"].text();
        if (command == "SPACE_RANDOM_ITEM") {
            if (refuseVault) return TestGateway::refused(1003);
            Value vault = Value::object({{"counts", 3}, {"spRefashTime", NOW + refreshIn.load()}});
            // Odd slots get index 2, the card, and even ones index 1, the potion. So grid1 is 1 %
            // 2 + 1 = 2.
            for (int k = 1; k <= 10; ++k) vault.set("grid" + std::to_string(k), k % 2 + 1);
            return TestGateway::ok(vault);
        }
        // The reply waits at the gate named "draw", so a test that starts a draw has to open that
        // gate before it settles.
        if (command == "SPACE_RANDOM_ITEM_GIVE")
            return TestGateway::heldUntil(
                "draw",
                TestGateway::ok(Value::object(
                    {{"index", 1},
                     {"counts", 2},
                     {"reward",
                      Value::object({{"itemRewardList", Value::list({Value::object(
                                                            {{"id", 77}, {"cfgId", 10001}, {"amount", 3}})})}})}})));
        return EctypeFixture::answerOf(r);
    }

    Ref<SpaceTreasurePanel> open() {
        turn([] { UIManager::inst().openPanelInMain<SpaceTreasurePanel>(); });
        settle();
        return UIManager::inst().getCurOpenPanel().as<SpaceTreasurePanel>();
    }
    void vaultTab(const Ref<SpaceTreasurePanel>& panel) {
        tap(panel->skin()->part<Clip>("tab2"));
        settle();
    }
    static std::string countdown(const Ref<SpaceTreasurePanel>& panel) {
        return panel->view().as<SpaceVaultView>()->skin()->part<TextField>("txt")->text();
    }
    static bool counting() { return GameTimer::getInstance().hasTimer(SpaceVaultView::TIMER); }
    // One second of the game's timers.
    void second() {
        // The step moves the timers on by one tick, and the empty turn after it lets the client
        // carry out what the tick set off.
        step(GameTimer::DELAY);
        turn([] {});
    }

    // Atomic because the gateway's handler reads these two while the test changes them. The 59900
    // is just under a minute, so cutting shows 59 where rounding would show 60.
    std::atomic<double> refreshIn = 59900;
    std::atomic<bool> refuseVault = false;
};

TEST_F(SpaceTreasurePanelTest, TheCountdownCutsItsSecondsAndAsksTheVaultAgainOnceItHasRunOut) {
    auto panel = open();
    vaultTab(panel);
    EXPECT_EQ(countdown(panel), "宝库剩余刷新时间：00:00:59 ");
    EXPECT_TRUE(counting());
    // Each tick shows the seconds left, then counts one down.
    second();
    EXPECT_EQ(countdown(panel), "宝库剩余刷新时间：00:00:59 ");
    second();
    EXPECT_EQ(countdown(panel), "宝库剩余刷新时间：00:00:58 ");

    // A refresh already past asks again at the first tick; a refused answer leaves the countdown stopped and the
    // slots as they were.
    refreshIn = -500;
    vaultTab(panel);
    EXPECT_EQ(sent("SPACE_RANDOM_ITEM").size(), 2u) << "a tap on the tab shown builds the view anew";
    refuseVault = true;
    // The countdown is already below zero, so this one tick sends the third request, which is
    // refused.
    second();
    settle();
    EXPECT_EQ(sent("SPACE_RANDOM_ITEM").size(), 3u);
    EXPECT_FALSE(counting());
    auto slot = panel->view().as<SpaceVaultView>()->skin()->part<Clip>("grid1");
    EXPECT_EQ(slot->part<TextField>("num")->text(), "1") << "the card of the last vault";
    // A card has no quality in its table row, so its frame stays hidden.
    EXPECT_FALSE(slot->part<Clip>("quality")->visible());
}

TEST_F(SpaceTreasurePanelTest, AVaultReplyToAScreenAlreadyClosedStartsNoCountdown) {
    auto panel = open();
    // Wraps the usual answers and holds back the vault's alone, so that the screen can close
    // between request and reply.
    gateway.answer([this](const TestGateway::Received& r) {
        if (r.envelope["command"].text() == "SPACE_RANDOM_ITEM") return TestGateway::heldUntil("vault", answerOf(r));
        return answerOf(r);
    });
    // Taps directly, since vaultTab() would settle and wait for an answer that is still held.
    tap(panel->skin()->part<Clip>("tab2"));
    turn([] { UIManager::inst().openPanelInMain<SpaceTreasurePanel>(true); });
    gateway.open("vault");
    settle();
    EXPECT_FALSE(counting());

    // Shown again, the vault counts down afresh.
    gateway.answer([this](const TestGateway::Received& r) { return answerOf(r); });
    vaultTab(open());
    EXPECT_TRUE(counting());
    turn([] { UIManager::inst().openPanelInMain<SpaceTreasurePanel>(true); });
    // Closing has to remove the timer as well; left running, it would go on ticking for a view
    // that is gone.
    EXPECT_FALSE(counting());
}

// The draw's reply may come after the screen has gone: its prize still shows, and is the player's once, as the
// pop-up goes by either button.
TEST_F(SpaceTreasurePanelTest, APrizeDrawnAsTheScreenClosesIsCreditedOnceItsPopUpGoes) {
    auto panel = open();
    vaultTab(panel);
    tap(panel->view().as<SpaceVaultView>()->startBtn()->display());
    // The draw is out but unanswered here, so the prize has no panel to return to.
    turn([] { UIManager::inst().openPanelInMain<SpaceTreasurePanel>(true); });
    gateway.open("draw");
    settle();
    Ref<SpaceTreasureAlert> alert;
    // The pop-up hangs on app and not on the panel, which is why it can appear after the panel has
    // closed.
    for (const auto& child : app->children())
        if (auto found = child.as<SpaceTreasureAlert>()) alert = found;
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->skin()->part<TextField>("txt")->text(), "回春丹");
    EXPECT_FALSE(ItemCenter::inst().itemIdDic.count(77)) << "not before the pop-up goes";
    // Both buttons are tapped in turn. The first closes the pop-up and credits the prize, and the
    // second must not add it again: the amount stays 3, not 6.
    tap(alert->skin()->part<Clip>("closeBtn"));
    tap(alert->skin()->part<Clip>("okBtn"));
    ASSERT_TRUE(ItemCenter::inst().itemIdDic.count(77));
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(77)->amount, 3);
    EXPECT_FALSE(alert->parent());
    look("space-prize-late");
}
