/*
 * Plays the treasure search and its prize vault: listing guards, fighting them, buying a further
 * search and drawing a prize. give() writes the player with or without a space record, and fight()
 * carries one search through to its result. Searches used and draws held live in that record, so
 * tests read it back with state(), alter it and write it again to bring about a new day or hour.
 * The last test reads the prize tables alone and checks what they hold.
 */
#include <chrono>
#include <fstream>
#include <set>

#include "GatewayFixture.h"

namespace {
long long nowMs() {
    using namespace std::chrono;
    // Wall-clock time since the epoch, so it can be set against the refresh time the gateway
    // sends.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

nlohmann::json table(const std::string& name) {
    std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/" + name + ".json");
    // A file that cannot be opened leaves nothing to parse, and the parser throws, which fails the
    // test.
    return nlohmann::json::parse(in);
}

// A reply without the packet id it echoes.
nlohmann::json bare(nlohmann::json data) {
    data.erase("packetId");
    return data;
}

// The pointer leads into the rows passed in, so they must outlive it. It is null when no row
// matches.
const nlohmann::json* rowOf(const nlohmann::json& rows, const char* key, long long id) {
    for (const auto& row : rows)
        if (row[key] == id) return &row;
    return nullptr;
}
}  // namespace

// Space treasure against a real gateway, on a level-60 warrior with 45 yuanbao whom no guard can stand against.
class SpaceCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give(45);
    }
    void give(long long gold, nlohmann::json space = nullptr) {
        nlohmann::json game = {{"roleData", {{"roleId", 7}, {"name", "青衣"}, {"silver", 1000}, {"gold", gold}}},
                               {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 60}}}};
        // Without a space argument the record is left out entirely, which is how a player who
        // never searched looks.
        if (!space.is_null()) game["space"] = space;
        setState(game);
    }
    // A search fought out round by round; whether it was won.
    bool fight(int type, const nlohmann::json& roleId) {
        // Type 13 goes with the list of four and 14 with the list of twelve. The guard's id is
        // sent as text, since a number is refused.
        auto battle =
            call("BATTLE", {{"type", type}, {"battleType", 2}, {"idx", std::to_string(roleId.get<long long>())}});
        EXPECT_EQ(battle.code, 200) << battle.data.dump();
        if (battle.code != 200) return false;
        EXPECT_TRUE(battle.data["idx"].is_string());
        long long battleId = battle.data["bpd"]["bId"];
        nlohmann::json data;
        // Asks for the result before each action and stops once "brd" appears. The limit of 300
        // ends a fight that never finishes; the missing result then reads as null and counts as
        // not won.
        for (int round = 0; round < 300; ++round) {
            data = call("BATTLE_DATA", {{"battleId", battleId}}).data;
            if (data.contains("brd")) break;
            call("BATLLE_ACTION", {{"battleId", battleId}});
        }
        return data["brd"]["ws"] == 1;
    }
};

TEST_F(SpaceCommandsTest, TheSearchListsFourStrongerGuardsOverTwelveAndFightsThemFiveTimesFreeThenForTwentyYuanbao) {
    auto found = call("SPACE_MINES_LIST");
    ASSERT_EQ(found.code, 200);
    const auto& higher = found.data["enterpriseRank"];
    const auto& normal = found.data["spaceMines"];
    ASSERT_EQ(higher.size(), 4u);
    ASSERT_EQ(normal.size(), 12u);
    for (const auto& guard : higher) EXPECT_GE(guard["level"], normal.front()["level"]);
    for (const auto& guard : normal)
        for (const char* key : {"roleId", "roleName", "level", "job", "sex"}) EXPECT_TRUE(guard.contains(key)) << key;
    EXPECT_EQ(found.data["spaceCounts"], 1) << "a first draw comes with the record";
    EXPECT_EQ(found.data["spCounts"], 0);

    // A guard of the other list, a number for idx, and digits with more are no search.
    auto other = std::to_string(normal[0]["roleId"].get<long long>());
    EXPECT_EQ(call("BATTLE", {{"type", 13}, {"battleType", 2}, {"idx", other}}).code, 1302);
    EXPECT_EQ(call("BATTLE", {{"type", 14}, {"battleType", 2}, {"idx", normal[0]["roleId"]}}).code, 1003);
    EXPECT_EQ(call("BATTLE", {{"type", 14}, {"battleType", 2}, {"idx", other + "x"}}).code, 1003);
    EXPECT_EQ(call("SPACE_BUY_COUNT").code, 1300) << "free searches are left";

    long long wins = 0;
    // Alternates between the lists: higher 0, normal 1, higher 2, normal 3, then higher 0 once
    // more. That uses up the five free searches.
    for (int i = 0; i < 5; ++i) wins += fight(i % 2 ? 14 : 13, (i % 2 ? normal : higher)[std::size_t(i % 4)]["roleId"]);
    EXPECT_EQ(wins, 5);
    auto after = call("SPACE_MINES_LIST").data;
    EXPECT_EQ(after["spCounts"], 5);
    long long draws = after["spaceCounts"];
    EXPECT_GE(draws, 1);
    // One draw was there at the start and a win adds at most one, so five wins leave between 1 and
    // 6.
    EXPECT_LE(draws, 1 + wins);

    const auto& next = after["spaceMines"][0]["roleId"];
    EXPECT_EQ(call("BATTLE", {{"type", 14}, {"battleType", 2}, {"idx", std::to_string(next.get<long long>())}}).code,
              1301);
    auto bought = call("SPACE_BUY_COUNT");
    ASSERT_EQ(bought.code, 200);
    // The 45 yuanbao less the price of 20.
    EXPECT_EQ(bought.data["gold"], 25);
    EXPECT_TRUE(fight(14, next));
    EXPECT_EQ(call("SPACE_MINES_LIST").data["spCounts"], 6);
    // Keeps the search record and lowers just the balance to 15, so the refusal is for money and
    // not for searches still left.
    give(15, state()["space"]);
    EXPECT_EQ(call("SPACE_BUY_COUNT").code, 1001);
    EXPECT_EQ(state()["roleData"]["gold"], 15) << "a refusal charged";

    // A new day starts the searches again and keeps the draws.
    auto space = state()["space"];
    // Day 0 cannot be today, so the next listing has to treat the record as an old one.
    space["day"] = 0;
    give(15, space);
    EXPECT_EQ(call("SPACE_MINES_LIST").data["spCounts"], 0);
    EXPECT_EQ(state()["space"]["draws"], space["draws"]);
}

