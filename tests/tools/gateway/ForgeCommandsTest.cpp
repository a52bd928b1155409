/*
 * Sends the forge's commands to a running gateway for a hero whose bag is known exactly, and
 * compares the replies and the stored game with amounts worked out by hand. SetUp logs in and puts
 * that hero in place of the account's game; `call` then sends a command and `game` reads back what
 * the gateway kept. A test that needs a different purse sends a whole changed hero through the
 * `state` hook. Several tests send their refusals first on the same stored hero, so a refusal that
 * took something would upset the amounts after it.
 */
#include <fstream>
#include <map>
#include <set>

#include "GatewayFixture.h"

namespace {

// These are kinds, the `cfgItemId` of a stack. Commands name a stack by its `itemId`, 1 to 8
// below, so the three stacks of iron share 10017 and are still told apart.
constexpr long long IRON = 10017;
constexpr long long STONE = 10002;
constexpr long long CHARM = 10007;
constexpr long long SWORD_SHARD = 10006;
constexpr long long HERB = 10001;

// A hero with iron in three stacks, stones, a charm, the sword's shards in two stacks, and pieces: a jade sword at
// level 2 and a white ring past its last row in the bag, a worn jade breastplate, a purple staff and a jade
// necklace at level 0.
nlohmann::json forgeHero() {
    auto stack = [](long long id, long long cfg, long long amount) {
        return nlohmann::json{{"itemId", id}, {"cfgItemId", cfg}, {"amount", amount}, {"isBand", false}};
    };
    auto piece = [](long long id, long long cfg, long long level, bool worn) {
        return nlohmann::json{
            {"equipmentId", id}, {"cfgEquipmentId", cfg}, {"level", level}, {"isBand", worn}, {"isEquip", worn}};
    };
    // Piece 103 appears twice, as the hero's `equipment3` and as the one piece made with `worn`
    // true; keep the two in step. The sums in the tests start from these amounts, so a change here
    // moves them too.
    return {{"roleData", {{"roleId", 1}, {"name", "青衣"}, {"gold", 100}, {"bindGold", 0}, {"silver", 10000}}},
            {"hero", {{"heroId", 1}, {"job", 1001}, {"level", 20}, {"equipment3", 103}}},
            {"itemData",
             {{"items",
               {stack(1, IRON, 3), stack(2, IRON, 4), stack(3, IRON, 6), stack(4, STONE, 9), stack(5, CHARM, 3),
                stack(6, SWORD_SHARD, 3), stack(7, SWORD_SHARD, 4), stack(8, HERB, 2)}}}},
            {"equipmentData",
             {{"equipments",
               {piece(101, 3001, 2, false), piece(102, 3501, 5, false), piece(103, 3002, 0, true),
                piece(104, 3103, 0, false), piece(105, 3202, 0, false), piece(106, 3104, 0, false)}}}}};
}

}  // namespace

// The forge's commands against a real gateway: what each takes, gives and charges, and what it refuses.
class ForgeCommandsTest : public GatewayFixture {
protected:
    // The gateway has to be up before the login, and `token_` has to be set before the first
    // `call`, which sends as that token.
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        setState(forgeHero());
    }

    nlohmann::json game() const { return state(); }
    static long long amountOf(const nlohmann::json& game, long long itemId) {
        for (const auto& stack : game["itemData"]["items"])
            if (stack["itemId"] == itemId) return stack["amount"];
        return 0;
    }
    // The pointer leads into the `game` passed in, so pass a named value that outlives it; with a
    // temporary it would dangle. Null means no such piece, and callers that dereference the result
    // count on the piece being there.
    static const nlohmann::json* pieceOf(const nlohmann::json& game, long long id) {
        for (const auto& piece : game["equipmentData"]["equipments"])
            if (piece["equipmentId"] == id) return &piece;
        return nullptr;
    }
    // The lists pair up by position: {1, 2} with {3, 2} asks 3 from stack 1 and 2 from stack 2.
    // The defaults add 2 stones from stack 4 and no charm, `luckyItemId` being 0 while
    // `luckyItemAmount` stays 1.
    static nlohmann::json forgeOf(long long equipmentId, nlohmann::json stuff, nlohmann::json stuffAmounts,
                                  nlohmann::json gems = {4}, nlohmann::json gemAmounts = {2}, long long lucky = 0) {
        return {
            {"equipmentId", equipmentId}, {"stuffEquipmentItem", stuff},  {"stuffEquipmentAmountList", stuffAmounts},
            {"itemList", gems},           {"itemAmountList", gemAmounts}, {"luckyItemId", lucky},
            {"luckyItemAmount", 1}};
    }
};

