/*
 * Drives the shared RoleDataN record through its setters and checks what its listeners hear, what
 * the level-up window shows and when the energy refill clock moves. The fixture loads small tables
 * and hooks a Signals listener to the record before a test body runs. Delayed work, such as the
 * window and the energy loop, happens while step() moves time on, so the tests set state, step and
 * then compare.
 */
#include "PlayerFixture.h"
#include "framework/core/Config.h"
#include "game/data/Role/HeroData.h"
#include "game/data/Role/RoleDataN.h"
#include "game/data/cfg/CfgBraveryEvent.h"
#include "game/manager/EnergyManager.h"

namespace {

constexpr double MINUTE = 60 * 1000;

/// Keeps what the change signal of a record tells, as "prop old new", or "prop" when it tells no values.
class Signals : public Object {
public:
    // A signal without values leaves just the name: setSilver(10) is kept as "silver", while the
    // first setLevel(5) is kept as "level 0 5".
    void onChange(Model&, const std::string& prop, const Value& oldValue, const Value& newValue) {
        seen.push_back(
            oldValue.isNone() && newValue.isNone() ? prop : prop + " " + oldValue.toText() + " " + newValue.toText());
    }
    std::vector<std::string> seen;
};

}  // namespace

class OlderPlayerTest : public PlayerFixture {
protected:
    OlderPlayerTest() {
        tables({{"cfg_level", Value::list({Value::object({{"level", 5}, {"expNeed", 500}}),
                                           Value::object({{"level", 6}, {"expNeed", 600}}),
                                           Value::object({{"level", 7}, {"expNeed", 700}})})},
                {"cfg_bravery_event",
                 Value::list({Value::object({{"cfgBraveryEventId", 1}, {"silverParam", 30}, {"gasParam", 4}})})}});
        role.add({signals.get(), &Signals::onChange});
    }

    // Takes the listener off while signals is still alive, since the members are destroyed after
    // TearDown returns.
    void TearDown() override {
        role.removeAll();
        PlayerFixture::TearDown();
    }

    RoleDataN& role = RoleDataN::inst();
    Ref<Signals> signals = make<Signals>();
};

// Going from 0 to 5 is not taken as a rise, so showLevel stays empty. Setting 5 again still
// signals, as "level 5 5".
TEST_F(OlderPlayerTest, TheFirstLevelOpensNoWindowAndAnUnchangedOneNeither) {
    role.setLevel(5);
    EXPECT_FALSE(role.showLevel);
    EXPECT_EQ(role.totalExperience, 500);
    role.setLevel(5);
    EXPECT_FALSE(role.showLevel);
    step(2000);
    EXPECT_EQ(signals->seen, (std::vector<std::string>{"level 0 5", "level 5 5"}));
}

// The delay runs from the first rise: level 6 at 0 ms, level 7 at 500 ms, still pending at 1499
// ms, shown at 1500 ms as 5 to 7. The call queued by level 7 falls due at 2000 ms, within the last
// step, and finds showLevel empty.
TEST_F(OlderPlayerTest, LevelsGainedTogetherShowAsOneRiseAMomentAfterTheFirst) {
    role.setLevel(5);
    role.setLevel(6);
    step(500);
    role.setLevel(7);
    EXPECT_EQ(role.totalExperience, 700);
    ASSERT_TRUE(role.showLevel);
    EXPECT_EQ(*role.showLevel, (std::array<std::int32_t, 2>{5, 7}));

    step(999);
    EXPECT_TRUE(role.showLevel) << "the window showed before its delay";
    step(1);
    EXPECT_FALSE(role.showLevel);
    step(1000);
    EXPECT_EQ(signals->seen, (std::vector<std::string>{"level 0 5", "level 5 6", "level 6 7", "levelUp 5 7"}))
        << "the second delayed call showed the window again";
}

TEST_F(OlderPlayerTest, ADirectCheckShowsTheWindowAtOnceAndTheDelayedOneFindsNothing) {
    role.setLevel(5);
    role.setLevel(6);
    // Showing the window empties showLevel, and that is how the call still queued by setLevel(6)
    // knows there is nothing left to show.
    role.checkShowLevelUp();
    EXPECT_FALSE(role.showLevel);
    step(2000);
    EXPECT_EQ(signals->seen, (std::vector<std::string>{"level 0 5", "level 5 6", "levelUp 5 6"}));
    EXPECT_EQ(links->windows, (std::vector<std::pair<int, int>>{{5, 6}})) << "the pop-up shows once";
}

