/*
 * Drives a running gateway over its commands and checks both the reply codes and the state stored
 * behind them. The tests log in into token_, which stands for the acting account in later calls,
 * then send commands and read the result back through the practice state, which goes by account
 * name and not by token. Some tests also write that state to set up what the commands alone would
 * not give. Steps within a test build on one another, so their order matters. The last test needs
 * no gateway and checks that the ids in the JSON tables agree with each other.
 */
#include <fstream>
#include <set>

#include "GatewayFixture.h"

// The hero's commands against a real gateway: making a hero, using and selling what it has, wearing and taking
// off equipment, and what is stored of it.
class HeroCommandsTest : public GatewayFixture {
protected:
    /// Logs in as `account` and makes its hero.
    nlohmann::json makeHero(const std::string& account, const std::string& name, int job = 1001, int sex = 1) {
        // The token stays set after this returns, so the calls that follow act for this account
        // until token_ is set again.
        token_ = login(account);
        auto made =
            call("CREATE", {{"account", account}, {"name", name}, {"job", job}, {"sex", sex}, {"platformId", 100}});
        // A failed creation is recorded but does not stop the test, so the caller still gets the
        // reply's data and may fail again further on.
        EXPECT_EQ(made.code, 200) << name;
        return made.data;
    }

    // Reads the state by account name, so it works whoever token_ belongs to. The name goes into
    // the query as it is and must need no URL escaping.
    nlohmann::json state(const std::string& account = "player") const {
        // No HTTP answer at all gives a null JSON value instead of a crash, and the comparisons of
        // the caller then fail. A body that is not JSON throws.
        auto result = client().Get(("/practice/state?account=" + account).c_str());
        return result ? nlohmann::json::parse(result->body) : nlohmann::json();
    }

    /// The id of the first stack or piece of this cfg id in the state, 0 for none.
    static long long idOf(const nlohmann::json& game, long long cfgId) {
        // Stacks are searched before pieces, so one call serves both kinds as long as item and
        // equipment cfg ids do not overlap, as with 10001 and 3001 here. Both lists must be
        // present, because reading a missing key of a const JSON object is not defined.
        for (const auto& stack : game["itemData"]["items"])
            if (stack["cfgItemId"] == cfgId) return stack["itemId"];
        for (const auto& piece : game["equipmentData"]["equipments"])
            if (piece["cfgEquipmentId"] == cfgId) return piece["equipmentId"];
        return 0;
    }
    // Takes the first matching stack and does not add up several. A stack that is used up and one
    // that never was both read as 0.
    static long long amountOf(const nlohmann::json& game, long long cfgItemId) {
        for (const auto& stack : game["itemData"]["items"])
            if (stack["cfgItemId"] == cfgItemId) return stack["amount"];
        return 0;
    }
    // The pointer goes into the JSON passed in, so that JSON must outlive it. With a temporary
    // such as state() the result may only be tested for null within the same expression.
    static const nlohmann::json* pieceOf(const nlohmann::json& game, long long id) {
        for (const auto& piece : game["equipmentData"]["equipments"])
            if (piece["equipmentId"] == id) return &piece;
        return nullptr;
    }

    /// Adds pieces of these cfg ids to the player's bag, unworn; their new ids in order.
    std::vector<long long> addPieces(std::initializer_list<long long> cfgIds) {
        // The whole state is read, extended and written back, so anything the player does between
        // the read and the write would be lost.
        auto game = state();
        std::vector<long long> ids;
        // Ids count up from 100, so five pieces get 100 to 104. The numbers start over in each
        // call, and a second call in the same test would hand out the same ids again.
        long long next = 100;
        for (long long cfgId : cfgIds) {
            game["equipmentData"]["equipments"].push_back({{"equipmentId", next},
                                                           {"cfgEquipmentId", cfgId},
                                                           {"level", 0},
                                                           {"isBand", false},
                                                           {"isEquip", false},
                                                           {"effectType1", 0},
                                                           {"effectValue1", 0}});
            ids.push_back(next++);
        }
        practice("state", {{"account", "player"}, {"state", game}});
        return ids;
    }

