/*
 * Redeems codes through ACVATION_CODE and checks the reply against the bag in the stored state.
 * give writes the hero and a chosen bag, redeeming builds the request and amountOf reads a stack
 * back. Refusals are bracketed by two reads of the whole state, so a refusal that wrote anything
 * at all would fail.
 */
#include "GatewayFixture.h"
#include "GiftCodeCommands.h"

// Gift codes redeemed against a real gateway, on a hero with one stack of pills.
class GiftCodeCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give(nlohmann::json::array({{{"itemId", 100}, {"cfgItemId", 10001}, {"amount", 2}, {"isBand", false}}}));
    }
    void give(const nlohmann::json& items) {
        setState({{"roleData", {{"roleId", 7}, {"name", "青衣"}}},
                  {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}}},
                  {"itemData", {{"items", items}}}});
    }
    static nlohmann::json redeeming(const std::string& code) { return {{"code", code}}; }
    // Returns the first stack of the kind, not a sum over several, and 0 when the bag has none.
    long long amountOf(long long cfgItemId) {
        auto game = state();
        for (const auto& stack : game["itemData"]["items"])
            if (stack["cfgItemId"] == cfgItemId) return stack["amount"].get<long long>();
        return 0;
    }
};

TEST_F(GiftCodeCommandsTest, ACodeFillsTheBagOnceAnAccount) {
    auto redeemed = call("ACVATION_CODE", redeeming(GiftCodeCommands::HERBS));
    ASSERT_EQ(redeemed.code, 200);
    const auto& items = redeemed.data["recordData"]["itemRewardList"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["cfgId"], 10001);
    // The reply carries totals, not gains: 2 pills in the bag plus 10 from the code make 12. Kind
    // 10012 was not in the bag, so its 5 are a new stack.
    EXPECT_EQ(items[0]["amount"], 12) << "the stack's new total";
    EXPECT_EQ(amountOf(10001), 12);
    EXPECT_EQ(amountOf(10012), 5);

    auto before = state();
    refused("spent", "ACVATION_CODE", redeeming(GiftCodeCommands::HERBS), 2151);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(call("ACVATION_CODE", redeeming(GiftCodeCommands::STONES)).code, 200) << "another code is its own";

    // From here calls go out under the second account's token, and its state is written with the
    // account named. This hero has no itemData at all, so the code must also work without a bag.
    token_ = login("second");
    practice(
        "state",
        {{"account", "second"},
         {"state",
          {{"roleData", {{"roleId", 8}, {"name", "白石"}}}, {"hero", {{"heroId", 8}, {"job", 1002}, {"level", 3}}}}}});
    EXPECT_EQ(call("ACVATION_CODE", redeeming(GiftCodeCommands::HERBS)).code, 200) << "spent by another account";
}

TEST_F(GiftCodeCommandsTest, UnknownCodesAndAFullBagAreRefusedAndChangeNothing) {
    // Codes are matched with their case: the same letters in lower case count as unknown.
    std::string lower = GiftCodeCommands::HERBS;
    for (char& c : lower) c = char(std::tolower(c));
    auto before = state();
    for (const std::string& code : {std::string("NOSUCH1"), lower, std::string("")})
        refused(code.c_str(), "ACVATION_CODE", redeeming(code), 2150);
    // A number in place of text is refused as a bad argument, 1003, not as an unknown code, 2150.
    refused("a code of another kind", "ACVATION_CODE", {{"code", 2027}}, 1003);
    EXPECT_EQ(state(), before);

    // Sixty-three stacks leave one cell: the newcomer's two new kinds do not fit, the charms do.
    nlohmann::json items = nlohmann::json::array();
    // The item ids run from 100 to 162, so the stacks stay separate and fill 63 cells although
    // they are all of one kind.
    for (int k = 0; k < 63; ++k)
        items.push_back({{"itemId", 100 + k}, {"cfgItemId", 10001}, {"amount", 1}, {"isBand", false}});
    give(items);
    // Taken again because give has just replaced the bag; the earlier copy would no longer match.
    before = state();
    refused("a full bag", "ACVATION_CODE", redeeming(GiftCodeCommands::NEWCOMER), 1005);
    EXPECT_EQ(state(), before) << "the code is still good";
    EXPECT_EQ(call("ACVATION_CODE", redeeming(GiftCodeCommands::CHARMS)).code, 200);
}
