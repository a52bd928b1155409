/*
 * Reads and writes the counts directly inside the caller's game, which the caller must save to
 * keep them. Building a RaidRecord creates the missing maps and starts a new day, so the other
 * methods can rely on both.
 */
#include "RaidRecord.h"

#include <string>

#include "Call.h"

namespace {
constexpr long long THREE_STARS_ABOVE = 70;
constexpr long long TWO_STARS_ABOVE = 40;

nlohmann::json& recordOf(nlohmann::json& game) {
    auto& record = game["raids"];
    if (!record.is_object()) record = nlohmann::json::object();
    for (const char* map : {"used", "stars"})
        if (!record[map].is_object()) record[map] = nlohmann::json::object();
    return record;
}
}  // namespace

RaidRecord::RaidRecord(nlohmann::json& game, long long nowMs) : game_(game), record_(recordOf(game)) {
    long long today = gameTime::day(nowMs);
    // A record without a day reads as −1 and is started like a new day; the stars are left as they
    // are.
    if (record_.value("day", -1LL) == today) return;
    record_["day"] = today;
    record_["used"] = nlohmann::json::object();
    game_["roleData"]["raidCount"] = 0;
}

long long RaidRecord::used(long long missionId) const { return record_["used"].value(std::to_string(missionId), 0LL); }

void RaidRecord::use(long long missionId, long long times) {
    record_["used"][std::to_string(missionId)] = used(missionId) + times;
}

void RaidRecord::challenge() { game_["roleData"]["raidCount"] = challenges() + 1; }

long long RaidRecord::challenges() const { return game_["roleData"].value("raidCount", 0LL); }

void RaidRecord::giveBack() {
    if (challenges() > 0) game_["roleData"]["raidCount"] = challenges() - 1;
}

int RaidRecord::stars(long long missionId) const { return record_["stars"].value(std::to_string(missionId), 0); }

void RaidRecord::keepStars(long long missionId, int stars) {
    if (stars > this->stars(missionId)) record_["stars"][std::to_string(missionId)] = stars;
}

int RaidRecord::starsOf(long long hp, long long startHp) {
    // 709 of 1000 is cut to 70 and earns two stars; a startHp of 0 is never divided by and earns
    // one.
    long long share = startHp > 0 ? hp * 100 / startHp : 0;
    return share > THREE_STARS_ABOVE ? 3 : share > TWO_STARS_ABOVE ? 2 : 1;
}
