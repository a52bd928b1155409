/*
 * Runs an account's fights from the choice of opponents to the payment of the spoils. The start
 * command picks monsters or another hero by fight type, writes a run and a battle into the
 * account's state, and plays the fight at once or leaves it to be stepped by later commands. Both
 * ways pass through settle, which acts only on a decided fight and moves the run on; the reward
 * command then pays a finished run and removes it. Handlers change a local copy of the state and
 * store it with setGame as their last step, so a refusal thrown on the way leaves the stored state
 * as it was.
 */
#include "BattleCommands.h"

#include <algorithm>

#include "ArenaCommands.h"
#include "BossCommands.h"
#include "BountyCommands.h"
#include "DailyTasks.h"
#include "Fighters.h"
#include "GhoulCommands.h"
#include "GuildWarCommands.h"
#include "Inventory.h"
#include "LandlordCommands.h"
#include "LegionShopCommands.h"
#include "RaidRecord.h"
#include "SpaceCommands.h"
#include "Spoils.h"
#include "Tables.h"

namespace {
constexpr int COMPUTED = 1;
constexpr int STEPPED = 2;
// The one battleActionType that BATTLE_OPERATION accepts.
constexpr int QUEUE_SKILL = 2;
// A tribulation's monsters are this much stronger than a dungeon's of the same level.
constexpr double TRIBULATION_RATIO = 0.9;
// A bounty's monster grows with the hero, a little weaker than a dungeon's of its level.
constexpr double BOUNTY_RATIO = 0.7;

// One SplitMix64 step on wrapping unsigned arithmetic. Each operation can be undone, so two
// different inputs never give the same output. Changing a constant changes the dice and spoils of
// every battle for a given gateway seed.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A missing or malformed run reads as a default Run instead of failing, so callers that need a
// real one must test its fields, as raidInfo and missionReward do with type 0.
Run runOf(const nlohmann::json& game) {
    auto found = game.find("run");
    return found != game.end() && found->is_object() ? found->get<Run>() : Run{};
}

// The types whose monsters come wave by wave from cfg_raid_mission, and which need a run entered
// beforehand.
bool isMission(int type) {
    return type == BattleCommands::NORMAL_MISSION || type == BattleCommands::ELITE_MISSION ||
           type == BattleCommands::GUILD_MISSION;
}
bool isBoss(int type) { return type == BattleCommands::WORLD_BOSS || type == BattleCommands::GUILD_BOSS; }
// battle() has no branch for these types, so a BATTLE command naming one is refused; settling and
// rewarding still have to know them.
bool isMatch(int type) { return type == GuildWarCommands::WAR_BATTLE || type == GuildWarCommands::SIEGE_BATTLE; }
bool isSearch(int type) { return type == SpaceCommands::HIGHER_CHANCE || type == SpaceCommands::NORMAL_CHANCE; }

// The daily tasks count every fight of a dungeon mission, of the arena, of the slot game and of the world boss as it
// starts.
void countForTheDay(nlohmann::json& game, int type, long long nowMs) {
    // Every BATTLE plays a single wave, so a mission of three waves fought to its end counts three
    // times.
    if (isMission(type)) dailyTasks::count(game, dailyTasks::DUNGEON_FIGHTS, nowMs);
    if (type == BattleCommands::ARENA) dailyTasks::count(game, dailyTasks::ARENA_FIGHTS, nowMs);
    if (type == BattleCommands::SLOT_GAME) dailyTasks::count(game, dailyTasks::SLOT_GAMES, nowMs);
    if (type == BattleCommands::WORLD_BOSS) dailyTasks::count(game, dailyTasks::BOSS_FIGHTS, nowMs);
}
}  // namespace

// The handlers capture this, so the object must live as long as the table that holds them.
void BattleCommands::enlist(CommandTable& table) {
    table["BATTLE"] = [this](const Call& call) { return battle(call); };
    table["BATTLE_DATA"] = [this](const Call& call) { return data(call); };
    table["BATLLE_ACTION"] = [this](const Call& call) { return action(call); };
    table["BATTLE_OPERATION"] = [this](const Call& call) { return operation(call); };
    table["RAID_INFO"] = [this](const Call& call) { return raidInfo(call); };
    table["RAID_MISSION_REWARD"] = [this](const Call& call) { return missionReward(call); };
}