TEST_F(OlderPlayerTest, ALevelWithoutARowKeepsTheExperienceItNeeded) {
    role.setLevel(5);
    // The tables stop at level 7, so the level is stored but totalExperience stays at the 500 of
    // level 5.
    role.setLevel(40);
    EXPECT_EQ(role.totalExperience, 500);
    EXPECT_EQ(role.level(), 40);
}

TEST_F(OlderPlayerTest, ProgressOnlyMovesForwardAndTheGuideNeedsARealStep) {
    role.setOpenCampaignId(12);
    role.setOpenCampaignId(9);
    EXPECT_EQ(role.openCampaignId(), 12);
    role.setGuideId(4);
    role.setGuideId(0);
    role.setGuideId(-2);
    EXPECT_EQ(role.guideId(), 4);
    // One entry for five calls: the lower campaign is dropped without a signal, and guide steps do
    // not signal even when stored, as 4 is.
    EXPECT_EQ(signals->seen, (std::vector<std::string>{"openCampaignId"}));
}

TEST_F(OlderPlayerTest, SettersTellTheirOwnNamesAndThePlainFieldsNothing) {
    role.setSilver(10);
    role.setVipType(2);
    role.setVipExpireTime(99);
    role.setPrestige(3);
    role.setHonor(4);
    role.setEnergyCount(1);
    EXPECT_EQ(signals->seen, (std::vector<std::string>{"silver", "vip", "vip"}));
    EXPECT_TRUE(std::isnan(role.gold())) << "an untold balance starts unknown";
}

TEST_F(OlderPlayerTest, ABonusHasTheHeroCountedAgainAndIsSafeWithoutOne) {
    // No hero is set yet, so this checks that a bonus setter copes with a null hero.
    role.setChainHpAdd(5);
    auto hero = make<HeroData>();
    role.hero = hero;
    // Counting clears needCount, so the true seen below can come from setEventAtkAdd alone.
    hero->countAbility(1);
    ASSERT_FALSE(hero->needCount());
    role.setEventAtkAdd(2);
    EXPECT_TRUE(hero->needCount());
    role.hero.reset();
}

TEST_F(OlderPlayerTest, BraveryRewardsGrowWithTheLevel) {
    role.setLevel(5);
    auto event = ConfigManager::inst().getCFGById<CfgBraveryEvent>(1);
    ASSERT_TRUE(event);
    // The row's parameters are multiplied by the role's level: 30 * 5 = 150 silver and 4 * 5 = 20
    // gas.
    EXPECT_EQ(event->silver(), 150);
    EXPECT_EQ(event->gas(), 20);
}

TEST_F(OlderPlayerTest, TheOneSecondLoopKeepsTheRefillClockHalfAMinuteShortOfDue) {
    struct Case {
        std::int32_t energy;
        double behind;  // minutes since the last refill
        double after;   // minutes behind after one tick
    };
    const Case cases[] = {
        {50, 40, 29.5},            // long overdue: moved up
        {0, 30.5, 29.5},           // just due
        {99, 29, 29 + 1.0 / 60},   // not yet due: the clock only ages by the tick
        {100, 40, 40 + 1.0 / 60},  // full: left alone
        {150, 40, 40 + 1.0 / 60},
    };
    EnergyManager::instance();
    Config::setSystemTime(1e12);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "energy " << c.energy << ", " << c.behind << " min behind");
        role.setEnergy(c.energy);
        // Set from the present time for each case, because every tick also moves the system time
        // on.
        role.lastEnergyAddTime = Config::systemTime() - c.behind * MINUTE;
        step(EnergyManager::LOOP_MS);
        EXPECT_NEAR(Config::systemTime() - role.lastEnergyAddTime, c.after * MINUTE, 1);
    }
}

TEST_F(OlderPlayerTest, AFreshRecordMovesItsRefillClockOnTheFirstTickThenEveryHalfMinute) {
    EnergyManager::instance();
    Config::setSystemTime(1e12);
    step(EnergyManager::LOOP_MS);
    double first = role.lastEnergyAddTime;
    EXPECT_NEAR(Config::systemTime() - first, RoleDataN::ENERGY_RESTART_MS, 1);
    // The first tick left the clock 29.5 minutes behind. Thirty more seconds make exactly 30
    // minutes, which does not move it yet; the next tick passes 30 minutes and does.
    step(30 * EnergyManager::LOOP_MS);
    EXPECT_EQ(role.lastEnergyAddTime, first) << "moved again before thirty seconds had passed";
    step(EnergyManager::LOOP_MS);
    EXPECT_GT(role.lastEnergyAddTime, first);
}