// The jade sword at level 2 takes the jade row of that level: 5 iron, 2 stones, 1500 silver. Won or lost, the
// attempt is paid for in full.
TEST_F(ForgeCommandsTest, StrengtheningTakesThePriceAndTheStacksAsSentAndTellsTheLevelWonOrLost) {
    auto reply = call("FORGE", forgeOf(101, {1, 2}, {3, 2}, {4}, {2}, 5));
    ASSERT_EQ(reply.code, 200) << reply.data.dump();
    EXPECT_EQ(reply.data["type"], 3);
    EXPECT_EQ(reply.data["value"], 10000 - 1500);
    EXPECT_EQ(reply.data["stuffEquipmentItem"], nlohmann::json({1, 2}));
    EXPECT_EQ(reply.data["stuffEquipmentAmountList"], nlohmann::json({3, 2}));
    EXPECT_EQ(reply.data["itemList"], nlohmann::json({4}));
    EXPECT_EQ(reply.data["itemAmountList"], nlohmann::json({2}));
    EXPECT_EQ(reply.data["luckyItemId"], 5);
    // The roll may go either way, so the level is checked against the reply's own `success`, and
    // the stored level further down against the reply.
    EXPECT_EQ(reply.data["level"], reply.data["success"].get<bool>() ? 3 : 2);

    auto after = game();
    EXPECT_EQ((*pieceOf(after, 101))["level"], reply.data["level"]);
    EXPECT_EQ(after["roleData"]["silver"], 8500);
    EXPECT_EQ(amountOf(after, 1), 0) << "a stack taken whole is gone";
    EXPECT_EQ(amountOf(after, 2), 2);
    EXPECT_EQ(amountOf(after, 3), 6);
    EXPECT_EQ(amountOf(after, 4), 7);
    EXPECT_EQ(amountOf(after, 5), 2) << "one charm is spent";
}

// The jade necklace at level 0 succeeds nine times in ten; its charm makes it sure.
TEST_F(ForgeCommandsTest, ACharmAddsItsValueToTheOdds) {
    auto reply = call("FORGE", forgeOf(105, {1}, {3}, {4}, {1}, 5));
    ASSERT_EQ(reply.code, 200) << reply.data.dump();
    EXPECT_EQ(reply.data["success"], true);
    EXPECT_EQ(reply.data["level"], 1);
}

