/*
 * Checks HeroData, its skills and its equipment against figures worked out by hand from small
 * tables. A hero is read from a server record, countAbility turns row, level, star, gems and
 * skills into the ability slots, and the getters count again only when something has marked the
 * hero as changed. Table hero 1 is the player's own and is linked to RoleDataN, which supplies its
 * name and bonuses; heroes 101 and 102 are companions that live in HeroManager. The two kinds
 * differ in skill slots and naming, so many tests check both.
 */
#include <cmath>

#include "PlayerFixture.h"
#include "game/configs/ColorConst.h"
#include "game/data/Role/HeroData.h"
#include "game/data/Role/RoleDataN.h"
#include "game/data/inst/TalentData.h"
#include "game/events/EventManager.h"
#include "game/events/UpDataEvent.h"
#include "game/manager/EquipmentManager.h"
#include "game/manager/HeroManager.h"
#include "game/utils/Utils.h"

namespace {

// Gives the nested tables below a short name; it adds nothing to Value::object.
Value row(std::initializer_list<Value::Entry> fields) { return Value::object(fields); }

/// Keeps the skill slots the game was told of.
class SkillNews : public Object {
public:
    // Stores a reference to the slot and not a copy of it, in the order in which the changes were
    // told.
    void onSkill(UpDataEvent& e) { slots.push_back(e.item.as<SkillData>()); }
    std::vector<Ref<SkillData>> slots;
};

}  // namespace

// Sets up the tables and the player's name, and offers ways to make the own hero and to read its
// raw ability slots.
class OlderHeroTest : public PlayerFixture {
protected:
    // Some rows are here as decoys. Star 2 occurs for quality 2 and quality 3, so a lookup must
    // match both keys. System 9, level 5 has two prices, of which the first counts, and the row of
    // system 3 must be passed over. Skill 14 has an effect type but no values, and equipment 2 has
    // a buyType that matches none of the six slots.
    OlderHeroTest() {
        tables({{"cfg_hero", Value::list({row({{"cfgHeroId", 1},
                                               {"name", "剑客"},
                                               {"quality", 2},
                                               {"hpInit", 100},
                                               {"hpGrow", 10},
                                               {"atkInit", 50},
                                               {"atkGrow", 5},
                                               {"defInit", 20},
                                               {"defGrow", 2},
                                               {"attackSpeedInit", 7}}),
                                          row({{"cfgHeroId", 101},
                                               {"name", "灵狐"},
                                               {"quality", 3},
                                               {"hpInit", 200},
                                               {"atkInit", 10},
                                               {"defInit", 10}}),
                                          row({{"cfgHeroId", 102},
                                               {"name", "石猿"},
                                               {"quality", 1},
                                               {"hpInit", 300},
                                               {"atkInit", 10},
                                               {"defInit", 10}})})},
                {"cfg_skill",
                 Value::list(
                     {row({{"cfgSkillId", 10}, {"effectType", 2}, {"effectValue", 0.1}, {"effectValueGrow", 0.05}}),
                      row({{"cfgSkillId", 11}, {"buff", 1}}), row({{"cfgSkillId", 12}, {"buff", 1}}),
                      row({{"cfgSkillId", 13}, {"effectType", 1}, {"effectValue", 0.5}, {"effectValueGrow", 0}}),
                      row({{"cfgSkillId", 14}, {"effectType", 1}})})},
                {"cfg_gem_mastery",
                 Value::list(
                     {row({{"gem", 1}, {"addType1", 1}, {"addValue1", 10}, {"addType2", 3}, {"addValue2", 0.5}})})},
                {"cfg_star", Value::list({row({{"star", 0}, {"quality", 2}, {"experince", 5}}),
                                          row({{"star", 1}, {"quality", 2}, {"experince", 20}}),
                                          row({{"star", 2}, {"quality", 2}, {"experince", 50}}),
                                          row({{"star", 2}, {"quality", 3}, {"experince", 999}})})},
                {"cfg_pair",
                 Value::list(
                     {row({{"recordId", 1}, {"cfgHeroId1", 101}, {"cfgHeroId2", 102}, {"type", 1}, {"value", 0.5}})})},
                {"cfg_equipment", Value::list({row({{"cfgEquipmentId", 1}, {"buyType", 2}}),
                                               row({{"cfgEquipmentId", 2}, {"buyType", 9}})})},
                {"cfg_consume", Value::list({row({{"recordId", 1}, {"system", 3}, {"level", 5}, {"value", 1}}),
                                             row({{"recordId", 2}, {"system", 9}, {"level", 5}, {"value", 77}}),
                                             row({{"recordId", 3}, {"system", 9}, {"level", 5}, {"value", 88}})})}});
        // The name must be set before a hero is read, because the own hero takes it in place of
        // the one in its table row.
        RoleDataN::inst().setName("青衣");
        RoleDataN::inst().setLevel(1);
    }

