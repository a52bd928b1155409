/*
 * Creates, deletes and shows heroes, and pays the rewards for levels reached. An account holds one
 * hero, whose whole state is a single JSON game read from and written back to context_.accounts.
 * Names and role ids are kept unique by going through every stored game, and names are also
 * checked against the made-up players. Changes are made on a local copy and take effect only at
 * setGame, so a refusal before it changes nothing.
 */
#include "HeroCommands.h"

#include <algorithm>

#include "Attributes.h"
#include "GameState.h"
#include "Inventory.h"
#include "Names.h"
#include "Starter.h"

namespace {
constexpr int MALE = 1;
constexpr int FEMALE = 2;

// A deleted hero leaves an empty object behind, which counts as no role here, as does a state that
// is not an object at all.
bool hasRole(const nlohmann::json& game) {
    return game.is_object() && game.contains("roleData") && game["roleData"].is_object();
}

int sexOf(const Call& call) {
    long long sex = call.whole("sex");
    if (sex != MALE && sex != FEMALE) throw Refused{refusal::BAD_ARGUMENTS};
    return int(sex);
}

// Takes the state by value, so whatever Inventory does with it stays in this copy.
Attributes attributesOf(const Tables& tables, nlohmann::json game) {
    Inventory inventory(game, tables);
    return Attributes::of(tables, inventory.job(), inventory.level(), inventory.worn());
}
}  // namespace

void HeroCommands::enlist(CommandTable& table) {
    table["CREATE_NAME"] = [this](const Call& call) { return createName(call); };
    table["CREATE"] = [this](const Call& call) { return create(call); };
    table["DELETE"] = [this](const Call& call) { return remove(call); };
    table["ROLE_ENTERPRISE"] = [this](const Call& call) { return enterprise(call); };
    table["LEVEL_UP_REWARD"] = [this](const Call& call) { return levelReward(call); };
    // The world map asks it before it opens the character screen, which needs nothing from its reply.
    table["ITEM_LAST"] = [](const Call&) { return nlohmann::json::object(); };
    table["OTHER_ROLE_DATA"] = [this](const Call& call) { return otherRole(call); };
}

nlohmann::json HeroCommands::createName(const Call& call) {
    // The callback lets the generator test its names against those in use. An empty result means
    // it has none to offer. The name is not reserved by being offered, so create checks it once
    // more.
    std::string name = names::random(sexOf(call), context_.random, [this](const std::string& n) { return taken(n); });
    if (name.empty()) throw Refused{refusal::NAME_TAKEN};
    return {{"name", name}};
}

// The checks go in the order a player would mend them: the name first, then the job and the sex.
nlohmann::json HeroCommands::create(const Call& call) {
    std::string name = call.text("name");
    long long job = call.whole("job");
    // Comes before anything is built, because setGame below replaces the account's whole state and
    // would wipe out an existing hero.
    if (hasRole(context_.accounts.game(call.account))) throw Refused{refusal::HAS_ROLE};
    checkName(name);
    if (!context_.tables.row("cfg_job", "cfgJobId", job)) throw Refused{refusal::BAD_ARGUMENTS};
    // Braced values are evaluated from left to right, so a bad sex is refused before the search
    // for a free role id begins.
    starter::Hero hero{call.account, name, int(job), sexOf(call), nextRoleId()};
    auto game = starter::game(context_.tables, hero, context_.random);
    game["friends"] = context_.guilds.newHeroFriends();
    context_.accounts.setGame(call.account, game);
    return game;
}

nlohmann::json HeroCommands::remove(const Call& call) {
    auto game = context_.accounts.game(call.account);
    long long heroId = call.whole("heroId");
    // A state without a heroId gives null here, which equals no number, so it is refused too.
    if (!hasRole(game) || game["hero"].value("heroId", nlohmann::json()) != heroId) throw Refused{refusal::NO_ROLE};
    // Everything kept in the state goes with the hero: its guild copy, friends and claimed levels.
    // Its name is free again, since taken finds only stored heroes.
    context_.accounts.setGame(call.account, nlohmann::json::object());
    return {{"heroList", nlohmann::json::array()}};
}

nlohmann::json HeroCommands::enterprise(const Call& call) {
    return {{"enterprise", attributesOf(context_.tables, context_.accounts.game(call.account)).power()}};
}

