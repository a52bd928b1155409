/*
 * Checks the formatting, date, number and map helpers by comparing their results with literal
 * texts and values, often kept in tables. Two tests depend on shared state set first: the clock
 * texts on the system time in Config, the big numbers on a language file loaded through
 * LocaleManager. The pop-up test moves the fixture's clock with step and watches a tween change a
 * sprite.
 */
#include <cmath>

#include "RuntimeTest.h"
#include "TestFileServer.h"
#include "framework/core/Config.h"
#include "framework/locale/LocaleManager.h"
#include "framework/tasks/TaskEvent.h"
#include "game/configs/ColorConst.h"
#include "game/data/cfg/CfgPair.h"
#include "game/utils/DateUtil.h"
#include "game/utils/HashMap.h"
#include "game/utils/Utils.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/net/EventPump.h"
#include "platform/tween/Timeline.h"

namespace {

class UtilsTest : public RuntimeTest {};

TEST_F(UtilsTest, ToastTextWritesTheColourWithoutLeadingZeros) {
    // The colour is written as bare hexadecimal, neither padded nor cut to six digits: 0x00CC66
    // becomes cc66, RED_COLOR comes out with seven digits and 0 as a single 0.
    const std::pair<std::uint32_t, const char*> colours[] = {
        {0xFF6600, "ff6600"}, {ColorConst::INFO_COLOR, "cc66"}, {ColorConst::RED_COLOR, "ff00000"}, {0, "0"}};
    for (const auto& [colour, hex] : colours)
        EXPECT_EQ(Utils::getHtmlText("购买成功", colour),
                  std::string("<font color='#") + hex + "' size='28' bold = 'true'>购买成功</font>");
    EXPECT_EQ(Utils::getHtmlText("<b>x</b>", 1, true), Utils::getHtmlText("<b>x</b>", 1, false));
    EXPECT_NE(Utils::getHtmlText("<b>x</b>", 1).find("<b>x</b>"), std::string::npos) << "content stays markup";
    EXPECT_EQ(Utils::escape("<b>&"), "&lt;b&gt;&amp;");
}

TEST_F(UtilsTest, ClassNamesLeaveOutThePackage) {
    EXPECT_EQ(Utils::getClassName(*make<Sprite>()), "Sprite");
    EXPECT_EQ(Utils::getClassName(*make<CfgPair>()), "CfgPair");
}

class PopUp : public Object {
public:
    void started() { heard.push_back("start"); }
    void done() { heard.push_back("done"); }
    std::vector<std::string> heard;
};

TEST_F(UtilsTest, APopUpGrowsFromSmallAroundItsCentre) {
    auto box = make<Sprite>();
    box->graphics().beginFill(0xffffff);
    box->graphics().drawRect(0, 0, 200, 100);
    box->setPosition(20, 40);
    auto told = make<PopUp>();
    auto line = Utils::scaleObject(*box, 0.1, 1, 0.1, 1, {told, &PopUp::done}, {told, &PopUp::started});
    ASSERT_TRUE(line);
    step(40);  // the first frame is past the short first step
    EXPECT_GT(box->scaleX(), 0.1);
    EXPECT_LT(box->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(box->scaleY(), box->scaleX());
    EXPECT_LT(box->alpha(), 0.5);
    EXPECT_EQ(told->heard, std::vector<std::string>{"start"});
    // The local centre (100, 50) has to stay at 20 + 100 and 40 + 50 while the box grows. At scale
    // s that takes x = 20 + 100 * (1 - s), so x is back at 20 when s reaches 1.
    Point centre = box->matrix().map({100, 50});
    EXPECT_NEAR(centre.x, 120, 1e-9);
    EXPECT_NEAR(centre.y, 90, 1e-9);
    step(300);
    EXPECT_DOUBLE_EQ(box->scaleY(), 1);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    EXPECT_NEAR(box->x(), 20, 1e-9);
    EXPECT_EQ(told->heard, (std::vector<std::string>{"start", "done"}));
}

TEST_F(UtilsTest, ClockTexts) {
    // Hours run on past a day, so 360000 seconds give 100:00:00. Fractions are dropped, not
    // rounded, and negative input counts as zero.
    const std::pair<double, const char*> secs[] = {
        {0, "00:00:00"}, {125, "00:02:05"}, {360000, "100:00:00"}, {59.9, "00:00:59"}, {-5, "00:00:00"}};
    for (const auto& [s, text] : secs) EXPECT_EQ(DateUtil::SecToTime(s), text) << s;

    // Sets the current time that the end times below are measured against, in milliseconds.
    // 3'725'900 ahead leaves 3725 whole seconds, which is 1 h 2 min 5 s; step is the number of
    // fields shown. formatTime splits off whole days from 25 hours, while formatCoolDown keeps the
    // 25.
    Config::setSystemTime(1'000'000);
    struct Case {
        double t;
        int step;
        const char* coolDown;
        const char* time;
    };
    const Case cases[] = {
        {1'000'000 - 1, 3, "00:00:00", "00:00:00"},
        {1'000'000 - 1, 2, "00:00", "00:00"},
        {1'000'000 + 3'725'900, 3, "01:02:05", "01:02:05"},
        {1'000'000 + 65'000, 2, "01:05", "01:05"},
        {1'000'000 + 9'000, 1, "09", "09"},
        {1'000'000 + 90'000'000, 3, "25:00:00", "1天01:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::formatCoolDown(c.t, c.step), c.coolDown) << c.t;
        EXPECT_EQ(Utils::formatTime(c.t, c.step), c.time) << c.t;
    }
    EXPECT_EQ(DateUtil::TimeToSec("1:02:03"), 3723);
}

TEST_F(UtilsTest, NumberHelpers) {
    EXPECT_EQ(Utils::toNumber(1.5, 0.25), "1.50");
    EXPECT_EQ(Utils::toNumber(1.5, 3), "1.5");
    EXPECT_EQ(Utils::ceilWithBase(7, 5), 10);
    EXPECT_EQ(Utils::ceilWithBase(10, 5), 10);
    // In C++ -7 % 5 is -2, and -7 - (-2) gives -5, so a negative target moves towards zero rather
    // than down to -10.
    EXPECT_EQ(Utils::floorWithBase(-7, 5), -5) << "the remainder keeps the sign of the target";
    EXPECT_EQ(DateUtil::mouthCountText(12), "一年");
    EXPECT_EQ(DateUtil::mouthCountText(2), "");
}

TEST_F(UtilsTest, BigNumbersReadInTensOfThousandsFromTheLanguage) {
    TestFileServer files;
    files.put("lang.xml", R"(<texts><t name="content_util_tip1">{0}万</t></texts>)");
    Config::setConfig("webbase", files.base());
    Ref<DataLoader> task = LocaleManager::instance().createLanguageTask("lang.xml");
    turn([&] { task->execute(); });
    ASSERT_TRUE(EventPump::runUntil([&] { return task->isCompleted(); }, 5000));

    // Shortening starts at 1000000, and the part below ten thousand is cut off, so 12345678 gives
    // 1234. The negative number keeps all its digits.
    const std::pair<double, const char*> numbers[] = {
        {999999, "999999"}, {1000000, "100万"}, {12345678, "1234万"}, {-3000000, "-3000000"}};
    for (const auto& [n, text] : numbers) EXPECT_EQ(Utils::toBigDigital(n), text) << n;
}

TEST_F(UtilsTest, PercentagesAreCutOnlyAfterTheFloatNoiseIsCleared) {
    // 0.29 * 100 is 28.999999999999996 in doubles, so a bare floor would give 28. Real fractions
    // are still cut: 0.155 gives 15. NaN counts as zero.
    const std::pair<double, const char*> cases[] = {{0.07, "7%"},   {0.29, "29%"}, {0.57, "57%"},  {0.155, "15%"},
                                                    {0.999, "99%"}, {0, "0%"},     {-0.07, "-7%"}, {NAN, "0%"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(Utils::percentText(fraction), text) << fraction;
    EXPECT_EQ(Utils::wholePercent(1.13), 113);
    const std::pair<double, const char*> uncut[] = {{0.07, "7%"}, {0.055, "5.5%"}, {0.29, "29%"}, {NAN, "0%"}};
    for (const auto& [fraction, text] : uncut) EXPECT_EQ(Utils::percentText(fraction, false), text) << fraction;
}

TEST_F(UtilsTest, CalendarSteps) {
    auto day = DateUtil::MysqlTimestampToDate("2012-01-31 09:05:07");
    ASSERT_TRUE(day);
    EXPECT_EQ(DateUtil::getChineseDay(*day), "星期二");
    EXPECT_EQ(DateUtil::getEnglishDay(DateUtil::getNextDay(*day)), "Wednesday");
    // Going to the first of the month before stepping avoids a 31st of February. 2012 is a leap
    // year, so the last day is the 29th, and the time of day is carried through.
    EXPECT_EQ(DateUtil::getLastDayOfMonth(DateUtil::getNextMonth(DateUtil::getFristDayOfMonth(*day))),
              *DateUtil::MysqlTimestampToDate("2012-02-29 09:05:07"));
    EXPECT_FALSE(DateUtil::MysqlTimestampToDate("never"));
}

TEST_F(UtilsTest, TheGameMapKeepsInsertionOrder) {
    game::HashMap map;
    map.put("b", 1);
    map.put("a", 2);
    // put returns the value it replaces, and a replaced key keeps its old place, so b stays ahead
    // of a.
    EXPECT_EQ(map.put("b", 3), Value(1));
    EXPECT_EQ(map.keys(), (std::vector<Value>{"b", "a"}));
    EXPECT_EQ(map.values(), (Value::List{3, 2}));
    EXPECT_TRUE(map.containsValue("2"));
    EXPECT_EQ(map.getKeyByValue("3"), Value("b"));
    EXPECT_EQ(map.remove("b"), Value(3));
    EXPECT_EQ(map.remove("b"), Value(nullptr));

    map.put("n", nullptr);
    map.put("n", nullptr);
    EXPECT_EQ(map.size(), 3u) << "a key holding null is not present, so it is listed again";

    // Each element becomes both key and value. The last check finds neither a nor n, so entries
    // from before this call are not expected to outlive these steps.
    map.putAllByArr({"x", "x2"});
    EXPECT_EQ(map.getValue("x2"), Value("x2"));
    map.put("y", "x");
    map.put("z", "x");
    map.removeByValue("x");
    EXPECT_EQ(map.keys(), (std::vector<Value>{"x2"}));
}

}  // namespace