TEST_F(SpaceCommandsTest, TheVaultOfTheHourHoldsTenPrizesAndADrawCreditsOneOfThem) {
    auto vault = call("SPACE_RANDOM_ITEM");
    ASSERT_EQ(vault.code, 200);
    auto prizes = table("cfg_random");
    std::set<long long> grids, vaults;
    for (int k = 1; k <= 10; ++k) {
        long long index = vault.data["grid" + std::to_string(k)];
        const auto* prize = rowOf(prizes, "index", index);
        // Stops here on an unknown index, because the row is dereferenced below.
        ASSERT_TRUE(prize) << index;
        grids.insert(index);
        vaults.insert((*prize)["type"].get<long long>());
    }
    // Sets drop repeats, so ten entries prove ten different prizes, and a single vault type proves
    // that they were not mixed.
    EXPECT_EQ(grids.size(), 10u);
    EXPECT_EQ(vaults.size(), 1u) << "one vault at a time";
    long long left = vault.data["spRefashTime"].get<long long>() - nowMs();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 3600 * 1000) << "refreshed within the hour";
    // The echoed packet id is taken out of both replies, as it may differ between calls.
    EXPECT_EQ(bare(call("SPACE_RANDOM_ITEM").data), bare(vault.data)) << "the same vault for the hour";
    EXPECT_EQ(vault.data["counts"], 1);

    auto won = call("SPACE_RANDOM_ITEM_GIVE");
    ASSERT_EQ(won.code, 200);
    EXPECT_EQ(won.data["counts"], 0);
    ASSERT_TRUE(grids.count(won.data["index"].get<long long>()));
    const auto& reward = won.data["reward"];
    std::size_t entries =
        reward["itemRewardList"].size() + reward["equipRewardList"].size() + reward["cardRewardList"].size();
    // Whatever kind the prize is, it must fill exactly one of the three lists, once.
    EXPECT_EQ(entries, 1u) << reward.dump();
    EXPECT_EQ(call("SPACE_RANDOM_ITEM_GIVE").code, 1303);
    EXPECT_EQ(call("SPACE_RANDOM_ITEM").data["counts"], 0);

    // A vault kept from another hour is chosen afresh, the same way for the same hour.
    auto space = state()["space"];
    space["vault"]["hour"] = space["vault"]["hour"].get<long long>() - 1;
    // With the grids emptied, an answer taken from the stored record would hold no prizes. Getting
    // the same ten back shows that the hour decides the choice.
    space["vault"]["grids"] = nlohmann::json::array();
    give(45, space);
    auto again = bare(vault.data);
    // The draw has been spent since the first reply, and that is the one difference expected.
    again["counts"] = 0;
    EXPECT_EQ(bare(call("SPACE_RANDOM_ITEM").data), again);
}

// The two vaults between them hold items, fragments, equipment and cards, each prize a single reward of a kind
// the gateway can give.
TEST_F(SpaceCommandsTest, TheTwoVaultsHoldEveryKindOfPrize) {
    auto items = table("cfg_item"), equipment = table("cfg_equipment"), cards = table("cfg_card");
    std::map<long long, std::set<std::string>> kinds;
    for (const auto& prize : table("cfg_random")) {
        long long id = prize["rewardItems"];
        ASSERT_TRUE(prize["rewardItems"].is_number_integer());
        ASSERT_GE(prize["rewardItemAmounts"].get<long long>(), 1);
        // Equipment and cards are looked up before items. An id found nowhere becomes "none",
        // which spoils the comparison of sets below; an item row of type 9 counts as a fragment.
        std::string kind = rowOf(equipment, "cfgEquipmentId", id)          ? "equipment"
                           : rowOf(cards, "cfgCardId", id)                 ? "card"
                           : !rowOf(items, "cfgItemId", id)                ? "none"
                           : (*rowOf(items, "cfgItemId", id))["type"] == 9 ? "fragment"
                                                                           : "item";
        kinds[prize["type"]].insert(kind);
    }
    ASSERT_EQ(kinds.size(), 2u);
    // The sets must match exactly, so a vault fails for a missing kind as well as for an unknown
    // one.
    for (const auto& [vault, found] : kinds)
        EXPECT_EQ(found, (std::set<std::string>{"card", "equipment", "fragment", "item"})) << vault;
}