// Another player's hero as its screen shows it: what it wears, who it is and what that adds up to. A player's
// bag stays its own.
nlohmann::json HeroCommands::otherRole(const Call& call) {
    long long roleId = call.whole("roleId");
    nlohmann::json game;
    if (const auto* made = context_.others.game(roleId)) game = *made;
    // An account's hero takes precedence over a made-up player with the same id. Id 0 is left out
    // because it stands for a state without a role and would otherwise match one.
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& found) {
        if (roleId != 0 && roleIdOf(found) == roleId) game = found;
    });
    // Still 0 when neither search found anybody.
    if (roleIdOf(game) == 0) throw Refused{refusal::NO_ROLE};

    Inventory inventory(game, context_.tables);
    auto worn = inventory.worn();
    auto attributes = Attributes::of(context_.tables, inventory.job(), inventory.level(), worn);
    nlohmann::json hero = {{"level", inventory.level()},
                           {"name", inventory.role().value("name", "")},
                           {"job", inventory.job()},
                           {"sex", inventory.role().value("sex", 0)}};
    // Parts are numbered from 1 up to and including PARTS, giving the keys equipment1, equipment2
    // and so on.
    for (int part = 1; part <= Inventory::PARTS; ++part)
        hero["equipment" + std::to_string(part)] = inventory.wornIn(part);
    return {{"equipmentData", {{"equipments", worn}}},
            {"heroDateSo", hero},
            {"roleSo", attributes.shown()},
            {"enterprise", attributes.power()}};
}

void HeroCommands::checkName(const std::string& name) const {
    if (name.empty()) throw Refused{refusal::NAME_EMPTY};
    int length = names::length(name);
    if (length > NAME_MOST) throw Refused{refusal::NAME_TOO_LONG};
    // A negative length is no count at all and is refused together with unfit characters. The
    // search for a taken name comes last, as it goes through every account.
    if (length < 0 || !names::plain(name)) throw Refused{refusal::NAME_CHARACTERS};
    if (taken(name)) throw Refused{refusal::NAME_TAKEN};
}

bool HeroCommands::taken(const std::string& name) const {
    bool found = context_.others.named(name);
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& game) {
        // The match is exact. A role without a name gives null, which equals no string.
        if (hasRole(game) && game["roleData"].value("name", nlohmann::json()) == name) found = true;
    });
    return found;
}

long long HeroCommands::nextRoleId() const {
    // Starting one below FIRST_ROLE_ID gives the first hero exactly that id; after that it is the
    // highest stored id plus one.
    long long highest = FIRST_ROLE_ID - 1;
    context_.accounts.eachGame(
        [&](const std::string&, const nlohmann::json& game) { highest = std::max(highest, roleIdOf(game)); });
    return highest + 1;
}

// The levels claimed are kept beside the role in the stored state.
nlohmann::json HeroCommands::levelReward(const Call& call) {
    long long level = call.whole("level");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    // Level 1 has no reward, and a level not yet reached is refused. A hero of level 10 may claim
    // 2 to 10, in any order.
    if (level < 2 || level > inventory.level()) throw Refused{refusal::NO_REWARD};
    auto& claimed = game["levelRewards"];
    if (!claimed.is_array()) claimed = nlohmann::json::array();
    if (std::find(claimed.begin(), claimed.end(), level) != claimed.end()) throw Refused{refusal::REWARD_CLAIMED};
    claimed.push_back(level);
    // Every level pays silver in proportion, every fifth also a fixed sum of gold: level 10 gives
    // ten times LEVEL_SILVER and FIFTH_LEVEL_GOLD, level 12 twelve times LEVEL_SILVER and no gold.
    long long silver = LEVEL_SILVER * level, gold = level % 5 == 0 ? FIFTH_LEVEL_GOLD : 0;
    inventory.addBalance("silver", silver);
    inventory.addBalance("gold", gold);
    // The claim and the payment are stored in one write, so neither is kept without the other.
    context_.accounts.setGame(call.account, game);
    return {{"energy", 0}, {"rewardSilver", silver}, {"rewardGas", LEVEL_GAS * level}, {"rewardGold", gold}};
}