// Zero and non-numeric ids are dropped before the counts are applied, so a count covers real
// monsters only. Monsters 11, 12, 0, 13 with counts 2, 2 give the waves {11, 12} and {13}: the
// second count is cut to the one monster left. Once a count has made a wave, monsters beyond the
// sum of the counts are left out.
std::vector<std::vector<long long>> BattleCommands::wavesOf(const nlohmann::json& mission) {
    std::vector<long long> monsters;
    for (const auto& id : mission.value("monsters", nlohmann::json::array()))
        if (id.is_number() && id.get<long long>() != 0) monsters.push_back(id.get<long long>());
    std::vector<std::vector<long long>> waves;
    std::size_t next = 0;
    for (const auto& count : mission.value("waveNumber", nlohmann::json::array())) {
        if (!count.is_number() || next >= monsters.size()) continue;
        // A negative count is raised to 0 before the cast, as it would otherwise become a huge
        // unsigned number; min keeps the end inside the list. A count of 0 adds no wave.
        auto end = std::min(monsters.size(), next + static_cast<std::size_t>(std::max(0LL, count.get<long long>())));
        if (end > next) waves.emplace_back(monsters.begin() + long(next), monsters.begin() + long(end));
        next = end;
    }
    // Counts that are absent or all zero still give one wave. A mission without monsters gives
    // none, and nextWave then refuses it.
    if (waves.empty() && !monsters.empty()) waves.push_back(monsters);
    return waves;
}

