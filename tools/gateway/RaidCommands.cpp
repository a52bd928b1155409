/*
 * Answers five commands about the dungeon missions and the tribulation, each on its own copy of
 * the account's game. The commands that name a mission resolve its row through missionOf, and
 * RaidRecord then gives the stars and the attempts used today. Entering and sweeping throw Refused
 * for whatever is not allowed before they take an attempt, and end in setGame, without which
 * nothing they did would be kept. The other three only answer and let their copy go.
 */
#include "RaidCommands.h"

#include <algorithm>

#include "BattleCommands.h"
#include "Inventory.h"
#include "LegionShopCommands.h"
#include "RaidRecord.h"
#include "Run.h"
#include "Spoils.h"
#include "Tables.h"

namespace {
constexpr int THREE_STARS = 3;
constexpr int ELITE_CHAPTER = 10;

// Cleared: at or below the highest mission cleared of its line, whose ids rise along the way.
bool cleared(long long missionId, long long highest) { return missionId == 0 || missionId <= highest; }
}  // namespace

// The handlers hold `this`, so the object must stay in place for as long as the table may call
// them.
void RaidCommands::enlist(CommandTable& table) {
    table["RAID_STARS"] = [this](const Call& call) { return stars(call); };
    table["RAID_COUNT_NUM"] = [this](const Call& call) { return counts(call); };
    table["ENTER_RAID"] = [this](const Call& call) { return enter(call); };
    table["MOP_UP"] = [this](const Call& call) { return sweep(call); };
    table["DUJIE_INFO"] = [this](const Call& call) { return tribulation(call); };
}

nlohmann::json RaidCommands::stars(const Call& call) {
    const auto* chapter = context_.tables.row("cfg_raid", "cfgRaidId", call.whole("cfgRaidId"));
    if (!chapter) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    RaidRecord record(game, call.nowMs);
    nlohmann::json star = nlohmann::json::array();
    // Falls to false at the first mission below three stars: 3, 3, 2 gives false. A chapter whose
    // mission range is empty would leave it true, hence the test for an empty list in the answer.
    bool allThree = true;
    for (long long id = whole(*chapter, "startMissionId"); id <= whole(*chapter, "endMissionId"); ++id) {
        star.push_back(record.stars(id));
        allThree = allThree && record.stars(id) == THREE_STARS;
    }
    return {{"star", star}, {"canGot", allThree && !star.empty()}};
}

nlohmann::json RaidCommands::counts(const Call& call) {
    const auto& mission = missionOf(call);
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long id = whole(mission, "cfgRaidMissionId");
    RaidRecord record(game, call.nowMs);
    // Held at zero where more attempts are recorded than the row allows: 5 used of 3 answers 0.
    return {{"cfgRaidMissionId", id}, {"counts", std::max(0LL, whole(mission, "challengeNum") - record.used(id))}};
}

// Entering takes one of the mission's attempts and one of the day's challenges; the fight follows.
nlohmann::json RaidCommands::enter(const Call& call) {
    const auto& mission = missionOf(call);
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long id = whole(mission, "cfgRaidMissionId");
    if (!unlocked(mission, inventory.role())) throw Refused{refusal::MISSION_LOCKED};
    if (inventory.level() < whole(mission, "needLevel")) throw Refused{refusal::LEVEL_TOO_LOW};
    // Built before a count is read, as its constructor clears the attempts and challenges of an
    // earlier day.
    RaidRecord record(game, call.nowMs);
    // With 5 attempts a day and 2 used, this is 3; the answer then says 2, as this entry is
    // counted only afterwards.
    long long left = whole(mission, "challengeNum") - record.used(id);
    if (left <= 0) throw Refused{refusal::NO_ATTEMPTS_TODAY};
    if (record.challenges() >= RaidRecord::CHALLENGES_A_DAY) throw Refused{refusal::NO_CHALLENGES_TODAY};
    record.use(id, 1);
    record.challenge();
    // A new Run starts with no wave won and with hp and power at −1, so nothing of an earlier
    // fight carries over; the stored battle is dropped along with it.
    game["run"] = Run{lineOf(mission), id};
    game.erase("battle");
    context_.accounts.setGame(call.account, game);
    return {{"cfgRaidMissionId", id}, {"counts", left - 1}, {"raidCount", record.challenges()}};
}

