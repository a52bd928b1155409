#include "BattleFixture.h"
#include "game/fightingLoder/Anmationbitmap.h"
#include "game/fightingLoder/AnmationdataManger.h"
#include "platform/net/EventPump.h"

using namespace battle;

namespace {

/// The battle on the real animation sprites, reading the baked art.
class BakedUnitsTest : public BattleFixture {
protected:
    BakedUnitsTest() { FtUnit::maker() = {}; }

    bool playUntil(const std::function<bool()>& done, int ms = 60000) {
        for (int t = 0; t < ms; t += 33) {
            if (done()) return true;
            step(33);
            EventPump::runFor(2);
        }
        return done();
    }
    static bool cached(const std::string& name) {
        return AnmationdataManger::inst().getAnmationData(Anmationbitmap::CATEGORY, name, FtUnit::BREATH)->loaded;
    }
};

}  // namespace

// The screen waits on each unit for its art: a unit that never said so would hold the battle at its loading bar.
// Once it is over, the next battle starts on an empty animation cache.
TEST_F(BakedUnitsTest, TheArtLoadsTheBattlePlaysAndItsEndEmptiesTheAnimationCache) {
    start(computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 0)}))})));
    ASSERT_TRUE(playUntil([&] { return panel()->waveOver(); })) << "the battle never got past its loading";
    EXPECT_EQ(hpOf(4), 0);
    EXPECT_TRUE(cached("role3010011"));
    turn([] { FightingManager::inst().closeFighting(); });
    EXPECT_FALSE(cached("role3010011"));
    EXPECT_FALSE(cached("5001"));
}