TEST_F(ForgeCommandsTest, StrengtheningIsRefusedForWhatTheForgeCannotDoAndChangesNothing) {
    // The iron cases are chosen so that one rule refuses each. Asking 1 and 5 overdraws stack 2,
    // which holds 4, though 1 + 4 would still cover the price of 5. Herbs and iron come to 5 in
    // number, so the kind is at fault. Stack 2 named twice is asked for 3 and 2, either of which
    // fits its 4, but together they make 5.
    struct Case {
        const char* what;
        nlohmann::json data;
        int code;
    } cases[] = {
        {"no such piece", forgeOf(999, {1, 2}, {3, 2}), 1014},
        {"a worn piece", forgeOf(103, {1}, {3}), 1022},
        {"a piece past its last row", forgeOf(102, {1}, {3}), 1061},
        {"too little iron", forgeOf(101, {1}, {3}), 1060},
        {"more than a stack holds", forgeOf(101, {1, 2}, {1, 5}), 1060},
        {"a stack of another kind", forgeOf(101, {8, 1}, {2, 3}), 1011},
        {"lists of two lengths", forgeOf(101, {1, 2}, {3}), 1003},
        {"a stack named twice", forgeOf(101, {2, 2}, {3, 2}), 1003},
        {"a herb as the charm", forgeOf(101, {1, 2}, {3, 2}, {4}, {2}, 8), 1011},
        {"no list", {{"equipmentId", 101}}, 1003},
    };
    // One comparison after the loop covers all the cases, since nothing resets the game between
    // them.
    auto before = game();
    for (const auto& c : cases) EXPECT_EQ(call("FORGE", c.data).code, c.code) << c.what;
    EXPECT_EQ(game(), before);
}

// The purple staff's row charges silver; the violet pike's yuanbao, of which the hero has too few.
TEST_F(ForgeCommandsTest, StrengtheningChargesItsRowsCurrencyAndIsRefusedWithoutEnough) {
    auto broke = forgeHero();
    broke["roleData"]["silver"] = 999;
    broke["roleData"]["gold"] = 9;
    practice("state", {{"account", "player"}, {"state", broke}});
    EXPECT_EQ(call("FORGE", forgeOf(104, {1, 2}, {3, 1}, {4}, {1})).code, 1002);
    EXPECT_EQ(call("FORGE", forgeOf(106, {1, 2}, {3, 2}, {4}, {1})).code, 1001);
    // Ten is exactly the pike's price: 9 was refused, and 10 goes through and leaves `value`, the
    // balance after paying, at 0. `type` is 1 for yuanbao, where the sword's silver gave 3.
    broke["roleData"]["gold"] = 10;
    practice("state", {{"account", "player"}, {"state", broke}});
    auto paid = call("FORGE", forgeOf(106, {1, 2}, {3, 2}, {4}, {1}));
    ASSERT_EQ(paid.code, 200);
    EXPECT_EQ(paid.data["type"], 1);
    EXPECT_EQ(paid.data["value"], 0);
}

TEST_F(ForgeCommandsTest, BreakingAPieceDownYieldsItsMaterialAndAWornOneIsRefused) {
    EXPECT_EQ(call("RESOLVE", {{"equipmentId", 103}}).code, 1022);
    EXPECT_EQ(call("RESOLVE", {{"equipmentId", 999}}).code, 1014);
    auto reply = call("RESOLVE", {{"equipmentId", 104}});
    ASSERT_EQ(reply.code, 200);
    EXPECT_EQ(reply.data["isSuccess"], true);
    EXPECT_EQ(reply.data["equipmentId"], 104);
    // The 3 stones join stack 4 instead of opening a new one, so the reward tells 12 and not the
    // gain.
    ASSERT_EQ(reply.data["reward"]["itemRewardList"].size(), 1u);
    EXPECT_EQ(reply.data["reward"]["itemRewardList"][0]["cfgId"], STONE);
    EXPECT_EQ(reply.data["reward"]["itemRewardList"][0]["amount"], 9 + 3) << "the stack's new total";
    auto after = game();
    EXPECT_FALSE(pieceOf(after, 104));
    EXPECT_EQ(amountOf(after, 4), 12);
}

