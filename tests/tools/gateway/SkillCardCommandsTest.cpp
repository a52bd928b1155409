/*
 * Drives skill upgrades, skill slots, card slots and level rewards by command, checking reply
 * codes and the state that remains. give() replaces the whole player state, and play() then runs a
 * table of steps against it. The steps share that state, so their order matters: an early success
 * often sets up the refusal after it. Single calls are used where the figures in a reply matter.
 */
#include <fstream>

#include "GatewayFixture.h"

// The skill, card and level-reward commands against a real gateway, on a warrior given his skills, points and
// cards by hand.
class SkillCardCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        // Level 12 lies between the limits tested: past the reward at 10, short of the one at 13
        // and of the slot that opens at 40.
        give(12);
    }

    /// A warrior at `level` with 3 points, three active skills (the first two set) and a passive one, and a card
    /// of each slot of the first suit, the first of them worn.
    void give(int level) {
        // The worn card is recorded twice, as card1 of the hero and as isEquip on the card, and
        // the two have to agree. Skill idx 0 means learned but in no slot.
        nlohmann::json game = {
            {"roleData", {{"roleId", 7}, {"name", "青衣"}, {"skillPoint", 3}, {"silver", 1000}, {"gold", 0}}},
            {"hero", {{"heroId", 7}, {"job", 1001}, {"level", level}, {"card1", 31}}},
            {"skills",
             {{{"cfgSkillId", 2001}, {"idx", 1}, {"level", 1}},
              {{"cfgSkillId", 2002}, {"idx", 2}, {"level", 1}},
              {{"cfgSkillId", 2003}, {"idx", 0}, {"level", 1}},
              {{"cfgSkillId", 2015}, {"idx", 0}, {"level", 1}}}},
            {"cardData",
             {{"cards",
               {{{"cardId", 31}, {"cfgCardId", 4001}, {"isEquip", true}},
                {{"cardId", 32}, {"cfgCardId", 4002}, {"isEquip", false}},
                {{"cardId", 33}, {"cfgCardId", 4005}, {"isEquip", false}}}}}}};
        practice("state", {{"account", "player"}, {"state", game}});
    }

    nlohmann::json skill(long long id) const {
        // The state is kept in a local because the loop walks inside it; looping straight over a
        // part of the temporary would outlive it.
        auto game = state();
        for (const auto& known : game["skills"])
            if (known["cfgSkillId"] == id) return known;
        // An unknown skill gives a JSON null, whose fields compare unequal to numbers, so the
        // check fails instead of throwing.
        return {};
    }

    struct Step {
        const char* name;
        const char* command;
        nlohmann::json data;
        int code;
    };
    // Failures do not stop the run, so a step that goes wrong can make later ones fail too; look
    // at the first. A step expecting anything but 200 also needs its code to pass worded().
    void play(std::initializer_list<Step> steps) {
        for (const auto& step : steps) {
            EXPECT_EQ(call(step.command, step.data).code, step.code) << step.name;
            EXPECT_TRUE(step.code == 200 || worded(step.code)) << step.name;
        }
    }
};

TEST_F(SkillCardCommandsTest, ASkillRisesForItsPointsToTheTop) {
    // The price grows with the level: the first rise takes 1 of the 3 points, the second takes the
    // other 2.
    auto up = call("SKILL_UP", {{"cfgSkillId", 2001}});
    ASSERT_EQ(up.code, 200);
    EXPECT_EQ(up.data["level"], 2);
    EXPECT_EQ(up.data["skillPoint"], 2);
    up = call("SKILL_UP", {{"cfgSkillId", 2001}});
    EXPECT_EQ(up.data["level"], 3);
    EXPECT_EQ(up.data["skillPoint"], 0);
    // No points are left by now, yet the skill at its top is answered 1101 and not 1100, so the
    // top is checked before the points.
    play({{"at the top", "SKILL_UP", {{"cfgSkillId", 2001}}, 1101},
          {"without points", "SKILL_UP", {{"cfgSkillId", 2002}}, 1100},
          {"a skill not learned", "SKILL_UP", {{"cfgSkillId", 2005}}, 1104},
          {"no skill named", "SKILL_UP", nlohmann::json::object(), 1003}});
    EXPECT_EQ(skill(2001)["level"], 3);
    EXPECT_EQ(state()["roleData"]["skillPoint"], 0);
}