    void TearDown() override {
        // RoleDataN outlives the test, so without this the own hero would still be there in the
        // next one, where a test may expect that there is none.
        RoleDataN::inst().hero.reset();
        PlayerFixture::TearDown();
    }

    /// The player's own hero, as the server describes it.
    Ref<HeroData> ownHero(Value info) {
        // The id is forced to 1 whatever the caller passed, since that row marks the hero as the
        // player's own.
        auto hero = make<HeroData>();
        info.set("cfgHeroId", 1);
        hero->parseHeroData(info);
        return hero;
    }

    // These three read the slots directly and never start a count, so countAbility must have run
    // first; before that the slots may not exist.
    static double hp(HeroData& hero) { return hero.abilitys[HeroData::HP_SLOT]; }
    static double attack(HeroData& hero) { return hero.abilitys[HeroData::ATTACK_SLOT]; }
    static double defence(HeroData& hero) { return hero.abilitys[HeroData::DEFENCE_SLOT]; }
};

TEST_F(OlderHeroTest, BaseAbilitiesGrowWithLevelAndStar) {
    struct Case {
        std::int32_t star, level;
        double hpAdd;
        std::int32_t chainHp;
        double hp, attack, defence;
    };
    // The expected values follow (start + (level − 1) × growth) × (1 + star / 10), with the chain
    // bonus added as it is. The third case gives (100 + 10 × (10 + 1.5)) × 1.2 = 258. In the
    // second case the star's factor gives 110, and the bonus of 3 makes it 113.
    const Case cases[] = {
        {1, 1, 0, 0, 110, 55, 22},      // level 1: the table's start, a star's tenth on top
        {1, 1, 0, 3, 113, 55, 22},      // the chain bonus comes before the star
        {2, 11, 1.5, 0, 258, 120, 48},  // the hero's own growth adds to the table's
        {0, 3, 0, 0, 120, 60, 24},      // no star, no factor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "star " << c.star << " level " << c.level);
        // Set in every case, to 0 as well, because the bonus lives in a singleton and would carry
        // over from the case before.
        RoleDataN::inst().setChainHpAdd(c.chainHp);
        auto hero = ownHero(row({{"star", c.star}, {"hpAdd", c.hpAdd}}));
        hero->countAbility(c.level);
        // Asserted before the slots are indexed, since reading a vector past its end is undefined.
        ASSERT_EQ(hero->abilitys.size(), 12u);
        EXPECT_NEAR(hp(*hero), c.hp, 1e-9);
        EXPECT_NEAR(attack(*hero), c.attack, 1e-9);
        EXPECT_NEAR(defence(*hero), c.defence, 1e-9);
        // Speed comes straight from the row: neither level nor star changes it.
        EXPECT_EQ(hero->speed(), 7);
    }
}

