#include <set>

#include "GatewayFixture.h"

// The mailbox against a real gateway, on a level-20 swordsman with 1000 of each balance and the welcome mails.
class MailCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give();
    }

    void give(nlohmann::json items = nlohmann::json::array(), nlohmann::json pieces = nlohmann::json::array()) {
        setState({{"roleData", {{"roleId", 7}, {"name", "青衣"}, {"gold", 1000}, {"bindGold", 1000}, {"silver", 1000}}},
                  {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}}},
                  {"itemData", {{"items", items}}},
                  {"equipmentData", {{"equipments", pieces}}}});
    }
    nlohmann::json mails() { return call("MAIL_LIST").data["list"]; }
    int mailFlag() { return call("WORLD_INFO").data["prompt"][6].get<int>(); }
};

// A new hero's mailbox holds every kind, a fragment and a mail without a count, more than a screen's worth.
TEST_F(MailCommandsTest, TheWelcomeMailsHoldEveryKindAndLightTheMailButton) {
    setState(nlohmann::json::object());
    newHero();
    auto list = mails();
    ASSERT_GT(list.size(), 4u);
    std::set<int> kinds;
    bool fragment = false, countless = false;
    for (const auto& m : list) {
        kinds.insert(m["type"].get<int>());
        fragment = fragment || (m["type"] == 1 && m["id"] == 10006);
        countless = countless || m["amount"] == 0;
        EXPECT_FALSE(m["content"].get<std::string>().empty());
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(fragment);
    EXPECT_TRUE(countless);
    EXPECT_EQ(mailFlag(), 1);
}

// One mail at a time: goods into the bag, a currency onto its balance, the three balances answered, the mail gone.
TEST_F(MailCommandsTest, CollectingAMailDeliversItsAttachmentAndRemovesIt) {
    struct Case {
        long long mailId;
        const char* gained;  // the reward list it fills, or the balance it raises
        long long amount;    // the entries of the list, or the balance after it
    };
    const Case cases[] = {{1, "itemRewardList", 1},   {3, "equipRewardList", 1}, {4, "cardRewardList", 1},
                          {5, "silver", 1000 + 5000}, {6, "gold", 1000 + 100},   {7, "bindGold", 1000 + 50},
                          {8, "equipRewardList", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mailId);
        auto before = mails().size();
        auto got = call("MAIL_ATTACHMENT", {{"mailId", c.mailId}});
        ASSERT_EQ(got.code, 200);
        for (const char* balance : {"silver", "gold", "bindGold"}) ASSERT_TRUE(got.data[balance].is_number());
        if (std::string(c.gained).ends_with("List")) {
            EXPECT_EQ(got.data["reward"][c.gained].size(), std::size_t(c.amount));
            if (c.mailId == 1) {
                EXPECT_EQ(got.data["reward"][c.gained][0]["amount"], 5);
            }
        } else {
            EXPECT_EQ(got.data[c.gained], c.amount);
            EXPECT_EQ(state()["roleData"][c.gained], c.amount);
        }
        EXPECT_EQ(mails().size(), before - 1);
    }
    refused("a mail collected already", "MAIL_ATTACHMENT", {{"mailId", 1}}, refusal::NO_SUCH_MAIL);
}

// Everything at once empties the mailbox and puts the dot out; then there is nothing to collect.
TEST_F(MailCommandsTest, CollectingAllEmptiesTheMailboxAndPutsTheDotOut) {
    auto got = call("ALL_MAIL_ATTACHMENT");
    ASSERT_EQ(got.code, 200);
    EXPECT_EQ(got.data["silver"], 6000);
    EXPECT_EQ(got.data["gold"], 1100);
    EXPECT_EQ(got.data["bindGold"], 1050);
    EXPECT_EQ(got.data["reward"]["equipRewardList"].size(), 2u);
    EXPECT_EQ(got.data["reward"]["itemRewardList"].size(), 3u);
    EXPECT_TRUE(mails().empty());
    EXPECT_EQ(mailFlag(), 0);
    refused("an empty mailbox", "ALL_MAIL_ATTACHMENT", {}, refusal::NO_MAIL);
}

// A bag without a cell for a mail's goods refuses, collecting one or all, and keeps the mails and the balances.
TEST_F(MailCommandsTest, AFullBagRefusesAndKeepsEverything) {
    nlohmann::json items = nlohmann::json::array();
    for (int k = 0; k < 64; ++k)
        items.push_back({{"itemId", 100 + k}, {"cfgItemId", k == 0 ? 10001 : 10002}, {"amount", 1}, {"isBand", false}});
    nlohmann::json pieces = nlohmann::json::array();
    for (int k = 0; k < 64; ++k)
        pieces.push_back({{"equipmentId", 300 + k}, {"cfgEquipmentId", 3101}, {"isEquip", false}, {"level", 0}});
    give(items, pieces);
    auto before = state();
    refused("a piece of equipment", "MAIL_ATTACHMENT", {{"mailId", 3}}, refusal::BAG_FULL);
    refused("a new kind of item", "MAIL_ATTACHMENT", {{"mailId", 2}}, refusal::BAG_FULL);
    refused("all at once", "ALL_MAIL_ATTACHMENT", {}, refusal::BAG_FULL);
    refused("a mail not there", "MAIL_ATTACHMENT", {{"mailId", 99}}, refusal::NO_SUCH_MAIL);
    refused("no mail id", "MAIL_ATTACHMENT", {}, refusal::BAD_ARGUMENTS);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(call("MAIL_ATTACHMENT", {{"mailId", 1}}).code, 200) << "a kind the bag holds stacks";
    EXPECT_EQ(call("MAIL_ATTACHMENT", {{"mailId", 5}}).code, 200) << "silver takes no cell";
}
