#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

/// Why a command is refused: a code of cfg_error, whose text the client shows.
namespace refusal {
constexpr int UNKNOWN_COMMAND = 1000;
constexpr int NO_YUANBAO = 1001;
constexpr int NO_SILVER = 1002;
constexpr int BAD_ARGUMENTS = 1003;
constexpr int BAG_FULL = 1005;
constexpr int LEVEL_TOO_LOW = 1006;
constexpr int HAS_ROLE = 1008;
constexpr int NAME_TAKEN = 1009;
constexpr int NO_ITEM = 1011;
constexpr int NO_ATTEMPTS_TODAY = 1012;
constexpr int NO_EQUIPMENT = 1014;
constexpr int SKILL_KNOWN = 1018;
constexpr int NO_KEY = 1019;
constexpr int NAME_TOO_LONG = 1020;
constexpr int NAME_EMPTY = 1021;
constexpr int TAKE_OFF_FIRST = 1022;
constexpr int NOT_USABLE = 1023;
constexpr int NOT_FOR_SALE = 1024;
constexpr int NO_ROLE = 1025;
constexpr int WRONG_JOB = 1026;
constexpr int WRONG_PART = 1027;
constexpr int WRONG_SEX = 1028;
constexpr int NAME_CHARACTERS = 1029;
constexpr int WORN_ALREADY = 1030;
constexpr int MISSION_LOCKED = 1031;
constexpr int NOT_ENTERED = 1032;
constexpr int NEEDS_THREE_STARS = 1033;
constexpr int NO_BATTLE = 1034;
constexpr int SKILL_NOT_SET = 1035;
constexpr int NO_CHALLENGES_TODAY = 1036;
constexpr int ALL_GRADES_PASSED = 1037;
constexpr int NOT_WON = 1038;
constexpr int NO_REWARD = 1039;
constexpr int NO_SKILL_POINTS = 1100;
constexpr int SKILL_TOP_LEVEL = 1101;
constexpr int SLOT_LOCKED = 1102;
constexpr int SLOT_TAKEN = 1103;
constexpr int NO_SKILL = 1104;
constexpr int NO_CARD = 1105;
constexpr int CARD_SLOT_TAKEN = 1106;
constexpr int REWARD_CLAIMED = 1107;
constexpr int CHALLENGES_LEFT = 1250;
constexpr int NO_ARENA_CHALLENGES = 1251;
constexpr int NOT_AN_OPPONENT = 1252;
}  // namespace refusal

/// Thrown by a command that will not be carried out; nothing it changed is kept.
struct Refused {
    int code = refusal::BAD_ARGUMENTS;
};

/// The game's clock: its day turns at midnight of UTC+8.
namespace gameTime {
constexpr long long MS_AN_HOUR = 60LL * 60 * 1000;
constexpr long long MS_A_DAY = 24 * MS_AN_HOUR;
constexpr long long ZONE_MS = 8 * MS_AN_HOUR;
/// The game's day of a moment in milliseconds since the epoch, counted from the epoch's.
constexpr long long day(long long nowMs) { return (nowMs + ZONE_MS) / MS_A_DAY; }
}  // namespace gameTime

/// One command being answered: its arguments, whose token signed it and when, in milliseconds since the epoch.
struct Call {
    const nlohmann::json& data;
    const std::string& account;
    long long nowMs = 0;

    /// A whole-number argument; a missing one, or one of another kind, refuses the command.
    long long whole(const std::string& key) const;
    /// The same, with a value for a missing argument.
    long long whole(const std::string& key, long long missing) const;
    /// A text argument; a missing one, or one of another kind, refuses the command.
    std::string text(const std::string& key) const;
};

/// A command's answer, the data of a successful reply; a refusal is thrown as `Refused`.
using Handler = std::function<nlohmann::json(const Call&)>;
using CommandTable = std::map<std::string, Handler>;