TEST_F(OlderHeroTest, PassiveSkillsMultiplyTheirAbilityFromTheirOwnSlots) {
    // The own hero's passives sit in slots 5 and 6; slot 1 is an active skill and changes nothing.
    auto own = ownHero(row({{"star", 1},
                            {"skillList", Value::list({row({{"idx", 5}, {"cfgSkillId", 10}, {"level", 3}}),
                                                       row({{"idx", 1}, {"cfgSkillId", 13}, {"level", 1}})})}}));
    // Skill 10 starts at 0.1 and grows by 0.05 a level, so at level 3 it gives 0.1 + 2 × 0.05 =
    // 0.2, and attack becomes 55 × 1.2 = 66. Skill 13 would raise hit points by half, but its slot
    // does not count here.
    own->countAbility(1);
    EXPECT_NEAR(attack(*own), 55 * 1.2, 1e-9);
    EXPECT_NEAR(hp(*own), 110, 1e-9);

    // A companion's passives sit in slots 1 and 2.
    auto fox = HeroManager::inst().addHeroData(
        row({{"cfgHeroId", 101},
             {"heroId", 8},
             {"star", 1},
             {"skillList", Value::list({row({{"idx", 1}, {"cfgSkillId", 13}, {"level", 1}})})}}));
    fox->countAbility(1);
    // The same skill 13 in the same slot 1 does count for a companion: 200 × 1.1 × 1.5 = 330.
    EXPECT_NEAR(hp(*fox), 200 * 1.1 * 1.5, 1e-9);
}

TEST_F(OlderHeroTest, GemsAddTheirMasteryRoundedUp) {
    // Gem kinds 1 and 2 have levels 2 and 3, but the mastery table has a row for kind 1 only. Its
    // two bonuses go to hit points and defence.
    auto hero = ownHero(row({{"star", 1}, {"gem1", 2}, {"gem2", 3}}));
    hero->countAbility(1);
    // 2^1.8 = 3.48…: ⌈34.8⌉ hit points and ⌈1.74⌉ defence; kind 2 has no mastery row and adds nothing.
    EXPECT_NEAR(hp(*hero), 110 + 35, 1e-9);
    // The gem bonus is added after the star's factor, so it is not enlarged by the tenth that star
    // 1 gives.
    EXPECT_NEAR(defence(*hero), 22 + 2, 1e-9);
    EXPECT_NEAR(hero->parry(), 0.002 * std::pow(2, 1.8), 1e-12);
    // Parry follows the first gem and ignore the second. Neither needs a mastery row, which is why
    // the second gem still has an effect here.
    EXPECT_NEAR(hero->ignore(), 0.002 * std::pow(3, 1.8), 1e-12);

    auto plain = ownHero(row({{"star", 1}}));
    plain->countAbility(1);
    EXPECT_NEAR(hp(*plain), 110, 1e-9) << "no gems, yet the gem step added something";
}

TEST_F(OlderHeroTest, ReadsRecountOnlyAfterAChange) {
    auto hero = ownHero(row({{"star", 1}}));
    // The first read has to count by itself, since nothing has called countAbility yet.
    EXPECT_EQ(hero->hp(), 110);
    RoleDataN::inst().setChainHpAdd(7);
    EXPECT_EQ(hero->hp(), 117) << "the bonus did not mark the hero";
    // A false value is planted in the slot. Any recount would overwrite it with 117, so reading
    // back 1 proves that none took place.
    hero->abilitys[HeroData::HP_SLOT] = 1;
    EXPECT_EQ(hero->hp(), 1) << "counted again without a change";
    hero->setStar(2);
    // 100 × 1.2 + 7: the new star changes the factor, and the chain bonus set earlier is still
    // included.
    EXPECT_EQ(hero->hp(), 127);
}