TEST_F(ForgeCommandsTest, ShardsOfTwoStacksMakeTheirSwordAndAskingPastAStackIsRefused) {
    // Stack 6 holds 3 shards, and the 2 it lacks are not drawn from stack 7, although the two hold
    // 7 between them.
    EXPECT_EQ(call("COMPOSE", {{"stuffList", {6}}, {"stuffAmountList", {5}}}).code, 1060);
    EXPECT_EQ(call("COMPOSE", {{"stuffList", {8}}, {"stuffAmountList", {2}}}).code, 1062);
    EXPECT_EQ(call("COMPOSE", {{"stuffList", {6, 1}}, {"stuffAmountList", {3, 2}}}).code, 1011);
    EXPECT_EQ(
        call("COMPOSE", {{"stuffList", nlohmann::json::array()}, {"stuffAmountList", nlohmann::json::array()}}).code,
        1003);
    auto reply = call("COMPOSE", {{"stuffList", {6, 7}}, {"stuffAmountList", {3, 2}}});
    ASSERT_EQ(reply.code, 200);
    EXPECT_EQ(reply.data["stuffId"], nlohmann::json({6, 7}));
    EXPECT_EQ(reply.data["stuffNum"], nlohmann::json({3, 2}));
    ASSERT_EQ(reply.data["reward"]["equipRewardList"].size(), 1u);
    EXPECT_EQ(reply.data["reward"]["equipRewardList"][0]["cfgId"], 3001);
    auto after = game();
    EXPECT_EQ(amountOf(after, 6), 0);
    EXPECT_EQ(amountOf(after, 7), 2);
}

TEST_F(ForgeCommandsTest, LevelsMoveOnlyToALowerPieceOfTheSameQualityForYuanbao) {
    // The staff is at level 0, below the sword's 2, so quality alone stands in the way there. The
    // necklace is jade like the sword, so that case fails on the levels: 0 cannot move onto 2.
    struct Case {
        const char* what;
        long long from, to;
        int code;
    } refused[] = {
        {"to itself", 101, 101, 1063},
        {"to another quality", 101, 104, 1063},
        {"from a lower piece", 105, 101, 1063},
        {"to no piece", 101, 999, 1014},
    };
    for (const auto& c : refused)
        EXPECT_EQ(call("EQUIP_TRANSFORMATION", {{"equipmentId", c.from}, {"equipmentTransId", c.to}}).code, c.code)
            << c.what;
    // Worn or not, a piece may take the levels.
    auto reply = call("EQUIP_TRANSFORMATION", {{"equipmentId", 101}, {"equipmentTransId", 103}});
    ASSERT_EQ(reply.code, 200);
    // The whole reply is compared, so a member added or dropped fails too. `value` is the yuanbao
    // left, 100 - 20, and `packet_` is the number `call` has just given the request.
    EXPECT_EQ(reply.data, nlohmann::json({{"value", 80},
                                          {"equipmentId", 101},
                                          {"equipmentLevel", 0},
                                          {"equipmentTransId", 103},
                                          {"equipmentTransLevel", 2},
                                          {"packetId", packet_}}));
    auto after = game();
    EXPECT_EQ((*pieceOf(after, 103))["level"], 2);
    EXPECT_EQ(after["roleData"]["gold"], 80);
    auto poor = after;
    // This is one short of the 20 just paid. Piece 103 now has the 2 levels and the jade necklace
    // is at 0, so the move would be allowed and money is the reason for the refusal.
    poor["roleData"]["gold"] = 19;
    practice("state", {{"account", "player"}, {"state", poor}});
    EXPECT_EQ(call("EQUIP_TRANSFORMATION", {{"equipmentId", 103}, {"equipmentTransId", 105}}).code, 1001);
}

TEST_F(ForgeCommandsTest, EveryRefusalOfTheForgeHasItsOwnWords) {
    std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/cfg_error.json");
    std::map<int, std::string> words;
    for (const auto& row : nlohmann::json::parse(in)) words[row["recordId"]] = row["content"];
    std::set<std::string> seen;
    for (int code : {1001, 1002, 1010, 1011, 1014, 1022, 1060, 1061, 1062, 1063}) {
        // `contains` goes first because `words[code]` would add an empty entry for a code that the
        // table lacks.
        ASSERT_TRUE(words.contains(code) && !words[code].empty()) << code;
        EXPECT_TRUE(seen.insert(words[code]).second) << code << " says what another says";
    }
}