    /// Whether the client has a text to show for a refusal code.
};

TEST_F(HeroCommandsTest, ANewHeroIsMadeOnlyWithAGoodFreeNameAndStartsWithItsKit) {
    token_ = login("player");
    // Each row breaks one rule and leaves the other fields good, so its code can only come from
    // that rule. An empty name has a code of its own, while a missing name and a job of the wrong
    // JSON type share 1003 with unknown values.
    struct Case {
        const char* name;
        nlohmann::json data;
        int code;
    } refused[] = {
        {"an empty name", {{"name", ""}, {"job", 1001}, {"sex", 1}}, 1021},
        {"eight characters", {{"name", "一二三四五六七八"}, {"job", 1001}, {"sex", 1}}, 1020},
        {"markup", {{"name", "<李>"}, {"job", 1001}, {"sex", 1}}, 1029},
        {"a blank", {{"name", "李 白"}, {"job", 1001}, {"sex", 1}}, 1029},
        {"another player's name", {{"name", "剑无痕"}, {"job", 1001}, {"sex", 1}}, 1009},
        {"no such job", {{"name", "李白"}, {"job", 1004}, {"sex", 1}}, 1003},
        {"no such sex", {{"name", "李白"}, {"job", 1001}, {"sex", 3}}, 1003},
        {"no name at all", {{"job", 1001}, {"sex", 1}}, 1003},
        {"a job that is text", {{"name", "李白"}, {"job", "1001"}, {"sex", 1}}, 1003},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(call("CREATE", c.data).code, c.code) << c.name;
        EXPECT_TRUE(worded(c.code)) << c.name;
    }
    // Checked after all the refusals and before the first good creation, as a hero left by any of
    // them would show here as roleData.
    EXPECT_FALSE(state().contains("roleData")) << "no refusal made a hero";

    // Seven characters is the longest name accepted, next to the eight refused above. In UTF-8
    // these seven take 21 bytes, so the limit has to count characters.
    auto made = makeHero("player", "李白七个字的名", 1002, 2);
    EXPECT_EQ(made["roleData"]["name"], "李白七个字的名");
    EXPECT_EQ(made["roleData"]["sex"], 2);
    EXPECT_EQ(made["hero"]["job"], 1002);
    EXPECT_EQ(made["hero"]["level"], 1);
    EXPECT_GT(made["roleData"]["silver"], 0);
    EXPECT_GT(made["roleData"]["gold"], 0);
    for (long long kept : {10001, 10010, 10009, 10008}) EXPECT_GT(amountOf(made, kept), 0) << kept;
    // A piece that is missing gives id 0 from idOf, and pieceOf then finds nothing. The assertion
    // stops the test there, before the null pointer is read.
    for (long long kept : {3001, 3002, 3502}) {
        const auto* piece = pieceOf(made, idOf(made, kept));
        ASSERT_TRUE(piece) << kept;
        EXPECT_FALSE((*piece)["isEquip"]) << kept;
    }
    // The hero has eight parts, equipment1 to equipment8, and 0 marks an empty one. The kit lies
    // in the bag until the player puts it on.
    for (int part = 1; part <= 8; ++part) EXPECT_EQ(made["hero"]["equipment" + std::to_string(part)], 0);
    auto entered = call("ENTER_GAME", nlohmann::json::object()).data;
    // The packetId belongs to the single reply and not to the hero, so it is taken out of both
    // sides before they are compared.
    entered.erase("packetId");
    made.erase("packetId");
    EXPECT_EQ(entered, made) << "creating answers what entering the game answers";

    // This name is good and free, so the refusal can only come from the hero the account already
    // has.
    EXPECT_EQ(call("CREATE", {{"name", "杜甫"}, {"job", 1001}, {"sex", 1}}).code, 1008) << "one hero an account";
    // A second account without a hero tries the name just taken, which shows that names are unique
    // across accounts.
    token_ = login("another");
    EXPECT_EQ(call("CREATE", {{"name", "李白七个字的名"}, {"job", 1001}, {"sex", 1}}).code, 1009);
}