TEST_F(OlderHeroTest, AHeroInTheFormationGainsFromItsNeighbourAndItsBond) {
    // The fox stands at place 1 of the formation, while the ape has no place at all, so at first
    // neither lends anything to the other.
    auto fox = HeroManager::inst().addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}, {"star", 1}, {"pos", 1}}));
    auto ape = HeroManager::inst().addHeroData(row({{"cfgHeroId", 102}, {"heroId", 9}, {"star", 1}}));
    EXPECT_EQ(fox->hp(), 220) << "a neighbour lent before it stood beside the formation";
    ape->pairPos = 1;
    // pairPos is a plain field and writing it tells nobody, so the fox must be marked by hand or
    // it would go on returning its old 220.
    fox->changeEvent();
    // (220 + a fifth of the ape's 330) × (1 + the bond's half), the bond needing the ape beside the formation.
    EXPECT_EQ(fox->hp(), 429);
    // A fifth of the ape's 11 attack is 2.2, and the read gives the whole number 13.
    EXPECT_EQ(fox->attack(), 11 + 2) << "the bond is for hit points only";
    EXPECT_EQ(ape->hp(), 330) << "a hero beside the formation has no share of its own";
}

TEST_F(OlderHeroTest, ExperienceSumsEveryStarBelowAndTheQualitysStart) {
    auto own = ownHero(row({{"star", 2}, {"experience", 7}}));
    EXPECT_EQ(own->totalExp(), 50);
    // Adds the rows of star 1 and star 0, 20 + 5, the fixed 60 for quality 2 and the hero's own 7.
    // The 50 of the current star is left out, as it is what the hero is still working towards.
    EXPECT_EQ(own->getExp(), 20 + 5 + 60 + 7);
    auto fox = HeroManager::inst().addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}, {"star", 1}}));
    EXPECT_EQ(fox->totalExp(), 0) << "no row for quality 3, star 1";
    // Quality 3 has no rows for star 1 or below, so only the fixed start of 180 for that quality
    // remains.
    EXPECT_EQ(fox->getExp(), 180);
}

TEST_F(OlderHeroTest, TheOwnHeroBecomesThePlayersAndCarriesTheirName) {
    // The equipment store is filled before the hero is read, because the hero's slots are resolved
    // by id at that moment. Piece 777 is left out on purpose.
    EquipmentManager::inst().parseEquipmentData(
        row({{"equipments", Value::list({row({{"equipmentId", 501}, {"cfgEquipmentId", 1}, {"isEquip", true}})})}}));
    auto own = ownHero(row({{"heroId", 3},
                            {"pos", 2},
                            {"pairPos", 0},
                            {"star", 1},
                            {"experience", 4},
                            {"attackAdd", 2},
                            {"defendAdd", 1},
                            {"masteryLevel1", 3},
                            {"masteryExp1", 9},
                            {"equipment2", 501},
                            {"equipment3", 777},
                            {"attributeList", Value::list({row({{"attributeType", 2}, {"attributeValue", 12}}),
                                                           row({{"attributeType", 9}, {"attributeValue", 1}})})}}));
    EXPECT_TRUE(own->isRole);
    EXPECT_EQ(RoleDataN::inst().hero, own);
    EXPECT_EQ(own->cfg->name, "青衣");
    // Qualities count from 1 and the colour list from 0, so quality 2 takes entry 1.
    EXPECT_EQ(Utils::getHeroName(*own), Utils::getHtmlText("青衣", ColorConst::QUALITY_COLOR[1]));
    EXPECT_EQ(own->pos, 2);
    EXPECT_EQ(own->exp, 4);
    EXPECT_EQ(own->attackAdd, 2);
    EXPECT_EQ(own->defenceAdd, 1);
    EXPECT_EQ(own->lattackAdd, 12);
    // Level and experience of each mastery lie side by side, three pairs in one array; pairs
    // missing from the record are 0.
    EXPECT_EQ(own->enhances, (std::array<std::int32_t, 6>{3, 9, 0, 0, 0, 0}));
    EXPECT_EQ(own->gems, (std::vector<std::int32_t>(6, 0)));
    // The own hero has six skill slots from the start, even though this record lists no skills.
    EXPECT_EQ(own->getAllSkills()->length(), 6u);
    ASSERT_EQ(own->equips->length(), 6u);
    EXPECT_TRUE(own->getNameByEquipId(501));
    // The list counts from 0 and the record from 1, so equipment2 is found at position 1 and the
    // missing equipment3 at position 2, where it still knows itself as part 3.
    EXPECT_TRUE(own->equips->getItemAt(1).as<EquipmentDataSSS>());
    auto missing = own->equips->getItemAt(2).as<EmptyEquipSlot>();
    ASSERT_TRUE(missing) << "a piece the store lacks left no empty slot";
    EXPECT_EQ(missing->part, 3);
}

