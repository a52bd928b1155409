/*
 * Converts between epoch milliseconds, local calendar fields and display texts. The calendar
 * methods split a date into local fields, change one or two of them and let mktime normalise the
 * result, while the hour and day shifts are plain arithmetic on the milliseconds. Nothing is kept
 * between calls, but results depend on the device's time zone and, where the current time is read,
 * on its clock.
 */
#include "DateUtil.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include <fmt/format.h>

namespace {

constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerMinute = 60;
constexpr int monthsPerYear = 12;
constexpr int yearsFrom = 1900;

std::string padded(std::int64_t n) { return n < 10 ? fmt::format("0{}", n) : std::to_string(n); }

// Floors instead of truncating, so a time before 1970 lands in the right second: -1 ms belongs to
// second -1, not to second 0.
std::tm local(std::int64_t ms) {
    std::time_t seconds = static_cast<std::time_t>(std::floor(static_cast<double>(ms) / 1000));
    std::tm out{};
    localtime_r(&seconds, &out);
    return out;
}

// Back from calendar fields, keeping the milliseconds of `ms`.
std::int64_t fromLocal(std::tm fields, std::int64_t ms) {
    // -1 makes mktime work out daylight saving for the new date; the flag carried over from the
    // old date could shift the result by an hour.
    fields.tm_isdst = -1;
    // The second modulo keeps this within 0..999 for negative dates too: -1 gives 999, which
    // matches the floor in `local`.
    auto within = ((ms % 1000) + 1000) % 1000;
    return static_cast<std::int64_t>(std::mktime(&fields)) * 1000 + within;
}

}  // namespace

std::string DateUtil::SecToTime(double secs) {
    // Written as a negation so that NaN also ends here, before the cast to an integer.
    if (!(secs > 0)) return "00:00:00";
    auto whole = static_cast<std::int64_t>(secs);
    std::int64_t hours = whole / secondsPerHour;
    std::int64_t minutes = (whole - hours * secondsPerHour) / secondsPerMinute;
    std::int64_t seconds = whole - hours * secondsPerHour - minutes * secondsPerMinute;
    return padded(hours) + ":" + padded(minutes) + ":" + padded(seconds);
}

std::int32_t DateUtil::TimeToSec(std::string_view text) {
    // Starts with one zero, so empty text gives 0. Missing parts count as 0 from the right: "1:30"
    // becomes {1, 30, 0}, which is 5400 seconds.
    std::vector<std::int32_t> parts{0};
    for (char c : text) {
        if (c == ':')
            parts.push_back(0);
        else if (c >= '0' && c <= '9')
            parts.back() = parts.back() * 10 + (c - '0');
    }
    while (parts.size() < 3) parts.push_back(0);
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::uint32_t DateUtil::GetCurrentTime() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::string DateUtil::GetMouthCount(double limit) {
    std::int64_t now = static_cast<std::int64_t>(GetCurrentTime()) * 1000;
    std::tm from = local(now);
    std::tm to = local(now + static_cast<std::int64_t>(limit * 1000));
    // When the year changes, twelve is added: November (10) to February (1) gives 1 + 12 - 10 = 3.
    int months = from.tm_year == to.tm_year ? to.tm_mon - from.tm_mon : to.tm_mon + monthsPerYear - from.tm_mon;
    return mouthCountText(months);
}

std::string DateUtil::mouthCountText(int months) {
    switch (months) {
        case 1: return "一个月";
        case 3: return "三个月";
        case 6: return "六个月";
        case 12: return "一年";
        default: return "";
    }
}

std::int64_t DateUtil::setTimeForSec(std::int64_t date, double hours) {
    return date + static_cast<std::int64_t>(hours * HOUR);
}

std::int64_t DateUtil::addDaysByDateTime(std::int64_t date, double days) {
    return date + static_cast<std::int64_t>(days * DAY);
}

std::int64_t DateUtil::addCalendar(std::int64_t date, int years, int months) {
    std::tm fields = local(date);
    // A field may leave its range here, since mktime carries it over: month 12 becomes January of
    // the next year.
    fields.tm_year += years;
    fields.tm_mon += months;
    return fromLocal(fields, date);
}

std::int64_t DateUtil::getFristDayOfMonth(std::int64_t date) {
    std::tm fields = local(date);
    fields.tm_mday = 1;
    return fromLocal(fields, date);
}

std::int64_t DateUtil::getLastDayOfMonth(std::int64_t date) {
    std::tm fields = local(date);
    // Day 0 of the next month is the last day of this one.
    fields.tm_mon += 1;
    fields.tm_mday = 0;
    return fromLocal(fields, date);
}

std::string DateUtil::getChineseDay(std::int64_t date) {
    static constexpr const char* names[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return names[local(date).tm_wday];
}

std::string DateUtil::getEnglishDay(std::int64_t date) {
    static constexpr const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return names[local(date).tm_wday];
}

std::optional<std::int64_t> DateUtil::MysqlTimestampToDate(std::string_view text) {
    std::tm fields{};
    std::string copy(text);
    for (auto& c : copy)
        if (c == '-') c = '/';
    // The three date fields are required. A missing time stays at the zeros set above, so a bare
    // date means local midnight.
    if (std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                    &fields.tm_hour, &fields.tm_min, &fields.tm_sec) < 3)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, so 2012-03 is held as 112 and 2.
    fields.tm_year -= yearsFrom;
    fields.tm_mon -= 1;
    return fromLocal(fields, 0);
}