TEST_F(HeroCommandsTest, ARandomNameIsFreeAndMakesAHero) {
    token_ = login("player");
    EXPECT_EQ(call("CREATE_NAME", {{"sex", 0}}).code, 1003);
    // A set keeps each name once, so two different names among the six draws are enough for the
    // check below. A repeated name now and then does not fail the test.
    std::set<std::string> offered;
    for (int sex : {1, 2, 1, 2, 1, 2}) {
        auto named = call("CREATE_NAME", {{"sex", sex}});
        ASSERT_EQ(named.code, 200);
        offered.insert(named.data["name"].get<std::string>());
    }
    EXPECT_GT(offered.size(), 1u) << "the names vary";
    // The name is drawn for sex 2 and used for a hero of sex 2. Creation accepting it shows that
    // an offered name passes the same length, markup and uniqueness rules as a typed one.
    auto named = call("CREATE_NAME", {{"sex", 2}}).data["name"].get<std::string>();
    EXPECT_EQ(call("CREATE", {{"name", named}, {"job", 1003}, {"sex", 2}}).code, 200) << named;
}

TEST_F(HeroCommandsTest, WearingFollowsThePartsAndPutsTheFormerPieceBack) {
    makeHero("player", "云中鹤");
    auto game = state();
    long long sword = idOf(game, 3001);
    // Two rings of the same cfg id are added on purpose, so that the steps must tell them apart by
    // equipmentId. The sword's id, read before, stays valid because the pieces already there are
    // kept.
    auto ids = addPieces({3501, 3501, 3502, 3601, 3105});
    long long ringA = ids[0], ringB = ids[1], ringC = ids[2], bracelet = ids[3], highSword = ids[4];
    // The steps run in this order on one hero. Part 1 takes the weapon, 5 and 6 take rings, and 8
    // takes a bracelet. Ring A goes into 5 and ring B into 6, ring C then pushes A out of 5, and
    // taking C off leaves 5 empty. Moving or removing a step changes what the later ones and the
    // final state should be.
    struct Step {
        const char* name;
        const char* command;
        long long id;
        int part;
        int code;
    } steps[] = {
        {"a weapon elsewhere than its part", "EQUIP", sword, 2, 1027},
        {"a weapon in its part", "EQUIP", sword, 1, 200},
        {"a ring in the first ring part", "EQUIP", ringA, 5, 200},
        {"a ring in the second", "EQUIP", ringB, 6, 200},
        {"a ring that is worn already", "EQUIP", ringB, 5, 1030},
        {"a third ring over the first", "EQUIP", ringC, 5, 200},
        {"a ring in a bracelet part", "EQUIP", ringA, 7, 1027},
        {"a bracelet in the second bracelet part", "EQUIP", bracelet, 8, 200},
        {"a piece above the hero's level", "EQUIP", highSword, 1, 1006},
        {"a piece the player does not have", "EQUIP", 999, 1, 1014},
        {"no part at all", "EQUIP", ringA, 0, 1027},
        {"taking off from a part it is not in", "EQUIP_REMOVE", ringC, 6, 1027},
        {"taking off a ring", "EQUIP_REMOVE", ringC, 5, 200},
        {"taking it off again", "EQUIP_REMOVE", ringC, 5, 1027},
    };
    for (const auto& s : steps) {
        auto reply = call(s.command, {{"equipmentId", s.id}, {"part", s.part}});
        EXPECT_EQ(reply.code, s.code) << s.name;
        // Only an accepted step has to echo the piece and the part, so a refusal is judged by its
        // code alone.
        if (s.code == 200) {
            EXPECT_EQ(reply.data["equipmentId"], s.id) << s.name;
            EXPECT_EQ(reply.data["part"], s.part) << s.name;
        }
    }
    game = state();
    // Captures game by reference and so reads the state fetched after the steps. It does not check
    // for null, so it may only be given ids that are in that state.
    auto worn = [&](long long id) { return (*pieceOf(game, id))["isEquip"].get<bool>(); };
    EXPECT_EQ(game["hero"]["equipment1"], sword);
    EXPECT_EQ(game["hero"]["equipment5"], 0);
    EXPECT_EQ(game["hero"]["equipment6"], ringB);
    EXPECT_EQ(game["hero"]["equipment8"], bracelet);
    EXPECT_TRUE(worn(sword) && worn(ringB) && worn(bracelet));
    EXPECT_FALSE(worn(ringA)) << "the ring the third one replaced went back to the bag";
    EXPECT_FALSE(worn(ringC));
    EXPECT_TRUE((*pieceOf(game, ringA))["isBand"]) << "wearing binds, and the bond stays";
    // The high sword was only refused, so it must not have been bound by the attempt.
    EXPECT_FALSE((*pieceOf(game, highSword))["isBand"]);
    EXPECT_EQ(call("ITEM_SALE", {{"type", 2}, {"amount", 1}, {"id", sword}}).code, 1022) << "a worn piece is kept";
}