// The order matters: the branch picks the opponents and the run, the run is saved with the hero's
// starting life, then the fight is numbered, seeded, perhaps played, saved and settled. Silver or
// daily fights spent in a branch are lost with the local copy if a later step refuses.
nlohmann::json BattleCommands::battle(const Call& call) {
    long long mode = call.whole("battleType"), type = call.whole("type");
    if (mode != COMPUTED && mode != STEPPED) throw Refused{refusal::BAD_ARGUMENTS};
    nlohmann::json idx = call.data.value("idx", nlohmann::json(0));
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);

    // Each accepted branch fills either monsters or opponent, and sets run. Several branches also
    // test the mode, so a known type asked for in the wrong mode ends in the final refusal.
    std::vector<long long> monsters;
    double ratio = 1;
    int level = 1;
    Run run;
    nlohmann::json opponent;
    if (isMission(int(type))) {
        // This run is the stored one, with the life and power left from the wave before; the
        // branches that build a Run themselves start afresh.
        run = nextWave(game, int(type), monsters, ratio, level);
    } else if (type == TRIBULATION) {
        run = startTribulation(game, monsters, ratio, level);
    } else if (type == ARENA) {
        if (!idx.is_number_integer()) throw Refused{refusal::BAD_ARGUMENTS};
        opponent = ArenaCommands(context_).challenge(game, idx.get<long long>(), call.nowMs);
        run.type = ARENA;
        run.id = idx.get<long long>();
    } else if (isSearch(int(type)) && mode == STEPPED) {
        opponent = SpaceCommands(context_).search(game, int(type), idx, call.nowMs);
        run.type = int(type);
        run.id = opponent["roleData"]["roleId"];
    } else if (type == WORLD_BOSS && mode == STEPPED) {
        run = startBossFight(game, call.nowMs, monsters, level);
    } else if (type == GUILD_BOSS && mode == COMPUTED) {
        run = LegionShopCommands(context_).startBossFight(game, call.nowMs, monsters, level);
    } else if (type == BOUNTY && mode == COMPUTED) {
        long long monster = BountyCommands(context_).fight(game, call.nowMs);
        monsters = {monster};
        ratio = BOUNTY_RATIO;
        level = inventory.level();
        run = Run{BOUNTY, monster};
    } else if (type == SLOT_GAME && mode == COMPUTED) {
        if (!idx.is_number_integer()) throw Refused{refusal::BAD_ARGUMENTS};
        monsters = {LandlordCommands::challenge(game, idx.get<long long>(), call.nowMs)};
        ratio = LandlordCommands::MONSTER_RATIO;
        level = inventory.level();
        run = Run{SLOT_GAME, idx.get<long long>()};
    } else if (type == GHOUL_PALACE && mode == COMPUTED) {
        run = GhoulCommands(context_).startFight(game, call.nowMs, monsters, ratio, level);
    } else {
        throw Refused{refusal::BAD_ARGUMENTS};
    }

    // The account's hero must be the first element: front() is used for it below, and
    // Battle::hero() looks for the first fighter of the left side. The vector shares its name with
    // the namespace, which is fine because a lookup before :: skips variables.
    std::vector<Fighter> fighters = {fighters::hero(context_.tables, game, run.hp)};
    // A negative power means that none was carried over, and the hero keeps what it was built
    // with. Zero is a real value: a hero who spent everything in the last wave starts the next
    // with nothing.
    if (run.power >= 0) fighters.front().power = run.power;
    if (!opponent.is_null()) {
        // The other hero stands on the right as the first of its side.
        Fighter other = fighters::hero(context_.tables, opponent, -1);
        // Both heroes come out of the same function, so the second needs its own id and side here
        // to be told from the first.
        other.uId = 2;
        other.side = Battle::RIGHT;
        fighters.push_back(std::move(other));
    }
    for (long long cfgMonsterId : monsters) {
        Fighter monster;
        // The slot is taken from the fighters already placed: behind a lone hero the first monster
        // is given the numbers 2 and 1, the next 3 and 2, so no two monsters share them.
        int slot = int(fighters.size());
        if (!fighters::monster(context_.tables, cfgMonsterId, ratio, level, slot + 1, slot, monster))
            throw Refused{refusal::BAD_ARGUMENTS};
        fighters.push_back(monster);
    }
    // Taken anew for each wave, before any blow falls. settle measures the life left against it,
    // so the stars of a mission are those of its last won wave.
    run.startHp = fighters.front().hp;
    // Must be in the state before settle runs, which reads the run back from there and not from
    // this variable.
    game["run"] = run;
    countForTheDay(game, int(type), call.nowMs);

    // The first battle of an account gets number 1. The number feeds the seed, so the same hero
    // meeting the same monsters again rolls different dice, and it lets later commands name the
    // battle they mean.
    long long battleId = game.value("battleSeq", 0LL) + 1;
    game["battleSeq"] = battleId;
    Battle fight(battleId, battleSeed(game, battleId), int(mode), std::move(fighters));
    nlohmann::json reply = {{"battleType", mode}, {"type", type}, {"idx", idx}};
    if (mode == COMPUTED) {
        fight.playOut(context_.tables);
        reply["reply"] = {
            {"brl", fight.rounds()}, {"brd", {{"ws", fight.winner()}}}, {"bpd", {{"bhl", fight.actors()}}}};
    } else {
        reply["bpd"] = {{"bId", battleId}, {"bhl", fight.actors()}};
    }
    game["battle"] = {{"type", type}, {"idx", idx}, {"fight", fight}};
    // A computed battle has been handed over whole; its rounds need not weigh on the state.
    if (mode == COMPUTED) game["battle"]["fight"]["rounds"] = nlohmann::json::array();
    // settle leaves an undecided fight alone, so both modes can pass through here.
    settle(game, fight);
    context_.accounts.setGame(call.account, game);
    return reply;
}

// The next wave of the mission entered; a mission lost, or won to its end, must be entered again.
Run BattleCommands::nextWave(nlohmann::json& game, int type, std::vector<long long>& monsters, double& ratio,
                             int& level) {
    Run run = runOf(game);
    const auto* mission = context_.tables.row("cfg_raid_mission", "cfgRaidMissionId", run.id);
    // The run must already have been entered for this very type, since nothing here creates it.
    // The mission is the one the run names, not the idx the client sends.
    if (run.type != type || run.lost || !mission) throw Refused{refusal::NOT_ENTERED};
    auto waves = wavesOf(*mission);
    if (run.wavesWon >= long(waves.size())) throw Refused{refusal::NOT_ENTERED};
    // The number of waves won is also the index of the next one: with one wave won of three,
    // waves[1] is the second.
    monsters = waves[std::size_t(run.wavesWon)];
    // A ratio that is zero or negative in the row counts as 1, so the monsters keep their plain
    // strength.
    ratio = number(*mission, "ratio") > 0 ? number(*mission, "ratio") : 1;
    level = int(whole(*mission, "needLevel"));
    return run;
}

