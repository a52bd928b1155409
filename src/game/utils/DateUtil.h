#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Time constants and date and time texts. Dates are milliseconds since the epoch, read in local time.
class DateUtil {
public:
    static constexpr std::int32_t millisecondsPerMinute = 60000;
    static constexpr std::int32_t millisecondsPerHour = 3600000;
    static constexpr std::int32_t millisecondsPerDay = 86400000;
    static constexpr double MILLISECOND = 1;
    static constexpr double SECOND = 1000;
    static constexpr double MINUTE = 60000;
    static constexpr double HOUR = 3600000;
    static constexpr double DAY = 86400000;
    static constexpr double WEEK = 604800000;
    static constexpr const char* CHINESE_DATE_FORMAT = "YYYY-MM-DD HH:NN:SS";
    static constexpr const char* CHINESE_DATETIME_FORMAT = "YYYY-MM-DD LL:NN:SS";

    /// "HH:MM:SS" of a number of seconds; hours are not wrapped at a day, and a time already passed (a negative
    /// number) reads as "00:00:00".
    static std::string SecToTime(double secs);
    /// The same, "00:00:00" for zero or less.
    static std::string getLastTime(double secs) { return SecToTime(secs); }
    /// "H:M:S" as seconds.
    static std::int32_t TimeToSec(std::string_view text);

    /// The device clock in whole seconds.
    static std::uint32_t GetCurrentTime();
    /// The length of a subscription of `limit` seconds from now, in words: "一个月", "三个月", "六个月", "一年", or "".
    static std::string GetMouthCount(double limit);
    static std::string mouthCountText(int months);

    static std::int64_t setTimeForSec(std::int64_t date, double hours);
    static std::int64_t addDaysByDateTime(std::int64_t date, double days);
    static std::int64_t getNextDay(std::int64_t date) { return addDaysByDateTime(date, 1); }
    static std::int64_t getLastDay(std::int64_t date) { return addDaysByDateTime(date, -1); }
    static std::int64_t getNextMonth(std::int64_t date) { return addCalendar(date, 0, 1); }
    static std::int64_t getLastMonth(std::int64_t date) { return addCalendar(date, 0, -1); }
    static std::int64_t getNextYear(std::int64_t date) { return addCalendar(date, 1, 0); }
    static std::int64_t getLastYear(std::int64_t date) { return addCalendar(date, -1, 0); }
    static std::int64_t getFristDayOfMonth(std::int64_t date);
    static std::int64_t getLastDayOfMonth(std::int64_t date);

    static std::string getChineseDay(std::int64_t date);
    static std::string getEnglishDay(std::int64_t date);
    /// "2012-03-01 09:05:07" as a date, or nothing when it cannot be read.
    static std::optional<std::int64_t> MysqlTimestampToDate(std::string_view text);

private:
    static std::int64_t addCalendar(std::int64_t date, int years, int months);
};