TEST_F(HeroCommandsTest, UsingAndSellingChangeWhatTheHeroHas) {
    makeHero("player", "云中鹤");
    auto start = state();
    // The silver at the start is the base for every later sum in this test. Each value checked
    // further down is a new total and not the gain of one step.
    long long silver = start["roleData"]["silver"];

    auto medicine = call("ITEM_USE", {{"cfgItemId", 10001}, {"amount", 1}});
    EXPECT_EQ(medicine.code, 200);
    EXPECT_EQ(medicine.data["cfgItemId"], 10001);
    EXPECT_EQ(medicine.data["amount"], 1);
    EXPECT_EQ(amountOf(state(), 10001), amountOf(start, 10001) - 1);

    // The chest spends a second item, its key, which the reply names in keyId. Key and chest both
    // come from the starting kit.
    auto chest = call("ITEM_USE", {{"cfgItemId", 10010}, {"amount", 1}});
    ASSERT_EQ(chest.code, 200);
    EXPECT_EQ(chest.data["keyId"], 10009);
    // Asserted and not merely expected, because the following lines index the first entry of the
    // list.
    ASSERT_EQ(chest.data["reward"]["equipRewardList"].size(), 1u);
    EXPECT_EQ(chest.data["reward"]["equipRewardList"][0]["cfgId"], 3004);
    EXPECT_TRUE(chest.data["reward"]["cardRewardList"].empty());
    EXPECT_EQ(amountOf(state(), 10009), 0) << "the key is used up";
    // Only null or not null is looked at here, since the state the pointer leads into is a
    // temporary.
    EXPECT_TRUE(pieceOf(state(), chest.data["reward"]["equipRewardList"][0]["id"])) << "the piece is the player's";

    auto gift = call("ITEM_USE", {{"cfgItemId", 10008}, {"amount", 1}});
    ASSERT_EQ(gift.code, 200);
    // Read after the gift is opened, because the reward entries carry totals. A hero holding 3 of
    // an item who gets 2 more must see 5 in the entry and in the bag.
    auto after = state();
    for (const auto& entry : gift.data["reward"]["itemRewardList"])
        EXPECT_EQ(entry["amount"], amountOf(after, entry["cfgId"])) << "an entry carries the stack's new total";
    EXPECT_EQ(gift.data["reward"]["cardRewardList"].size(), 1u);
    EXPECT_EQ(after["cardData"]["cards"].size(), 1u);

    // This bag comes out of the gift opened above, so the step cannot be moved before it. Nothing
    // earlier touched the silver, hence the plain start plus 10000.
    auto bag = call("ITEM_USE", {{"cfgItemId", 10004}, {"amount", 1}});
    EXPECT_EQ(bag.data["value"], silver + 10000) << "the silver bag from the gift";

    auto pill = call("ITEM_USE", {{"cfgItemId", 10012}, {"amount", 2}});
    EXPECT_EQ(pill.data["level"], 4) << "1000 experience climbs three levels of 100, 250 and 500";
    // Two pills give 1000. Levels 1 to 3 take 100 + 250 + 500 = 850 of it, and the remaining 150
    // stays as experience at level 4.
    EXPECT_EQ(pill.data["experience"], 150);
    EXPECT_EQ(state()["hero"]["level"], 4);

    // Counted afresh, since one was used above and the sums below rest on what is left now.
    long long medicines = amountOf(state(), 10001);
    auto sold = call("ITEM_SALE", {{"type", 1}, {"amount", medicines}, {"id", idOf(state(), 10001)}});
    // Each medicine sells for 10, so 9 of them would bring the total to the start plus 10090.
    EXPECT_EQ(sold.data["value"], silver + 10000 + 10 * medicines);
    EXPECT_EQ(sold.data["amount"], medicines);
    EXPECT_EQ(amountOf(state(), 10001), 0);

    // Type 2 sells a piece by its equipmentId, where type 1 above sold a stack by its itemId. The
    // ring adds 200 on top of the medicines' price.
    long long ring = idOf(state(), 3502);
    auto soldRing = call("ITEM_SALE", {{"type", 2}, {"amount", 1}, {"id", ring}});
    EXPECT_EQ(soldRing.data["value"], silver + 10000 + 10 * medicines + 200);
    EXPECT_EQ(soldRing.data["id"], ring);
    EXPECT_FALSE(pieceOf(state(), ring));
}