// A tribulation fights for the grade after the one reached, paid in silver before the fight, won or lost.
Run BattleCommands::startTribulation(nlohmann::json& game, std::vector<long long>& monsters, double& ratio,
                                     int& level) {
    Inventory inventory(game, context_.tables);
    // A hero at grade 4 fights for row 5; when there is no such row, the last grade has been
    // passed.
    long long grade = whole(inventory.role(), "recordId") + 1;
    const auto* row = context_.tables.row("cfg_grade", "recordId", grade);
    if (!row) throw Refused{refusal::ALL_GRADES_PASSED};
    level = int(whole(*row, "needLevel"));
    if (inventory.level() < level) throw Refused{refusal::LEVEL_TOO_LOW};
    long long price = whole(*row, "price");
    if (whole(inventory.role(), "silver") < price) throw Refused{refusal::NO_SILVER};
    inventory.addBalance("silver", -price);
    for (const auto& id : row->value("monsters", nlohmann::json::array()))
        if (id.is_number()) monsters.push_back(id.get<long long>());
    // The silver has been taken by now, but only from the local copy, so this refusal costs the
    // player nothing.
    if (monsters.empty()) throw Refused{refusal::BAD_ARGUMENTS};
    ratio = TRIBULATION_RATIO;
    return Run{TRIBULATION, grade};
}

// A boss fight uses one of the day's fights when it starts, won or lost; its damage counts once it is decided.
Run BattleCommands::startBossFight(nlohmann::json& game, long long nowMs, std::vector<long long>& monsters,
                                   int& level) {
    auto& boss = BossCommands::record(game, nowMs);
    long long used = boss["bossCount"];
    if (used >= BossCommands::FIGHTS_A_DAY) throw Refused{refusal::NO_BOSS_FIGHTS};
    boss["bossCount"] = used + 1;
    monsters = {BossCommands::BOSS};
    level = Inventory(game, context_.tables).level();
    return Run{WORLD_BOSS, BossCommands::BOSS};
}

// Only reads the state, so the client may ask again for rounds it has missed. The rounds of a
// computed battle were cleared when it was saved, so brl comes back empty for it.
nlohmann::json BattleCommands::data(const Call& call) {
    long long after = call.whole("battleRoundId", 0);
    auto game = context_.accounts.game(call.account);
    Battle fight = liveBattle(game, call);
    nlohmann::json rounds = nlohmann::json::array();
    // With battleRoundId 3 and five rounds played, rounds 4 and 5 are sent. Without the argument,
    // every round numbered above 0 is.
    for (const auto& round : fight.rounds())
        if (round.value("roundId", 0LL) > after) rounds.push_back(round);
    nlohmann::json reply = {{"brl", rounds},
                            {"battleType", fight.mode()},
                            {"type", game["battle"]["type"]},
                            {"bpd", {{"bId", fight.id()}, {"bhl", fight.actors()}}}};
    if (fight.decided()) reply["brd"] = {{"ws", fight.winner()}};
    return reply;
}

// The client says it is ready for more; once the fight is decided there is nothing more, which is no fault.
nlohmann::json BattleCommands::action(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Battle fight = liveBattle(game, call);
    // Returning here also keeps settle from running twice for one fight, which would count a wave
    // or a boss's damage again. The id is 0 when no rounds are kept.
    if (fight.decided())
        return {{"roundId", fight.rounds().empty() ? nlohmann::json(0) : fight.rounds().back()["roundId"]}};
    auto round = fight.step(context_.tables);
    // fight is a copy parsed from the state, so the round just played is lost unless it is written
    // back before setGame.
    game["battle"]["fight"] = fight;
    settle(game, fight);
    context_.accounts.setGame(call.account, game);
    return {{"roundId", round["roundId"]}};
}

