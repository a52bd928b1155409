/*
 * Plays the settings panel and the gift-code dialog that opens over it. The sound tests compare
 * three things that must agree: the selected tab, the music actually playing and the stored
 * switch. The code tests follow a code from the input to the gateway and count the bag's items
 * before and after, with late, garbled and refused answers scripted ahead of the tap that sends
 * the request. Opening the dialog needs the settings open, and closing goes the other way round,
 * dialog first.
 */
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/configs/NameConst.h"
#include "game/controls/CustomTab.h"
#include "game/data/Role/RoleData.h"
#include "game/data/inst/ItemData.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/sounds/SoundManager.h"
#include "game/view/panel/set/ExchangePanel.h"
#include "game/view/panel/set/SetPanel.h"
#include "platform/app/App.h"
#include "platform/sdk/StandInSdk.h"
#include "platform/storage/SharedObject.h"
#include "platform/text/TextField.h"

namespace {

// A swordsman past the newbie guide with one stack of pills; the gateway knows the code "JADE2027".
nlohmann::json hero() {
    // The extra pair of braces round the item makes "items" an array of one object; without it the
    // four pairs would become a plain object.
    return {{"roleData", {{"roleId", 700003}, {"name", "青衣"}, {"sex", 1}, {"guideId", 99}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 20}}},
            {"itemData", {{"items", {{{"itemId", 100}, {"cfgItemId", 10001}, {"amount", 2}, {"isBand", false}}}}}}};
}
constexpr const char* CODE = "JADE2027";

bool musicPlays() { return SoundManager::getInstance().soundIsPlaying(NameConst::SOUND_WORDMAP); }

// Adds up all stacks of one kind, since the map is keyed by the single item and not by its kind. A
// kind not held gives 0.
long long amountOf(std::int32_t cfgItemId) {
    long long amount = 0;
    for (const auto& [id, item] : ItemCenter::inst().itemIdDic)
        if (item->cfgItemId == cfgItemId) amount += item->amount;
    return amount;
}

}  // namespace

// The settings from the world map's gear button and the gift-code dialog over them, against the practice gateway.
class SettingsJourney : public Journey {
protected:
    // Looked up anew on each call, so after a close it reflects the present state and keeps no
    // panel alive.
    static Ref<SetPanel> settings() { return UIManager::inst().getCurOpenPanel().as<SetPanel>(); }
    void openSettings() {
        play().tap("setBtn").until("setPanel").wait(300);
        ASSERT_TRUE(settings());
    }
    // Works only with the settings open, as the button belongs to that panel.
    void openDialog() { play().tap("setPanel/exchangeBtn").until("exchangePanel").wait(300); }
    std::string code() { return play().textOf("exchangePanel/txt"); }
};

TEST_F(SettingsJourney, TheSoundSwitchPausesAndPlaysTheMusicAndOutlivesARestart) {
    enter(hero());
    openSettings();
    EXPECT_EQ(settings()->mode(), SetPanel::SOUND_ON) << "a first run has the sound on";
    EXPECT_EQ(settings()->tabs()->selectedIndex(), 0);
    EXPECT_TRUE(musicPlays());
    shot("settings.png");

    // The tab of the mode already set stores nothing and leaves the music.
    play().tap("setPanel/btn1").wait(100);
    // An entry that is still missing also shows that the sound being on is the default and not a
    // stored choice.
    EXPECT_TRUE(SharedObject::getLocal("soundOpen")->data()["soundOpen"].isNone());
    EXPECT_TRUE(musicPlays());

    play().tap("setPanel/btn2").wait(100);
    EXPECT_EQ(settings()->tabs()->selectedIndex(), 1);
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(RoleData::inst().soundOpen());
    // A second tap on the same tab must leave the music off: the tabs set a mode, they do not
    // toggle it.
    play().tap("setPanel/btn2").wait(100);
    EXPECT_FALSE(musicPlays());
    play().tap("setPanel/close").wait(300);
    EXPECT_FALSE(settings());

    quit();
    // The same saved hero enters again and holds no sound setting, so a switch that is still off
    // must come from local storage.
    enter(hero());
    EXPECT_FALSE(musicPlays()) << "the switch was forgotten";
    openSettings();
    EXPECT_EQ(settings()->mode(), SetPanel::SOUND_OFF);
    EXPECT_EQ(settings()->tabs()->selectedIndex(), 1);
    shot("settings-off.png");
    play().tap("setPanel/btn1").wait(100);
    // The music was silent since this start, so turning the sound on has to begin it and not
    // merely resume it.
    EXPECT_TRUE(musicPlays()) << "the world map's music";
    EXPECT_TRUE(RoleData::inst().soundOpen());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(SettingsJourney, SwitchingLogsTheAccountOutAndQuittingEndsTheGame) {
    enter(hero());
    inTown(TRADE_TOWN);
    // In a town the settings open from the town's own button, so openSettings, which taps the
    // world map's, does not fit here.
    play().tap("townUI/setBtn").until("setPanel").wait(300);
    play().tap("setPanel/switchBtn").until("enterBtn").wait(300);
    const auto& calls = static_cast<StandInSdk&>(OperatorSdk::current()).calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "sdk_function_loginout"), calls.end());
    EXPECT_FALSE(play().shows("frontUI"));
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());

    EXPECT_FALSE(App::exitCode());
    // The account switch led back to the login page, so entering and dismissing the notice are
    // repeated before the settings can be opened.
    play().tap("enterBtn").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(300);
    openSettings();
    play().tap("setPanel/quitBtn");
    // Read straight after the tap, with no wait or settle between.
    EXPECT_EQ(App::exitCode(), 0) << "quitting waits for nothing";
}