TEST_F(HeroCommandsTest, WhatCannotBeDoneIsRefusedAndChangesNothing) {
    makeHero("player", "云中鹤");
    auto game = state();
    // A second chest without a key, a skill book of a level to come, and one of another job.
    game["itemData"]["items"].push_back({{"itemId", 90}, {"cfgItemId", 10005}, {"amount", 1}, {"isBand", false}});
    game["itemData"]["items"].push_back({{"itemId", 91}, {"cfgItemId", 10014}, {"amount", 1}, {"isBand", false}});
    practice("state", {{"account", "player"}, {"state", game}});
    // Opening the kit's chest uses up its key. The state has to be read again afterwards, for
    // writing back the older copy would bring the key and the first chest back.
    call("ITEM_USE", {{"cfgItemId", 10010}, {"amount", 1}});
    game = state();
    game["itemData"]["items"].push_back({{"itemId", 92}, {"cfgItemId", 10010}, {"amount", 1}, {"isBand", false}});
    game["itemData"]["items"].push_back({{"itemId", 93}, {"cfgItemId", 10002}, {"amount", 2}, {"isBand", false}});
    // From here game is the exact stored state, and the comparison after the loop relies on that.
    practice("state", {{"account", "player"}, {"state", game}});

    // Some rows also fix which check comes first. The material 10002 cannot be used at all, yet
    // asking for 3 of the 2 held gives 1011 and an amount of 0 gives 1003. Only an amount that is
    // there reaches 1023.
    struct Case {
        const char* name;
        const char* command;
        nlohmann::json data;
        int code;
    } cases[] = {
        {"a chest without its key", "ITEM_USE", {{"cfgItemId", 10010}, {"amount", 1}}, 1019},
        {"a material", "ITEM_USE", {{"cfgItemId", 10002}, {"amount", 1}}, 1023},
        {"a book above the hero's level", "ITEM_USE", {{"cfgItemId", 10005}, {"amount", 1}}, 1006},
        {"an item the player lacks", "ITEM_USE", {{"cfgItemId", 10003}, {"amount", 1}}, 1011},
        {"more than the stack holds", "ITEM_USE", {{"cfgItemId", 10002}, {"amount", 3}}, 1011},
        {"no amount", "ITEM_USE", {{"cfgItemId", 10002}, {"amount", 0}}, 1003},
        {"an id that is text", "ITEM_USE", {{"cfgItemId", "10002"}, {"amount", 1}}, 1003},
        {"selling what may not be sold", "ITEM_SALE", {{"type", 1}, {"amount", 1}, {"id", 92}}, 1024},
        {"selling another's stack", "ITEM_SALE", {{"type", 1}, {"amount", 1}, {"id", 4242}}, 1011},
        {"selling a third kind", "ITEM_SALE", {{"type", 3}, {"amount", 1}, {"id", 93}}, 1003},
        {"selling a piece twice over", "ITEM_SALE", {{"type", 2}, {"amount", 2}, {"id", idOf(game, 3001)}}, 1014},
        {"dropping a stack", "DROP", {{"type", 1}, {"id", 93}}, 1003},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.command, c.data).code, c.code) << c.name;
        EXPECT_TRUE(worded(c.code)) << c.name;
    }
    // Compares the whole state, so a refusal that took an item, silver or a flag on its way would
    // show. It has to stand before the successful calls below.
    EXPECT_EQ(state(), game) << "no refusal changed the state";

    EXPECT_EQ(call("ITEM_USE", {{"cfgItemId", 10014}, {"amount", 1}}).data["cfgSkillId"], 2004) << "for every job";
    // The first use spent the only copy of the book, so the same call now fails as for an item the
    // hero lacks.
    EXPECT_EQ(call("ITEM_USE", {{"cfgItemId", 10014}, {"amount", 1}}).code, 1011);
    EXPECT_EQ(call("DROP", {{"type", 2}, {"id", idOf(game, 3001)}}).data["id"], idOf(game, 3001));

    token_ = login("nobody");
    // One request carries the fields of all these commands, so that none is refused with 1003 for
    // a missing field before the lack of a hero is noticed.
    for (const char* command : {"ITEM_USE", "ITEM_SALE", "EQUIP", "EQUIP_REMOVE", "ROLE_ENTERPRISE", "DELETE"})
        EXPECT_EQ(call(command, {{"cfgItemId", 10001},
                                 {"amount", 1},
                                 {"type", 1},
                                 {"id", 1},
                                 {"equipmentId", 1},
                                 {"part", 1},
                                 {"heroId", 1}})
                      .code,
                  1025)
            << command << " without a hero";
}

