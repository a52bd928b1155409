#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Battles.h"

namespace {

using battles::hero;
using battles::QUIT;

constexpr int LAST_OF_FIRST_CHAPTER = 200105;
// Where the HUD's social button lies: under the bag's veil, under bare ground of the dungeon screen and between
// the skill cards of the battle.
constexpr double SOCIAL_X = 360, SOCIAL_Y = 915;

// Pixels that differ to the eye. On a scaled screen Qt may round a smoothed picture cut at the edge of a clip a
// unit or two apart from the same picture drawn whole; that is all a cover's edge may change.
long differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    auto apart = [](std::uint32_t x, std::uint32_t y) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((x >> shift) & 0xff) - int((y >> shift) & 0xff)) > 2) return true;
        return false;
    };
    long count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += apart(a[i], b[i]);
    return count;
}

}  // namespace

// The full screens over the world map paint none of it, and none of them lets a tap through to it; when they go,
// the map is painted again as it was.
class CoverJourney : public BattleJourney {
protected:
    /// A frame is what the whole display tree paints: nothing that an opaque screen leaves out shows.
    void expectNothingLeftOut(const char* screen) {
        EXPECT_EQ(differing(play().paintedNow(false), play().paintedNow(true)), 0) << screen;
    }
    /// A tap on the social button's place opens nothing under the screen on show.
    void expectTheMapUntouched(const char* screen) {
        play().tap(SOCIAL_X, SOCIAL_Y).wait(300);
        EXPECT_FALSE(play().shows("socialChoice")) << "a tap on " << screen << " reached the map";
    }
};

TEST_F(CoverJourney, TheBagTheDungeonAndABattleHideTheMapKeepItsTapsAndLeaveItAsItWas) {
    enter(hero(20, 200104));
    play().tap(SOCIAL_X, SOCIAL_Y).until("socialChoice").tap(SOCIAL_X, SOCIAL_Y).wait(500);
    ASSERT_FALSE(play().shows("socialChoice"));
    const std::vector<std::uint32_t> map = play().lastFrame();
    expectNothingLeftOut("the map");

    play().tap("bagBtn").until("itemPanelNew").wait(1500);
    expectNothingLeftOut("the bag");
    expectTheMapUntouched("the bag's veil");
    play().tap("itemPanelNew/closeBtn").wait(300);
    ASSERT_FALSE(play().shows("itemPanelNew"));
    EXPECT_EQ(differing(play().lastFrame(), map), 0) << "the map after the bag";

    openDungeon();
    play().wait(500);
    expectNothingLeftOut("the dungeon");
    expectTheMapUntouched("the dungeon");
    play().tap("ectypePanelMc/closeBtn").wait(500);
    ASSERT_FALSE(play().shows("ectypePanelMc"));
    EXPECT_EQ(differing(play().lastFrame(), map), 0) << "the map after the dungeon";

    openDungeon();
    openMission(LAST_OF_FIRST_CHAPTER);
    play().tap("ectypeAlertPanel/selfFtBtn").until([&] { return bool(battle()); }, "the battle screen");
    play().wait(2000);
    expectNothingLeftOut("the battle");
    expectTheMapUntouched("the battle");
    play().until(QUIT).wait(1500);
    expectNothingLeftOut("the result");
    play().tap(QUIT).until("ectypePanelMc");
    settle();
    expectNothingLeftOut("the dungeon after the battle");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