TEST_F(OlderHeroTest, AnotherPlayersHeroTakesTheNameItIsGiven) {
    auto theirs = make<HeroData>();
    // The record uses table hero 1, as the player's own does, yet lookHeroData must not link it to
    // RoleDataN.
    theirs->lookHeroData(row({{"cfgHeroId", 1}, {"heroId", 4}}), "白鹤");
    EXPECT_EQ(theirs->name, "白鹤");
    EXPECT_FALSE(RoleDataN::inst().hero) << "another player's hero became the player's own";
    auto companion = make<HeroData>();
    // A new HeroData counts as a role's hero, so the flag is cleared before reading. The given
    // name is then ignored for the one in the table, and three skill slots are made instead of
    // six.
    companion->isRole = false;
    companion->lookHeroData(row({{"cfgHeroId", 101}, {"heroId", 5}}), "白鹤");
    EXPECT_EQ(companion->name, "灵狐");
    EXPECT_EQ(companion->getAllSkills()->length(), 3u);
}

TEST_F(OlderHeroTest, TheOwnHeroLeavesOutTheBuffsItDoesNotUse) {
    // Skills 11 and 12 are both buffs, but only 12 is the default. Skill 10 is no buff and stays
    // without being a default.
    auto own = ownHero(row({{"skillList", Value::list({row({{"idx", 1}, {"cfgSkillId", 11}, {"isDefault", false}}),
                                                       row({{"idx", 2}, {"cfgSkillId", 12}, {"isDefault", true}}),
                                                       row({{"idx", 3}, {"cfgSkillId", 10}})})}}));
    auto usable = own->getSkills();
    // Only slot 1 is dropped from the six; slots without a skill are still part of the list, which
    // now begins with slot 2.
    ASSERT_EQ(usable->length(), 5u);
    EXPECT_EQ(usable->getItemAt(0).as<SkillData>()->index, 2);
    EXPECT_EQ(own->getUseSkills()->length(), 4u);
    auto fox = HeroManager::inst().addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}}));
    EXPECT_EQ(fox->getSkills(), fox->getAllSkills()) << "a companion uses its own slots";
}

TEST_F(OlderHeroTest, ASkillChangeIsToldWithItsSlot) {
    auto news = make<SkillNews>();
    EventManager::instance().on(UpDataEvent::UPDATA_SKILL, news.get(), &SkillNews::onSkill);
    auto fox = HeroManager::inst().addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}}));
    // Counting clears the mark, so needCount further down can only be true because of the skill
    // change.
    fox->countAbility(1);
    // Puts skill 13 into slot 2, where it starts at level 1.
    fox->updateSkill(true, 13, 2);
    ASSERT_EQ(news->slots.size(), 1u);
    EXPECT_EQ(news->slots[0]->index, 2);
    EXPECT_EQ(news->slots[0]->cfg->cfgSkillId, 13);
    EXPECT_EQ(news->slots[0]->level(), 1);
    EXPECT_TRUE(fox->needCount());
    // With false the slot is emptied, and listeners are told of that too.
    fox->updateSkill(false, 0, 2);
    EXPECT_FALSE(news->slots[1]->cfg);
    fox->updateSkill(true, 13, 9);
    EXPECT_EQ(news->slots.size(), 2u) << "a slot the hero lacks was told";
}

