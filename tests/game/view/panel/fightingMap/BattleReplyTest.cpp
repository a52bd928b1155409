/*
 * Checks the border between replies that open a battle and replies that are refused. The table
 * tests send each sample two ways: straight to the parser through `outcome`, and through `start`,
 * where a refusal has to end with no screen and one toast. Another test settles which unit is the
 * player's own. The last one damages a good reply at random and accepts either result, as long as
 * no screen is left after closing.
 */
#include <random>

#include "BattleFixture.h"
#include "game/data/Fighting/FightingReply.h"
#include "platform/codec/Json.h"

using namespace battle;

namespace {

class BattleReplyTest : public BattleFixture {};

// Drops a key of the top level only; one further down has to be erased in place, as is done for
// `brd` below.
Value without(Value v, const char* key) {
    v.erase(key);
    return v;
}

// Whether the reply reads as a battle.
bool outcome(const Value& reply) {
    // Just `RefusedReply` counts as a refusal; another kind of exception goes on to the test and
    // fails it.
    try {
        FightingReply::parse(reply);
        return true;
    } catch (const RefusedReply&) {
        return false;
    }
}

}  // namespace

// A reply that cannot be played is refused: no battle opens and the failed reply's toast shows.
TEST_F(BattleReplyTest, OnlyAPlayableReplyOpensABattle) {
    // The `type` may be missing, as the case with its id as text shows, but the cases below refuse
    // a reply without `bpd` or without a readable `bId`.
    Value stepped{{"battleType", 2}, {"type", 4}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}};
    Value computedReply = computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 30)}))}));
    struct Case {
        const char* what;
        Value reply;
        bool plays;
    } cases[] = {
        {"a computed battle", computedReply, true},
        {"a stepped battle", stepped, true},
        {"a stepped battle with its id as text",
         Value{{"battleType", 2}, {"bpd", Value{{"bId", "9"}, {"bhl", actors()}}}}, true},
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
        {"a stepped battle with a garbled id",
         Value{{"battleType", 2}, {"bpd", Value{{"bId", "nine"}, {"bhl", actors()}}}}, false},
        {"a stepped battle without bpd", without(stepped, "bpd"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome(c.reply), c.plays) << c.what;
        start(c.reply);
        EXPECT_EQ(static_cast<bool>(panel()), c.plays) << c.what;
        // Compares the whole list, so a second toast for the same refusal would fail as well.
        EXPECT_EQ(toasts(), c.plays ? std::vector<std::string>{} : std::vector<std::string>{"连接服务器异常"})
            << c.what;
        turn([] { FightingManager::inst().closeFighting(); });
        step(3000);
    }
}

// Every value of a battle is read into its range and every list within its bound, or the whole reply is refused:
// a job of 2^31 would overflow the names and sounds made of it, and a hundred thousand rounds could not be left.
TEST_F(BattleReplyTest, AGarbledOutOfRangeOrOversizedBattleIsRefusedWhole) {
    // The first unit is the good hero from `actors`, so a refusal can come only from the unit
    // handed in.
    auto withUnit = [](Value unit) { return computed(Value::list(), 1, 6, Value::list({actors()[0], unit})); };
    // Starts from the same values as unit 4 in `actors` and changes one key, so each case has a
    // single cause.
    auto monster = [](const char* key, Value v) {
        Value unit = actor(4, 2, 1, 2, 5001, 0, 50);
        unit[key] = std::move(v);
        return unit;
    };
    auto rounds = [](std::size_t n) {
        Value list = Value::list();
        for (std::size_t i = 0; i < n; ++i) list.push(emptyRound(static_cast<int>(i) + 1));
        return list;
    };
    auto targets = [](std::size_t n) {
        Value list = Value::list();
        for (std::size_t i = 0; i < n; ++i) list.push(target(4, 30));
        return list;
    };
    Value sevenUnits = Value::list();
    // The sides alternate within the two allowed: `1 + uId % 2` puts unit 1 on side 2 and unit 2
    // on side 1. The seventh unit below takes id 6 again, because an id of 7 would itself be out
    // of range.
    for (int uId = 1; uId <= 6; ++uId) sevenUnits.push(actor(uId, 1 + uId % 2, uId, 2, 5001, 0, 50));
    sevenUnits.push(actor(6, 2, 7, 2, 5001, 0, 50));
    struct Case {
        const char* what;
        Value reply;
    } cases[] = {
        {"a garbled job", withUnit(monster("j", "x"))},
        {"a unit that is not a record", computed(Value::list(), 1, 6, Value::list({actors()[0], Value("junk")}))},
        {"a round that is not a record", computed(Value::list({emptyRound(1), Value(7)}))},
        {"a target without its unit", computed(Value::list({round(1, 1, 0, 1, Value::list({Value{{"thp", 3}}}))}))},
        {"a job of 2^31", withUnit(monster("j", 2147483648.0))},
        {"a unit id past the six", withUnit(actor(9, 2, 1, 2, 5001, 0, 50))},
        {"one unit twice", withUnit(actor(1, 2, 1, 2, 5001, 0, 50))},
        {"a third side", withUnit(monster("side", 3))},
        {"a sex past the two", withUnit(monster("sex", 5))},
        {"power past the pips", withUnit(monster("power", 7))},
        {"a target's hit points past 32 bits", computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 0)}))}))},
        {"a hundred thousand rounds", computed(rounds(100000))},
        {"seven units", computed(Value::list(), 1, 6, sevenUnits)},
        {"a name of ten thousand characters", withUnit(monster("n", std::string(10000, 'x')))},
        {"a hundred thousand targets", computed(Value::list({round(1, 1, 0, 1, targets(100000))}))},
    };
    // Index 10 is the case about a target's hit points, counted from 0; a case put in before it
    // shifts the index. The value is set here because `target` takes an int, and 3e9 lies above
    // the largest 32-bit one, 2147483647.
    cases[10].reply["reply"]["brl"].at(0)["rad"]["ets"].at(0)["thp"] = 3e9;
    for (const Case& c : cases) {
        EXPECT_FALSE(outcome(c.reply)) << c.what;
        start(c.reply);
        EXPECT_FALSE(panel()) << c.what;
        EXPECT_EQ(toasts(), std::vector<std::string>{"连接服务器异常"}) << c.what;
        step(3000);
    }
}