nlohmann::json BattleCommands::operation(const Call& call) {
    long long skillId = call.whole("battleSkillId");
    if (call.whole("battleActionType") != QUEUE_SKILL) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = context_.accounts.game(call.account);
    Battle fight = liveBattle(game, call);
    if (fight.mode() != STEPPED || call.whole("battleType", STEPPED) != STEPPED) throw Refused{refusal::BAD_ARGUMENTS};
    if (fight.decided()) throw Refused{refusal::NO_BATTLE};
    const Fighter* hero = fight.hero();
    // Only a skill the hero brought into this fight can be queued. The comparison is made on the
    // full number, so the later cast to int cannot turn an oversized id into a known one.
    bool set = hero && std::any_of(hero->skills.begin(), hero->skills.end(),
                                   [&](const KnownSkill& known) { return known.id == skillId; });
    if (!set) throw Refused{refusal::SKILL_NOT_SET};
    // There is room for one queued skill, so a new choice replaces the one before.
    fight.queue(int(skillId));
    game["battle"]["fight"] = fight;
    context_.accounts.setGame(call.account, game);
    return {{"selectSkillId", skillId}};
}

nlohmann::json BattleCommands::raidInfo(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    Run run = runOf(game);
    // The battle stays in the state after it ends, so its presence alone says nothing. A second
    // wave still being stepped has wavesWon at 1 from the first, and only this test keeps it from
    // being reported as won.
    bool fighting = game.contains("battle") && !game["battle"]["fight"].get<Battle>().decided();
    if (run.type == 0 || run.lost || run.wavesWon == 0 || fighting) throw Refused{refusal::NOT_WON};
    // With two waves won of three this is false, and the client has another wave to fight.
    return {{"raidEnd", run.wavesWon >= missionWaves(run)}};
}

nlohmann::json BattleCommands::missionReward(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    Run run = runOf(game);
    // wavesWon of 0 is tested by itself because missionWaves gives 0 for a mission it cannot find,
    // and 0 < 0 would let such a run through.
    if (run.type == 0 || run.lost || run.wavesWon == 0 || run.wavesWon < missionWaves(run))
        throw Refused{refusal::NO_REWARD};

    Reward reward;
    spoils::Gains gains;
    if (run.type == TRIBULATION) {
        inventory.role()["recordId"] = run.id;
    } else if (isBoss(run.type) || run.type == SLOT_GAME || isMatch(run.type)) {
        // A boss gives nothing at the fight's end: its damage counts for the day's ranking; a beaten slot counts
        // for the slot game's prize; a guild's match counts for its guild.
    } else {
        const auto* mission = context_.tables.row("cfg_raid_mission", "cfgRaidMissionId", run.id);
        if (!mission) throw Refused{refusal::NO_REWARD};
        // The dice follow from the gateway's seed, the role and the latest battle number, so a
        // request repeated before another battle starts rolls the same spoils.
        auto dice = spoilsDice(game, game.value("battleSeq", 0LL));
        gains = spoils::grant(context_.tables, inventory, *mission, reward, dice);
        if (run.type != GUILD_MISSION) {
            const char* progress = run.type == NORMAL_MISSION ? "missionId" : "areaMissionId";
            // The maximum keeps progress from falling when an earlier mission is played again:
            // with 12 stored, winning mission 5 leaves 12.
            inventory.role()[progress] = std::max(whole(inventory.role(), progress), run.id);
            RaidRecord(game, call.nowMs).keepStars(run.id, run.stars);
        }
    }
    // Removing the run is what makes the reward a single payment: a second request finds nothing
    // to pay. The battle goes too, so later commands for it are refused.
    game.erase("run");
    game.erase("battle");
    context_.accounts.setGame(call.account, game);
    return {{"level", inventory.level()},
            {"rewardData",
             {{"rewardExp", gains.experience},
              {"rewardSilver", gains.silver},
              {"rewardSkillPoint", gains.skillPoints},
              {"reward", reward.json()}}}};
}