TEST_F(HeroCommandsTest, CombatPowerFollowsWhatIsWornAndOtherHeroesCanBeSeen) {
    makeHero("player", "云中鹤");
    // The power of the hero with nothing worn. The comparisons below use it as their base, so no
    // level or skill may change in between.
    long long bare = call("ROLE_ENTERPRISE", nlohmann::json::object()).data["enterprise"];
    EXPECT_GT(bare, 0);
    long long sword = idOf(state(), 3001);
    call("EQUIP", {{"equipmentId", sword}, {"part", 1}});
    long long armed = call("ROLE_ENTERPRISE", nlohmann::json::object()).data["enterprise"];
    EXPECT_GT(armed, bare);
    call("EQUIP_REMOVE", {{"equipmentId", sword}, {"part", 1}});
    // Equal and not merely lower than armed, so taking a piece off must remove its whole share and
    // leave nothing behind.
    EXPECT_EQ(call("ROLE_ENTERPRISE", nlohmann::json::object()).data["enterprise"], bare) << "stable";

    auto other = call("OTHER_ROLE_DATA", {{"roleId", 900003}});
    ASSERT_EQ(other.code, 200);
    EXPECT_EQ(other.data["heroDateSo"]["name"], "燕赤霞");
    // Both sides are sets, so the order of parts and pieces does not matter. An empty part would
    // put a 0 into worn, and a piece that is sent but not worn would stay in listed alone. Either
    // breaks the equality.
    std::set<long long> worn, listed;
    for (int part = 1; part <= 8; ++part)
        worn.insert(other.data["heroDateSo"]["equipment" + std::to_string(part)].get<long long>());
    for (const auto& piece : other.data["equipmentData"]["equipments"])
        listed.insert(piece["equipmentId"].get<long long>());
    EXPECT_EQ(worn, listed) << "every part is filled with a piece that comes along";
    EXPECT_GT(other.data["roleSo"]["heroHp"], 0);
    EXPECT_LE(other.data["roleSo"]["heroMinAttack3"], other.data["roleSo"]["heroMaxAttack3"]);
    EXPECT_GT(other.data["enterprise"], bare);

    // Taken from the player's own state before the other account looks that hero up.
    long long ownRole = state()["roleData"]["roleId"];
    token_ = login("another");
    auto seen = call("OTHER_ROLE_DATA", {{"roleId", ownRole}});
    EXPECT_EQ(seen.data["heroDateSo"]["name"], "云中鹤") << "an account's hero is seen by its role id";
    // The sword was taken off before, so the other player sees the bare figure, the same one the
    // owner was given.
    EXPECT_EQ(seen.data["enterprise"], bare);
    EXPECT_EQ(call("OTHER_ROLE_DATA", {{"roleId", 5}}).code, 1025);
}

