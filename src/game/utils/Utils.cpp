/*
 * Stateless helpers for markup, countdown and number texts, for clips and filters in a display
 * tree, and for a two-step scale tween. The countdown methods take a server time in milliseconds,
 * measure it against Config::systemTime() through `secondsUntil` and lay it out with `clockText`.
 * Both percent methods go through `clearPercent`, so the number and its text are rounded alike.
 */
#include "Utils.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "framework/core/Config.h"
#include "framework/locale/LocaleManager.h"
#include "game/configs/ColorConst.h"
#include "game/data/Role/HeroData.h"
#include "platform/clip/Clip.h"
#include "platform/core/Record.h"
#include "platform/core/TypeName.h"
#include "platform/core/Value.h"
#include "platform/display/Filter.h"
#include "platform/text/Markup.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace {

constexpr double msPerSecond = 1000;
constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t hoursPerDay = 24;
constexpr double popStartSeconds = 0.01;
constexpr double popSeconds = 0.2;
// Begins with the quote that closes the colour value opened in `getHtmlText` and ends the opening
// tag, so the two strings have to change together.
constexpr const char* toastAttributes = "' size='28' bold = 'true'>";

std::string twoDigits(std::int64_t n) { return n <= 9 ? fmt::format("0{}", n) : std::to_string(n); }

// `step` chooses how many fields are shown: 65 seconds read "05" for 1, "01:05" for 2 and
// "00:01:05" for any other value. Larger units that are not shown are dropped.
std::string clockText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, int step) {
    switch (step) {
        case 1: return twoDigits(seconds);
        case 2: return twoDigits(minutes) + ":" + twoDigits(seconds);
        default: return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
    }
}

// Whole seconds from now to the server time `t`, or nothing when it has passed.
std::optional<std::int64_t> secondsUntil(double t) {
    double left = (t - Config::systemTime()) / msPerSecond;
    // NaN counts as passed. Less than a second left is not yet passed and truncates to 0.
    if (left < 0 || std::isnan(left)) return std::nullopt;
    return static_cast<std::int64_t>(left);
}

std::string passed(int step) { return step == 3 ? "00:00:00" : "00:00"; }

template <class Visit>
void eachContainer(Container& container, const Visit& visit) {
    // The container is visited before its children are read, so a clip that changes its children
    // on a frame jump is walked with the new ones. The loop below runs over a copy of the list,
    // which a visit cannot disturb.
    visit(container);
    for (const Ref<DisplayObject>& child : std::vector(container.children()))
        if (auto nested = child.as<Container>()) eachContainer(*nested, visit);
}

}  // namespace

// `content` goes in as it stands and may hold markup of its own, so outside text has to pass
// through `escape` first, as `getHeroName` does.
std::string Utils::getHtmlText(std::string_view content, std::uint32_t color, bool /*isbold*/) {
    return fmt::format("<font color='#{:x}{}{}</font>", color, toastAttributes, content);
}

std::string Utils::escape(std::string_view text) { return Markup::escape(text); }

void Utils::stopClips(Container& container) {
    eachContainer(container, [](Container& c) {
        if (auto* clip = dynamic_cast<Clip*>(&c)) clip->gotoAndStop(1);
    });
}

void Utils::playClips(Container& container) {
    eachContainer(container, [](Container& c) {
        if (auto* clip = dynamic_cast<Clip*>(&c)) clip->play();
    });
}

// Hours are not wrapped at a day: 90000 seconds left with step 3 read "25:00:00".
std::string Utils::formatCoolDown(double t, int step) {
    auto left = secondsUntil(t);
    if (!left) return passed(step);
    return clockText(*left / secondsPerHour, *left % secondsPerHour / secondsPerMinute, *left % secondsPerMinute, step);
}

std::string Utils::formatTime(double t, int step) {
    auto left = secondsUntil(t);
    if (!left) return passed(step);
    if (*left < secondsPerDay) return formatCoolDown(t, step);
    // Only the hours within the day, because step 3 puts the days in front: 90061 seconds left
    // read "1天01:01:01". Other steps leave the days out.
    std::int64_t hours = *left / secondsPerHour % hoursPerDay;
    std::string clock = clockText(hours, *left % secondsPerHour / secondsPerMinute, *left % secondsPerMinute, step);
    return step == 3 ? fmt::format("{}天{}", *left / secondsPerDay, clock) : clock;
}

void Utils::gray(DisplayObject& object) {
    // Red, green and blue each become the same sum, about a third of every input channel, which
    // removes the colour; the last row passes alpha through unchanged.
    constexpr double third = 0.33;
    object.setFilters({ColorMatrixFilter{
        {third, third, third, 0, 0, third, third, third, 0, 0, third, third, third, 0, 0, 0, 0, 0, 1, 0}}});
}