TEST_F(SettingsJourney, AGoodCodeFillsTheBagOnceAndNoLogLineHoldsIt) {
    enter(hero());
    openSettings();
    openDialog();
    shot("gift-code.png");

    // Only letters and digits can be typed.
    play().tap("exchangePanel/txt").type("ab-C 1!中#9");
    // The hyphen, space, exclamation mark, Chinese character and hash are dropped and the case is
    // kept, which leaves a, b, C, 1 and 9.
    EXPECT_EQ(code(), "abC19");
    // The tap elsewhere takes the focus away, so that the next one on the input counts as a new
    // focus.
    play().tap(320, 300).tap("exchangePanel/txt");
    EXPECT_EQ(code(), "") << "the focus empties the input";
    // Remembered before the empty attempt: if the last request is still the same afterwards,
    // nothing was sent.
    std::string heard = last("ACVATION_CODE");
    play().tap("exchangePanel/okBtn").untilText(ExchangePanel::EMPTY);
    play().wait(300);
    EXPECT_EQ(last("ACVATION_CODE"), heard) << "an empty code was sent";

    play().tap("exchangePanel/txt").type(CODE).tap("exchangePanel/okBtn").untilText(ExchangePanel::REDEEMED);
    settle();
    EXPECT_FALSE(play().shows("exchangePanel")) << "a good code closes the dialog";
    EXPECT_TRUE(settings()) << "over the settings, which stay";
    // The 2 pills held at the start plus 10 from the code; the 5 of the other kind are all new.
    EXPECT_EQ(amountOf(10001), 12);
    EXPECT_EQ(amountOf(10012), 5);

    // Spent now: the refusal's text in red, the dialog and its code kept.
    openDialog();
    play().tap("exchangePanel/txt").type(CODE).tap("exchangePanel/okBtn").untilText("该兑换码已经使用过了");
    EXPECT_TRUE(play().shows("exchangePanel"));
    EXPECT_EQ(code(), CODE);
    shot("gift-code-spent.png");
    // Still 12, so the refused second try added nothing; a second grant would make it 22.
    EXPECT_EQ(amountOf(10001), 12);
    play().tap("exchangePanel/cancelBtn").wait(200);
    EXPECT_FALSE(play().shows("exchangePanel"));

    // Read at the end, when both the accepted and the refused request have been made, so neither
    // may have left the code in the log.
    for (const std::string& line : play().log()) EXPECT_EQ(line.find(CODE), std::string::npos) << line;
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(SettingsJourney, AnAnswerAfterTheDialogWentStillFillsTheBagAndAnAccountSwitchTakesTheDialog) {
    enter(hero());
    openSettings();
    openDialog();
    // Scripted before the request goes out. Only 300 of the 1500 ms have passed when the panels
    // are changed below, so the answer is still under way.
    next(R"({"command": "ACVATION_CODE", "action": "delay", "ms": 1500})");
    play().tap("exchangePanel/txt").type(CODE).tap("exchangePanel/okBtn").wait(300);
    UIManager::inst().openPanelInMain<SetPanel>(true);
    settle();
    play().wait(300);
    // 2 + 10 again: the reward is booked without the dialog that asked for it.
    EXPECT_EQ(amountOf(10001), 12) << "the late answer's items";

    // A garbled or refused answer changes nothing.
    for (const std::string& answer :
         {std::string(R"("action": "garble")"),
          std::string(R"("action": "reply", "data": {"recordData": {"itemRewardList": 5}})")}) {
        SCOPED_TRACE(answer);
        openSettings();
        openDialog();
        // The second answer is well-formed JSON with a number where the reward list belongs, so it
        // tests the reading of the data and not the parsing.
        next(R"({"command": "ACVATION_CODE", )" + answer + "}");
        play().tap("exchangePanel/txt").type("PINE888").tap("exchangePanel/okBtn");
        settle();
        play().wait(300);
        EXPECT_TRUE(play().shows("exchangePanel"));
        // The hero starts with none of this item, so any amount at all would show up here.
        EXPECT_EQ(amountOf(10002), 0);
        // Both layers are closed, the upper one first, because the next pass opens the settings
        // from the world map again.
        play().tap("exchangePanel/cancelBtn").tap("setPanel/close").wait(300);
    }

    // A code typed for an account that leaves goes with it.
    openSettings();
    openDialog();
    // Typed but never confirmed, so the account switch meets a dialog that is open and filled.
    play().tap("exchangePanel/txt").type("PINE888");
    play().sdkSwitch("second").until("enterBtn").wait(300);
    EXPECT_FALSE(play().shows("exchangePanel"));
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(SettingsJourney, OpeningAndClosingTheSettingsAndTheDialogTwoHundredTimesLeavesNothing) {
    enter(hero());
    // Every round ends with both layers closed, which frees the gear button that the next round
    // taps first.
    expectRoundsLeaveNothing([&] {
        play().tap("setBtn").until("setPanel");
        play().tap("setPanel/exchangeBtn").until("exchangePanel");
        play().tap("exchangePanel/cancelBtn");
        play().tap("setPanel/close");
    });
}