TEST_F(HeroCommandsTest, WhatWasDoneOutlivesARestartAndADeletedHeroIsGone) {
    auto made = makeHero("player", "云中鹤");
    long long sword = idOf(made, 3001);
    call("EQUIP", {{"equipmentId", sword}, {"part", 1}});
    call("ITEM_USE", {{"cfgItemId", 10001}, {"amount", 1}});
    // Taken after equipping and using an item, so the comparison covers both changes and not only
    // the fresh hero.
    auto before = state();
    // Whatever was held only in memory is gone after this, so what entering the game answers next
    // has to come from storage.
    restart();
    auto entered = call("ENTER_GAME", nlohmann::json::object()).data;
    entered.erase("packetId");
    EXPECT_EQ(entered, before);
    EXPECT_EQ(entered["hero"]["equipment1"], sword);

    long long heroId = entered["hero"]["heroId"];
    // An id that is not this account's hero is refused for entering and for deleting. Both are
    // tried while the real hero still exists, since after its deletion the refusals would prove
    // nothing about the id.
    EXPECT_EQ(call("ENTER_GAME", {{"heroId", heroId + 1}}).code, 1025);
    EXPECT_EQ(call("DELETE", {{"heroId", heroId + 1}}).code, 1025);
    auto deleted = call("DELETE", {{"heroId", heroId}});
    EXPECT_EQ(deleted.code, 200);
    EXPECT_EQ(deleted.data["heroList"], nlohmann::json::array());
    // Restarted once more, so that a deletion which never reached storage would bring the hero
    // back here.
    restart();
    // Without a hero, entering the game still answers, but with no roleData in it.
    EXPECT_FALSE(call("ENTER_GAME", nlohmann::json::object()).data.contains("roleData"));
    EXPECT_EQ(call("CREATE", {{"name", "云中鹤"}, {"job", 1001}, {"sex", 1}}).code, 200) << "the name is free again";
}

// The pictures are drawn by these ids, and the tips look up every id a row names.
TEST(HeroTables, EquipmentCoversEveryTypeAndQualityAndEveryNamedIdExists) {
    // Reads one table by its bare name from the directory given at build time. A missing or broken
    // file makes the parse throw, which fails the test instead of passing over an empty table.
    auto read = [](const std::string& name) {
        std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/" + name + ".json");
        return nlohmann::json::parse(in);
    };
    // Both sets must be complete before they are looked up: items before the fragment ids of the
    // equipment, pieces before the suits.
    std::set<long long> items, pieces;
    for (const auto& row : read("cfg_item")) items.insert(row["cfgItemId"].get<long long>());
    std::set<std::pair<int, int>> kinds;
    for (const auto& row : read("cfg_equipment")) {
        int type = row["type"], quality = row["quality"];
        kinds.insert({type, quality});
        pieces.insert(row["cfgEquipmentId"].get<long long>());
        // The picture's id follows from type and quality, so a piece of type 2 and quality 3 needs
        // icon 3203.
        EXPECT_EQ(row["icon"], 3000 + 100 * type + quality) << row["name"];
        // A fragmentId of 0 means the piece has no fragment, so there is nothing to look up.
        if (row["fragmentId"] != 0) {
            EXPECT_TRUE(items.count(row["fragmentId"])) << row["name"];
        }
    }
    // Each pair counts once however many rows share it, so 30 is reached only when no combination
    // is missing.
    EXPECT_EQ(kinds.size(), 30u) << "six types in five qualities";
    for (const auto& suit : read("cfg_equipment_suit"))
        for (long long id : suit["EquipmentId"]) EXPECT_TRUE(pieces.count(id)) << id;
    // A second pass over the items, because a key may stand further down the table than the row
    // that names it. For rows of type 11 the value is the cfg id of that key.
    for (const auto& row : read("cfg_item"))
        if (row["type"] == 11) {
            EXPECT_TRUE(items.count(row["value"].get<long long>())) << "the key of " << row["name"];
        }
}
