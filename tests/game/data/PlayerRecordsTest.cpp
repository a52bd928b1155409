/*
 * Checks the player's shared records: which setters announce a change, when a hero's level starts
 * the guide, when a combat power raises a toast, and how the sound switch starts. Server replies
 * are played by hand: the fake links keep the callback of a call, and the test then runs it with a
 * reply of its choice.
 */
#include "PlayerFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ReplyReader.h"

/// Reads the record during its own announcement.
class VipReader : public Object {
public:
    void onChange(UpdateChangeEvent&) { read.push_back(RoleData::inst().vipLevel()); }
    std::vector<int> read;
};

/// Keeps the combat powers handed back.
class PowerReader : public Object {
public:
    void onPower(std::int32_t power) { powers.push_back(power); }
    std::vector<int> powers;
};

class PlayerRecordsTest : public PlayerFixture {
protected:
    // Completes the latest call, so getEnterprise must have been called first: back() on an empty
    // list is undefined.
    void answer(int enterprise) { links->calls.back().done(Value::object({{"enterprise", enterprise}})); }
};

TEST_F(PlayerRecordsTest, AChangeRaisesOneEventWithOneKey) {
    RoleData& role = RoleData::inst();
    auto seen = make<Announcements>();
    role.on(UpdateChangeEvent::UPDATE_CHANGE, seen.get(), &Announcements::onChange);
    struct Case {
        const char* key;
        void (*set)(int);
        int value;
        bool announced;
    };
    // The order matters for vipLevel: 0 equals the starting value and stays silent, then 2 is a
    // change. Gold and silver announce even a first 0. The lambdas capture nothing, which lets
    // them convert to the plain function pointer in Case.
    for (const Case c : {Case{"gold", [](int v) { RoleData::inst().setGold(v); }, 0, true},
                         Case{"bindGold", [](int v) { RoleData::inst().setBindGold(v); }, 4, true},
                         Case{"silver", [](int v) { RoleData::inst().setSilver(v); }, 0, true},
                         Case{"vipLevel", [](int v) { RoleData::inst().setVipLevel(v); }, 0, false},
                         Case{"vipLevel", [](int v) { RoleData::inst().setVipLevel(v); }, 2, true},
                         Case{"totalCharge", [](int v) { RoleData::inst().setTotalCharge(v); }, 0, false}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        seen->seen.clear();
        c.set(c.value);
        if (c.announced)
            EXPECT_EQ(seen->seen, (std::vector<Value>{Value::object({{c.key, c.value}})}));
        else
            EXPECT_TRUE(seen->seen.empty());
    }
    seen->seen.clear();
    role.skillPoint = 3;
    role.legionId = 12;
    EXPECT_TRUE(seen->seen.empty()) << "a plain field only stores";

    auto reader = make<VipReader>();
    role.on(UpdateChangeEvent::UPDATE_CHANGE, reader.get(), &VipReader::onChange);
    // The new value is stored before the event goes out, so a listener that reads the record gets
    // 5, not the 2 left by the cases above.
    role.setVipLevel(5);
    EXPECT_EQ(reader->read, std::vector<int>{5});
}

TEST_F(PlayerRecordsTest, TheHerosLevelRiseStartsTheGuideBeforeItIsStored) {
    HeroDataNew& hero = HeroDataNew::inst();
    auto seen = make<Announcements>();
    hero.on(UpdateChangeEvent::UPDATE_CHANGE, seen.get(), &Announcements::onChange);
    // enterLevel sets the starting level without calling levelUp. Of the later calls, 9 is no
    // change and 8 is a drop, so 10 is the first real rise. All four calls announce, which gives
    // the count of 4 below.
    hero.enterLevel(9);
    hero.setLevel(9);
    hero.setLevel(8);
    EXPECT_TRUE(links->levelUps.empty());
    hero.setLevel(10);
    EXPECT_EQ(links->levelUps, std::vector<int>{10});
    EXPECT_EQ(seen->seen.size(), 4u);
    EXPECT_EQ(seen->seen.back(), Value::object({{"level", 10}}));
    EXPECT_EQ(HeroDataNew::getJobName(1004), "");
    EXPECT_EQ(RoleData::getJobName(0), "通用");
    EXPECT_EQ(RoleData::getJobName(1003), "降魔师");
}

TEST_F(PlayerRecordsTest, TheCombatPowerToastsOnlyAChangeFromAKnownValue) {
    auto reader = make<PowerReader>();
    RoleData& role = RoleData::inst();
    // The first 120 has nothing to compare with and the second is equal, so neither toasts; then
    // 135 - 120 gives +15 and 100 - 135 gives -35. The callback gets the power all four times.
    for (int power : {120, 120, 135, 100}) {
        role.getEnterprise({reader, &PowerReader::onPower});
        EXPECT_EQ(links->calls.back().command, "ROLE_ENTERPRISE");
        answer(power);
    }
    EXPECT_EQ(reader->powers, (std::vector<int>{120, 120, 135, 100}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"战力 +15", "战力 -35"}));

    // A new entry forgets the known power; otherwise 300 after 100 would toast +200.
    role.startEntry(false);
    role.getEnterprise({reader, &PowerReader::onPower});
    answer(300);
    EXPECT_EQ(toasts().size(), 2u) << "the first power of an entry is only stored";

    // A text, a negative number and 2147483648, one more than a 32-bit signed integer holds, are
    // each refused by an exception thrown out of the reply callback.
    for (const Value& power : {Value("strong"), Value(-1), Value(2147483648.0)}) {
        role.getEnterprise({reader, &PowerReader::onPower});
        EXPECT_THROW(links->calls.back().done(Value::object({{"enterprise", power}})), RefusedReply);
    }
    EXPECT_EQ(reader->powers.back(), 300) << "a refused power reaches nobody";
}

TEST_F(PlayerRecordsTest, TheSoundSwitchIsOnUntilSwitchedOff) {
    EXPECT_TRUE(RoleData::inst().soundOpen());
    RoleData::inst().setSoundOpen(false);
    EXPECT_FALSE(RoleData::inst().soundOpen());
    // Leaves the switch on, as the test found it.
    RoleData::inst().setSoundOpen(true);
}
