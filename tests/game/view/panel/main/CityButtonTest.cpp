#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../../DocumentFixture.h"
#include "game/events/CustomEvent.h"
#include "game/view/panel/main/CityButton.h"
#include "platform/display/FrameTicks.h"
#include "platform/events/InputEvents.h"

namespace {

constexpr int CITY = 1002;

// A city with one small raid icon of two frames; the second icon a longer raid list would want is missing.
constexpr const char* CITY_SKIN = R"(<clip symbol="test/city" frames="4">
  <rect name="ground" width="200" height="200" fill="#445566" opacity="1"/>
  <clip name="fbBtnSmall_1" x="20" y="20" frames="2">
    <rect name="glow" width="30" height="30" fill="#d9b45f" opacity="1"/>
  </clip>
</clip>
)";

}  // namespace

/// Records the "FB_CLICK" events a city button sends.
class FbClicks : public Object {
public:
    void onClick(CustomEvent& e) { seen.push_back(e.data); }
    std::vector<Value> seen;
};

/// A city clip of a skin of the test's own, and the cfg_city row a test gives.
class CityButtonTest : public DocumentFixture {
protected:
    CityButtonTest() {
        folder = std::filesystem::temp_directory_path() / ("tavrin-city-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "skins/test");
        std::ofstream(folder / "skins/test/city.clp") << CITY_SKIN;
        Library::current().setRoot(folder.string());
        skin = Library::current().create("test/city");
    }
    ~CityButtonTest() override { std::filesystem::remove_all(folder); }

    void raids(Value::List ids) {
        tables({{"cfg_city", Value::list({Value::object({{"cfgCityId", CITY}, {"raids", Value(std::move(ids))}})})}});
    }
    Ref<CityButton> build() {
        auto city = make<CityButton>(skin, CITY);
        city->on(CityButton::FB_CLICK, clicks.get(), &FbClicks::onClick);
        return city;
    }
    void tap() {
        turn([&] { icon()->dispatch(MouseEvent(MouseEvent::CLICK, 30, 30)); });
    }
    void tick() {
        turn([] { FrameTicks::send(); });
    }
    Ref<Clip> icon() const { return skin->part<Clip>("fbBtnSmall_1"); }

    std::filesystem::path folder;
    Ref<Clip> skin;
    Ref<FbClicks> clicks = make<FbClicks>();
};

TEST_F(CityButtonTest, WithoutARowOfItsCityTheClipHasNoSmallButtons) {
    auto city = build();
    EXPECT_TRUE(city->BtnCondition);
    EXPECT_FALSE(icon()->hasEventListener(Event::ENTER_FRAME));
    tap();
    EXPECT_TRUE(clicks->seen.empty());
}

// The icons are drawings: the first pass stills them, and their taps go to the city around them.
TEST_F(CityButtonTest, TheSmallButtonsStandStillAndSendNothing) {
    struct Case {
        Value::List raids;
        bool condition;
    } cases[] = {{{Value(5001)}, false}, {{Value(5001), Value(5002)}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raids.size());
        raids(c.raids);
        icon()->gotoAndPlay(2);
        auto city = build();
        EXPECT_EQ(city->BtnCondition, c.condition);
        EXPECT_EQ(icon()->currentFrame(), 1);
        EXPECT_FALSE(icon()->isPlaying());
        EXPECT_TRUE(icon()->hasEventListener(Event::ENTER_FRAME));
        tap();
        EXPECT_TRUE(clicks->seen.empty());
        EXPECT_TRUE(city->isCenter);
    }
}

TEST_F(CityButtonTest, ASecondPassMakesTheIconsPlayAndATapSendsTheRaid) {
    raids({Value(5001)});
    auto city = build();
    city->switchButtons();
    EXPECT_TRUE(icon()->isPlaying());
    // The icon stops on its last frame and sets the next pass to still it.
    tick();
    tick();
    EXPECT_EQ(icon()->currentFrame(), 2);
    EXPECT_FALSE(icon()->isPlaying());
    EXPECT_TRUE(city->BtnCondition);

    tap();
    ASSERT_EQ(clicks->seen.size(), 1u);
    EXPECT_EQ(clicks->seen[0], Value::object({{"cityId", CITY}, {"fbId", 5001}}));
    EXPECT_FALSE(city->isCenter);
    // The tap's own pass stilled the icon again and took its tap away.
    EXPECT_EQ(icon()->currentFrame(), 1);
    tap();
    EXPECT_EQ(clicks->seen.size(), 1u);
}