TEST_F(BattleReplyTest, TheHerosUnitIsTheFigureWithTheRolesIdNotAMonsterOfTheSameNumber) {
    // The monster comes first, with the role's number and on the other side, so a search by number
    // alone would settle on unit 2.
    Value units = Value::list({actor(2, 2, 1, 2, HERO_ROLE, 0, 50), actor(3, 1, 1, 1, HERO_ROLE, 1001, 100)});
    start(computed(Value::list(), 1, 6, units));
    step(1000);
    EXPECT_EQ(FightingManager::inst().currenSelfUid, 3);
    EXPECT_EQ(panel()->mySide(), 1);
}

// Seeded damage to a battle reply: fields removed, given the wrong type, huge numbers and unknown ids. Whatever
// comes, the battle opens or not, plays for a while and quits without an error or a fault.
TEST_F(BattleReplyTest, MutatedRepliesPlayOrAreRefusedCleanly) {
    // Holds a round with two targets, after-effects with and without a buff, a monster's skill, a
    // round without action and a killing hit, so the damage can land in many kinds of record.
    const Value base = computed(Value::list({
        round(1, 1, 0, 1, Value::list({target(4, 30), target(5, 40)}), piece(4, 20, Value::list({8001}))),
        round(2, 2, 2002, 4, Value::list({target(1, 60, 3)})),
        emptyRound(3),
        round(4, 2, 2001, 1, Value::list({target(5, 0)}), piece(4, 0)),
    }));
    // Kept as text and parsed afresh for each seed, so damage does not carry over from one seed to
    // the next.
    const std::string text = Json::write(base);
    const Value weird[] = {Value(),       Value(nullptr), Value("x"),      Value(-1), Value(2147483647), Value(1e300),
                           Value(-1e300), Value::list(),  Value::object(), Value(99), Value(0)};
    for (unsigned seed = 1; seed <= 500; ++seed) {
        // The C++ standard fixes this generator's sequence, and plain `%` is used instead of a
        // library distribution, so the seed named in a failure brings the same draws again.
        std::mt19937 rng(seed);
        Value reply = Json::parse(text).value;
        // Walk to a random place in the reply and damage it, a few times.
        for (int cut = 0; cut < 1 + int(rng() % 4); ++cut) {
            // The loop's limit is drawn anew at each check, which uses up a number each time. The
            // first check always passes and a fifth never does, so a reply takes one to four
            // walks.
            Value* at = &reply;
            // Eight steps are enough for a target's `thp`: `reply`, `brl`, the round, `rad`,
            // `ets`, the target and `thp` take seven, and the eighth damages it. A walk that runs
            // out of steps leaves the reply as it was.
            for (int depth = 0; depth < 8; ++depth) {
                if (at->isObject() && !at->empty()) {
                    std::vector<std::string> keys = at->keys();
                    const std::string key = keys[rng() % keys.size()];
                    // One time in three the walk ends here, with the member erased or replaced at
                    // even odds; otherwise it goes on into that member.
                    if (rng() % 3 == 0) {
                        if (rng() % 2)
                            at->erase(key);
                        else
                            (*at)[key] = weird[rng() % std::size(weird)];
                        break;
                    }
                    at = &(*at)[key];
                } else if (at->isList() && !at->empty()) {
                    // A list is only walked into, so it keeps its length unless it is replaced as
                    // a whole. An empty one falls to the branch below.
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
        // Stops at the first bad seed, since a screen left open would carry over into the next
        // one.
        ASSERT_FALSE(panel()) << "seed " << seed;
    }
}