// Empties the whole filter list, so filters set for another purpose go as well.
void Utils::unGray(DisplayObject& object) { object.setFilters({}); }

void Utils::pickGray(DisplayObject& object) {
    // Blue has no weight here, so a pure blue area turns black.
    constexpr double red = 0.3, green = 0.6;
    object.setFilters(
        {ColorMatrixFilter{{red, green, 0, 0, 0, red, green, 0, 0, 0, red, green, 0, 0, 0, 0, 0, 0, 1, 0}}});
}

// Writes `old` with as many decimals as the text of `op` has: 3 with 0.25 gives "3.00". When `op`
// has no decimal point, `old` keeps its own natural form.
std::string Utils::toNumber(double old, double op) {
    std::string opText = Value::numberToText(op);
    auto point = opText.find('.');
    if (point == std::string::npos) return Value::numberToText(old);
    return fmt::format("{:.{}f}", old, opText.size() - point - 1);
}

namespace {
constexpr double bigNumber = 1000000;
constexpr double tenThousand = 10000;
}  // namespace

std::string Utils::toBigDigital(double n) {
    // Shortening starts at a million but counts in ten thousands: 999999 is written out, while
    // 1234567 passes 123 to the text.
    if (n < bigNumber) return Value::numberToText(n);
    return LocaleManager::instance().getText("content_util_tip1", static_cast<std::int64_t>(n / tenThousand));
}

// Table and reply fractions are short decimals, so a millionth of a percent is far below anything they mean and
// far above what × 100 adds in noise.
namespace {

// A fraction × 100, rounded to a millionth so that the float noise of the product is gone; not a number is 0.
double clearPercent(double fraction) {
    constexpr double NOISE = 1e6;
    double percent = fraction * 100;
    if (!std::isfinite(percent)) return 0;
    // In doubles 0.29 × 100 falls just below 29, and `wholePercent` would cut that to 28; rounding
    // first gives 29.
    return std::round(percent * NOISE) / NOISE;
}

}  // namespace

std::int64_t Utils::wholePercent(double fraction) {
    // Cuts towards zero after the rounding, so 0.129 gives 12 and -0.129 gives -12.
    return static_cast<std::int64_t>(std::trunc(clearPercent(fraction)));
}

std::string Utils::percentText(double fraction, bool whole) {
    if (whole) return std::to_string(wholePercent(fraction)) + "%";
    return Value::numberToText(clearPercent(fraction)) + "%";
}

double Utils::ceilWithBase(double target, double base) {
    // For 7 and base 5 the rest is 2, giving 7 - 2 + 5 = 10; an exact multiple comes back
    // unchanged. `base` must not be 0, for which fmod yields NaN.
    double rest = std::fmod(target, base);
    return rest == 0 ? target : target - rest + base;
}

double Utils::floorWithBase(double target, double base) { return target - std::fmod(target, base); }

// The own hero's row carries the player's name, so the name is escaped like any outside text.
std::string Utils::getHeroName(const HeroData& hero) {
    if (!hero.cfg) return {};
    std::string name = escape(hero.cfg->name);
    int quality = hero.cfg->quality;
    // Qualities count from 1 and the colour table from 0. A quality outside the table gives the
    // plain escaped name, which also keeps the index below in range.
    if (quality < 1 || quality > int(ColorConst::QUALITY_COLOR.size())) return name;
    return getHtmlText(name, ColorConst::QUALITY_COLOR[std::size_t(quality - 1)]);
}

std::string Utils::getClassName(const Object& object) {
    // A Record answers with the name of its record type, where typeid would only give its C++
    // class.
    if (const auto* record = dynamic_cast<const Record*>(&object)) return record->recordType().tinyName();
    return shortTypeName(typeid(object));
}

Ref<Timeline> Utils::scaleObject(DisplayObject& object, double startScale, double endScale, double startAlpha,
                                 double endAlpha, Callback<> complete, Callback<> start) {
    // The first step takes 0.01 seconds to bring the object to its start scale and alpha, the
    // second 0.2 seconds to reach the end values. `start` hangs on the first step's completion, so
    // it runs just after the timeline begins, and `complete` runs when both steps are done.
    auto line = make<Timeline>(TimelineOptions{.onComplete = std::move(complete)});
    TweenOptions first{.onComplete = std::move(start)};
    first.aroundCenter = true;
    TweenOptions second;
    second.aroundCenter = true;
    line->append(Tween::to(&object, popStartSeconds, {{"scale", startScale}, {"alpha", startAlpha}}, std::move(first)))
        .append(Tween::to(&object, popSeconds, {{"scale", endScale}, {"alpha", endAlpha}}, std::move(second)));
    return line;
}