// A mission cleared with three stars may be swept: `account` of its attempts left at once, each bringing what
// clearing it brings, without a fight and without counting among the day's challenges.
nlohmann::json RaidCommands::sweep(const Call& call) {
    const auto& mission = missionOf(call);
    long long times = call.whole("account");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long id = whole(mission, "cfgRaidMissionId");
    RaidRecord record(game, call.nowMs);
    if (record.stars(id) < THREE_STARS) throw Refused{refusal::NEEDS_THREE_STARS};
    long long left = whole(mission, "challengeNum") - record.used(id);
    // Having none left is told apart from asking for too many: with 3 left, an `account` of 4 is a
    // bad argument.
    if (left <= 0) throw Refused{refusal::NO_ATTEMPTS_TODAY};
    if (times < 1 || times > left) throw Refused{refusal::BAD_ARGUMENTS};

    // The sweep's number is saved with the game and seeds the dice together with the configured
    // seed and the role. Each further sweep of a role so has a seed of its own, and the same three
    // numbers give the same sequence again.
    long long sweeps = game.value("sweepSeq", 0LL) + 1;
    game["sweepSeq"] = sweeps;
    std::seed_seq seq{seed_, static_cast<unsigned>(whole(inventory.role(), "roleId")), static_cast<unsigned>(sweeps)};
    std::mt19937 dice(seq);
    Reward reward;
    spoils::Gains total;
    // The same dice and the same Reward are handed to every round; Reward lists a stack recorded
    // in several rounds once, with its last total.
    for (long long n = 0; n < times; ++n) {
        auto gains = spoils::grant(context_.tables, inventory, mission, reward, dice);
        total.silver += gains.silver;
        total.experience += gains.experience;
        total.skillPoints += gains.skillPoints;
    }
    record.use(id, times);
    context_.accounts.setGame(call.account, game);
    return {{"rewardSilver", total.silver}, {"rewardExp", total.experience}, {"rewardSkillPoint", total.skillPoints},
            {"reward", reward.json()},      {"counts", left - times},        {"level", inventory.level()}};
}

// The grade shown is the one after the grade reached, or the last grade once every one is passed.
nlohmann::json RaidCommands::tribulation(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long reached = whole(inventory.role(), "recordId");
    // With grade 4 reached and a row for 5, grade 5 is shown. Without that row 4 is shown again
    // and canFight is false, `next` being tested before its needLevel is read.
    const auto* next = context_.tables.row("cfg_grade", "recordId", reached + 1);
    long long shown = next ? reached + 1 : reached;
    bool canFight = next && inventory.level() >= whole(*next, "needLevel");
    return {{"recordId", shown}, {"recordIdNow", reached}, {"canFight", canFight}};
}

// Both the mission and its chapter must exist, so callers need no check of their own. The row is
// returned by reference and not copied.
const nlohmann::json& RaidCommands::missionOf(const Call& call) const {
    const auto* mission = context_.tables.row("cfg_raid_mission", "cfgRaidMissionId", call.whole("cfgRaidMissionId"));
    const auto* chapter =
        mission ? context_.tables.row("cfg_raid", "cfgRaidId", whole(*mission, "cfgRaidId")) : nullptr;
    // The guild's chapter is entered through the guild alone.
    if (!chapter || whole(*chapter, "type") == LegionShopCommands::GUILD_CHAPTER) throw Refused{refusal::BAD_ARGUMENTS};
    return *mission;
}

// Any chapter type but the elite one counts as the normal line, as does a missing chapter. The
// result becomes the type of the run and chooses the test in unlocked.
int RaidCommands::lineOf(const nlohmann::json& mission) const {
    const auto* chapter = context_.tables.row("cfg_raid", "cfgRaidId", whole(mission, "cfgRaidId"));
    return chapter && whole(*chapter, "type") == ELITE_CHAPTER ? BattleCommands::ELITE_MISSION
                                                               : BattleCommands::NORMAL_MISSION;
}

// A normal mission opens once the one before it is cleared; an elite one also needs its normal twin cleared.
bool RaidCommands::unlocked(const nlohmann::json& mission, const nlohmann::json& role) const {
    // With missions cleared up to 105, one whose lastMissionId is 105 is open and one with 106 is
    // locked; an id of 0 asks for nothing.
    long long normal = whole(role, "missionId"), elite = whole(role, "areaMissionId");
    if (lineOf(mission) == BattleCommands::NORMAL_MISSION) return cleared(whole(mission, "lastMissionId"), normal);
    return cleared(whole(mission, "lastMissionId2"), elite) && cleared(whole(mission, "lastMissionId"), normal);
}