TEST_F(SkillCardCommandsTest, APresetSlotTakesASkillOfItsOwnGroupWhenFreeAndOpen) {
    // The first step fills the third active slot. With three taken and the fourth closed at level
    // 12, index 0 then finds no place and gets 1103. Active skills use the slots up to 4 here,
    // passive ones 5 and 6.
    play({{"the third active slot", "SKILL_SET", {{"skillIndex", 3}, {"cfgSkillId", 2003}}, 200},
          {"a slot another skill holds", "SKILL_SET", {{"skillIndex", 1}, {"cfgSkillId", 2003}}, 1103},
          {"a full group", "SKILL_SET", {{"skillIndex", 0}, {"cfgSkillId", 2003}}, 1103},
          {"the fourth slot below level 40", "SKILL_SET", {{"skillIndex", 4}, {"cfgSkillId", 2003}}, 1102},
          {"an active skill in a passive slot", "SKILL_SET", {{"skillIndex", 5}, {"cfgSkillId", 2003}}, 1003},
          {"a passive skill in an active slot", "SKILL_SET", {{"skillIndex", 1}, {"cfgSkillId", 2015}}, 1003},
          {"a passive skill", "SKILL_SET", {{"skillIndex", 5}, {"cfgSkillId", 2015}}, 200},
          {"a skill not learned", "SKILL_SET", {{"skillIndex", 6}, {"cfgSkillId", 2016}}, 1104},
          {"taking one out", "SKILL_DWON", {{"cfgSkillId", 2002}}, 200},
          {"taking it out again", "SKILL_DWON", {{"cfgSkillId", 2002}}, 1035},
          {"taking out one not learned", "SKILL_DWON", {{"cfgSkillId", 2005}}, 1104}});
    // Still 3 after several refused moves of the same skill.
    EXPECT_EQ(skill(2003)["idx"], 3);
    EXPECT_EQ(skill(2015)["idx"], 5);
    EXPECT_EQ(skill(2002)["idx"], 0);
    // Starts over with the original skills, so skill 2003 is in no slot again and only the level
    // differs from before.
    give(40);
    play({{"the fourth slot at level 40", "SKILL_SET", {{"skillIndex", 4}, {"cfgSkillId", 2003}}, 200}});
}

TEST_F(SkillCardCommandsTest, ACardGoesOnlyIntoItsOwnEmptySlotAndComesOff) {
    // Cards 31 and 33 both belong in slot 1, so 33 is turned away while 31 is worn and accepted
    // once it has come off.
    play({{"into its slot", "CARD_EQUIP", {{"cardId", 32}, {"cardIndex", 2}}, 200},
          {"into a slot its row does not name", "CARD_EQUIP", {{"cardId", 33}, {"cardIndex", 2}}, 1003},
          {"into its taken slot", "CARD_EQUIP", {{"cardId", 33}, {"cardIndex", 1}}, 1106},
          {"a card the player lacks", "CARD_EQUIP", {{"cardId", 99}, {"cardIndex", 1}}, 1105},
          {"off a slot it is not in", "CARD_REMOVE", {{"cardId", 32}, {"cardIndex", 1}}, 1105},
          {"off a slot that is none", "CARD_REMOVE", {{"cardId", 31}, {"cardIndex", 5}}, 1003},
          {"off its slot", "CARD_REMOVE", {{"cardId", 31}, {"cardIndex", 1}}, 200},
          {"another into the freed slot", "CARD_EQUIP", {{"cardId", 33}, {"cardIndex", 1}}, 200}});
    auto game = state();
    EXPECT_EQ(game["hero"]["card1"], 33);
    EXPECT_EQ(game["hero"]["card2"], 32);
    // Card 31 is the one left off, so the flag must be true for the other two.
    for (const auto& card : game["cardData"]["cards"]) EXPECT_EQ(card["isEquip"], card["cardId"] != 31) << card;
}

TEST_F(SkillCardCommandsTest, ALevelsRewardIsPaidOnceAndOnlyForALevelReached) {
    // At level 12 the reward for 10 is due; its 1000 silver on top of the 1000 given makes the
    // 2000 checked below.
    auto paid = call("LEVEL_UP_REWARD", {{"level", 10}});
    ASSERT_EQ(paid.code, 200);
    EXPECT_EQ(paid.data["rewardSilver"], 1000);
    EXPECT_EQ(paid.data["rewardGold"], 20);
    EXPECT_EQ(paid.data["rewardGas"], 100);
    EXPECT_EQ(paid.data["energy"], 0);
    EXPECT_EQ(state()["roleData"]["silver"], 2000);
    // 13 is just one level too high. Level 1 gets the same code although it has been reached, and
    // a level sent as text is refused as a bad request.
    play({{"the same level again", "LEVEL_UP_REWARD", {{"level", 10}}, 1107},
          {"a level not reached", "LEVEL_UP_REWARD", {{"level", 13}}, 1039},
          {"the first level", "LEVEL_UP_REWARD", {{"level", 1}}, 1039},
          {"a level that is text", "LEVEL_UP_REWARD", {{"level", "3"}}, 1003}});
}