// The id must match the battle now held, so a late command for an earlier fight is refused and not
// applied to the current one. The result is a copy, which a caller that changes it must write
// back.
Battle BattleCommands::liveBattle(const nlohmann::json& game, const Call& call) const {
    long long battleId = call.whole("battleId");
    auto found = game.find("battle");
    if (found == game.end() || !found->is_object() || (*found)["fight"].value("id", 0LL) != battleId)
        throw Refused{refusal::NO_BATTLE};
    return (*found)["fight"].get<Battle>();
}

// A decided wave moves the run on: a win carries the hero's life and power into the next wave, a loss ends it.
void BattleCommands::settle(nlohmann::json& game, const Battle& battle) const {
    if (!battle.decided()) return;
    Run run = runOf(game);
    if (isBoss(run.type)) {
        // Counted for a win and a loss alike, as the life missing at the end: a boss with 400 left
        // of 1000 adds 600. Life it healed back during the fight does not count.
        long long damage = 0;
        for (const auto& fighter : battle.fighters())
            if (fighter.side == Battle::RIGHT) damage += fighter.maxHp - fighter.hp;
        auto& boss = game["boss"];
        // Added to the damage already in the record. When the state holds no boss record, nothing
        // is counted.
        if (run.type == WORLD_BOSS && boss.is_object()) boss["damage"] = boss.value("damage", 0LL) + damage;
        if (run.type == GUILD_BOSS) LegionShopCommands::settleBoss(game, damage);
    }
    const Fighter* hero = battle.hero();
    if (battle.winner() == Battle::LEFT && hero) {
        ++run.wavesWon;
        // Life and power are kept for the next wave, where battle() hands them to the hero it
        // builds.
        run.hp = hero->hp;
        run.power = hero->power;
        run.stars = RaidRecord::starsOf(hero->hp, run.startHp);
        // A grade is the hero's the moment its fight is won: the tribulation screen asks again at once.
        if (run.type == TRIBULATION) game["roleData"]["recordId"] = run.id;
    } else {
        run.lost = true;
    }
    // These calls read run.lost, so they must come after the branches above have set it.
    if (run.type == ARENA) ArenaCommands::settle(game, run.id, !run.lost);
    if (run.type == BOUNTY) BountyCommands::settle(game, !run.lost);
    if (run.type == SLOT_GAME) LandlordCommands::settle(game, run.id, !run.lost);
    if (isSearch(run.type)) {
        auto dice = spoilsDice(game, battle.id());
        SpaceCommands::settle(game, run.type, !run.lost, dice);
    }
    // run is a copy, so the won wave or the loss is kept only by this write.
    game["run"] = run;
}

// The types named first are a single fight, finished by one win. For the others the count comes
// from the mission row with the run's id, and is 0 when there is no such row.
long long BattleCommands::missionWaves(const Run& run) const {
    if (run.type == TRIBULATION || isBoss(run.type) || run.type == SLOT_GAME || isMatch(run.type)) return 1;
    const auto* mission = context_.tables.row("cfg_raid_mission", "cfgRaidMissionId", run.id);
    return mission ? long(wavesOf(*mission).size()) : 0;
}

// Mixing between the xors keeps role and battle numbers from cancelling out: with plain xor, role
// 5 in battle 3 and role 3 in battle 5 would both contribute 6 and share their dice. game must
// hold roleData, because the const operator[] does not create a missing key.
std::uint64_t BattleCommands::battleSeed(const nlohmann::json& game, long long battleId) const {
    auto roleId = static_cast<std::uint64_t>(game["roleData"].value("roleId", 0LL));
    return mix(mix(mix(seed_) ^ roleId) ^ static_cast<std::uint64_t>(battleId));
}

// seed_seq works on 32-bit words, so the 64-bit seed goes in as its low and high halves. Each call
// builds a fresh generator that starts again from the first roll.
std::mt19937 BattleCommands::spoilsDice(const nlohmann::json& game, long long battleId) const {
    std::seed_seq seq{static_cast<std::uint32_t>(battleSeed(game, battleId)),
                      static_cast<std::uint32_t>(battleSeed(game, battleId) >> 32)};
    return std::mt19937(seq);
}