TEST_F(OlderHeroTest, WearingAPieceTakesOffTheOneBefore) {
    auto fox = HeroManager::inst().addHeroData(row({{"cfgHeroId", 101}, {"heroId", 8}}));
    // Both pieces use table row 1, whose buyType 2 puts them in the second slot, so they compete
    // for the same place.
    auto first = make<EquipmentDataSSS>();
    first->parseEquipData(row({{"equipmentId", 1}, {"cfgEquipmentId", 1}, {"isEquip", true}}));
    auto second = make<EquipmentDataSSS>();
    second->parseEquipData(row({{"equipmentId", 2}, {"cfgEquipmentId", 1}}));
    fox->replaceEquipment(first);
    // Clears the mark that the first piece set, so the check after the swap sees only the effect
    // of the second.
    fox->countAbility(1);
    fox->replaceEquipment(second);
    EXPECT_FALSE(first->isEquiped);
    EXPECT_EQ(fox->equips->getItemAt(1), second);
    EXPECT_TRUE(fox->needCount());
    // The name is looked up by the id of the worn piece. Piece 1 was taken off, so nobody wears it
    // and the result is empty.
    EXPECT_EQ(HeroManager::inst().getHeroName(2), "灵狐");
    EXPECT_EQ(HeroManager::inst().getHeroName(1), "");

    auto noSlot = make<EquipmentDataSSS>();
    noSlot->parseEquipData(row({{"equipmentId", 3}, {"cfgEquipmentId", 2}}));
    // A buyType of 9 fits no slot, and the piece after it was never read and has no row. Both
    // calls must leave the slots alone, which the loop at the end confirms.
    fox->replaceEquipment(noSlot);
    fox->replaceEquipment(make<EquipmentDataSSS>());
    fox->removeEquipment(2);
    // There is no slot 7; the call has to pass without touching the six that exist.
    fox->removeEquipment(7);
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(fox->equips->getItemAt(slot).as<EmptyEquipSlot>());
}

TEST_F(OlderHeroTest, AHeroNeverReadHasNothingYetBreaksNothing) {
    // The hero is made but no record is read, so it has no row, skill slots or equipment list. The
    // calls below must cope with each of these being missing.
    auto hero = make<HeroData>();
    EXPECT_EQ(hero->getAllSkills()->length(), 0u);
    EXPECT_EQ(hero->getSkills()->length(), 0u);
    EXPECT_EQ(hero->getUseSkills()->length(), 0u);
    EXPECT_FALSE(hero->getNameByEquipId(0));
    hero->updateSkill(true, 10, 1);
    hero->removeEquipment(1);
    RoleDataN::inst().setChainAtkAdd(4);
    EXPECT_EQ(hero->attack(), 4) << "without a row only the bonuses count";
    EXPECT_EQ(hero->hp(), 0);
    EXPECT_EQ(hero->parry(), 0);
    EXPECT_EQ(hero->getExp(), 0);

    // A passive whose row lacks its numbers leaves hit points unknown, read as none.
    auto own = ownHero(row({{"skillList", Value::list({row({{"idx", 5}, {"cfgSkillId", 14}, {"level", 1}})})}}));
    EXPECT_EQ(own->hp(), 0);
}

TEST_F(OlderHeroTest, SkillAndTalentCostsFollowTheirCurves) {
    struct Case {
        std::int32_t level, skill, talent;
    };
    // The talent curve rises by 10 a level up to level 5 in these cases but reaches 210 at level
    // 10, so it is not a straight line. Level 0 is free for a talent, while a skill already costs
    // 100.
    const Case cases[] = {{0, 100, 0}, {1, 160, 10}, {2, 300, 20}, {3, 1080, 30}, {5, 12080, 50}, {10, 431770, 210}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        auto skill = make<SkillData>();
        skill->setLevel(c.level);
        EXPECT_EQ(skill->gas(), c.skill);
        EXPECT_EQ(TalentData::costAt(c.level), c.talent);
    }
    // The consume table's first talent row for the next level sets the price.
    auto talent = make<TalentData>();
    talent->setLevel(4);
    // At level 4 the price is looked up for level 5. System 9 lists 77 before 88 there, and this
    // replaces the 50 that the curve gives for level 5.
    EXPECT_EQ(talent->gas(), 77);
}
