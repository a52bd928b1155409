#include <random>

#include "BattleFixture.h"
#include "game/data/Fighting/FightingReply.h"
#include "platform/codec/Json.h"

using namespace battle;

namespace {

class BattleReplyTest : public BattleFixture {};

Value without(Value v, const char* key) {
    v.erase(key);
    return v;
}

}  // namespace

TEST_F(BattleReplyTest, OnlyAPlayableReplyOpensABattle) {
    Value stepped{{"battleType", 2}, {"type", 4}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}};
    Value computedReply = computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 30)}))}));
    struct Case {
        const char* what;
        Value reply;
        bool plays;
    } cases[] = {
        {"a computed battle", computedReply, true},
        {"a stepped battle", stepped, true},
        {"no reply", Value(), false},
        {"a list", Value::list({1}), false},
        {"an unknown mode", Value{{"battleType", 3}, {"type", 1}}, false},
        {"a computed battle without its result",
         [&] {
             Value v = computedReply;
             v["reply"].erase("brd");
             return v;
         }(),
         false},
        {"a computed battle without units", computed(Value::list(), 1, 6, Value::list()), false},
        {"a computed battle whose units are not a list", computed(Value::list(), 1, 6, Value("x")), false},
        {"a stepped battle without its id", Value{{"battleType", 2}, {"bpd", Value{{"bhl", actors()}}}}, false},
        {"a stepped battle with a text id", Value{{"battleType", 2}, {"bpd", Value{{"bId", "9"}, {"bhl", actors()}}}},
         false},
        {"a stepped battle without bpd", without(stepped, "bpd"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FightingReply::parse(c.reply).has_value(), c.plays) << c.what;
        start(c.reply);
        EXPECT_EQ(static_cast<bool>(panel()), c.plays) << c.what;
        turn([] { FightingManager::inst().closeFighting(); });
        step(100);
    }
}

TEST_F(BattleReplyTest, UnitsThatCannotStandAreSkippedAndTheRestRead) {
    Value units = Value::list({actor(1, 1, 1, 1, HERO_ROLE, 1001, 100), actor(1, 2, 1, 2, 5001, 0, 50),
                               actor(9, 2, 1, 2, 5001, 0, 50), actor(3, 3, 1, 2, 5001, 0, 50), Value("junk"),
                               actor(4, 2, 1, 2, 5001, 0, 50)});
    std::optional<FightingReply> r =
        FightingReply::parse(computed(Value::list({emptyRound(1), Value(7)}), 2, 6, units));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->actors.size(), 2u);
    EXPECT_EQ(r->actors[0].uId, 1);
    EXPECT_EQ(r->actors[1].uId, 4);
    EXPECT_EQ(r->rounds.size(), 1u) << "a round that is not a record is skipped";
    EXPECT_EQ(r->winner, 2);
    EXPECT_FALSE(r->rounds[0].rad);
}

TEST_F(BattleReplyTest, TheHerosUnitIsTheFigureWithTheRolesIdNotAMonsterOfTheSameNumber) {
    Value units = Value::list({actor(2, 2, 1, 2, HERO_ROLE, 0, 50), actor(3, 1, 1, 1, HERO_ROLE, 1001, 100)});
    start(computed(Value::list(), 1, 6, units));
    step(1000);
    EXPECT_EQ(FightingManager::inst().currenSelfUid, 3);
    EXPECT_EQ(panel()->mySide(), 1);
}

// Seeded damage to a battle reply: fields removed, given the wrong type, huge numbers and unknown ids. Whatever
// comes, the battle opens or not, plays for a while and quits without an error or a fault.
TEST_F(BattleReplyTest, MutatedRepliesPlayOrAreRefusedCleanly) {
    const Value base = computed(Value::list({
        round(1, 1, 0, 1, Value::list({target(4, 30), target(5, 40)}), piece(4, 20, Value::list({8001}))),
        round(2, 2, 2002, 4, Value::list({target(1, 60, 3)})),
        emptyRound(3),
        round(4, 2, 2001, 1, Value::list({target(5, 0)}), piece(4, 0)),
    }));
    const std::string text = Json::write(base);
    const Value weird[] = {Value(),       Value(nullptr), Value("x"),      Value(-1), Value(2147483647), Value(1e300),
                           Value(-1e300), Value::list(),  Value::object(), Value(99), Value(0)};
    for (unsigned seed = 1; seed <= 500; ++seed) {
        std::mt19937 rng(seed);
        Value reply = Json::parse(text).value;
        // Walk to a random place in the reply and damage it, a few times.
        for (int cut = 0; cut < 1 + int(rng() % 4); ++cut) {
            Value* at = &reply;
            for (int depth = 0; depth < 8; ++depth) {
                if (at->isObject() && !at->empty()) {
                    std::vector<std::string> keys = at->keys();
                    const std::string key = keys[rng() % keys.size()];
                    if (rng() % 3 == 0) {
                        if (rng() % 2)
                            at->erase(key);
                        else
                            (*at)[key] = weird[rng() % std::size(weird)];
                        break;
                    }
                    at = &(*at)[key];
                } else if (at->isList() && !at->empty()) {
                    at = &at->at(rng() % at->size());
                } else {
                    *at = weird[rng() % std::size(weird)];
                    break;
                }
            }
        }
        start(reply);
        step(3000);
        turn([] { FightingManager::inst().closeFighting(); });
        step(50);
        ASSERT_FALSE(panel()) << "seed " << seed;
    }
}
