#include <functional>

#include "RuntimeTest.h"
#include "framework/core/Config.h"
#include "game/assets/Assets.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"

TEST(AssetPaths, EveryBuilderNamesItsFolderAndEnding) {
    struct Case {
        std::string made, expected;
    } cases[] = {
        {Assets::item(7), "assets/icon/item/7.png"},
        {Assets::equip(7), "assets/icon/equip/7.png"},
        {Assets::magicCard(7), "assets/icon/card/7.png"},
        {Assets::card(7), "assets/icon/card/7.png"},
        {Assets::skill(7), "assets/icon/skill/7.png"},
        {Assets::monsterIcon(7), "assets/icon/monster/7.png"},
        {Assets::boosCard(7), "assets/icon/boosCard/7.png"},
        {Assets::boosReward(7), "assets/icon/boosReward/7.png"},
        {Assets::taskIcon(7), "assets/icon/task/7.png"},
        {Assets::iconHead(1002, 2), "assets/icon/head/10022.png"},
        {Assets::small(2), "assets/head/small/21.png"},
        {Assets::middle(3, 2), "assets/head/middle/32.png"},
        {Assets::bigHead(2, 1), "assets/head/big/2/1.png"},
        {Assets::npcHead(7), "assets/head/npc/7.png"},
        {Assets::rolePic(99, 1001, 1), "assets/role/0/10011.png"},
        {Assets::jobExplainIcon(7), "assets/jobExplainIcon/7.png"},
        {Assets::qualityGrid(3), "assets/quality/3.png"},
        {Assets::bg(7), "assets/bg/7.jpg"},
        {Assets::FtBg(7), "assets/ftBg/7.jpg"},
        {Assets::monsterPic(7), "assets/monster/7.png"},
        {Assets::ectypeName(7), "assets/ectype/fbNameIcon/7.png"},
        {Assets::ectypeTitle(7), "assets/ectype/title/7.png"},
        {Assets::ectypeBoosIcon(7), "assets/ectype/boos/7.png"},
        {Assets::raidCell("a7"), "assets/raidCell/a7.png"},
        {Assets::buffIcon(7), "assets/buffIcon/7.png"},
        {Assets::sequence("s7"), "ftData/sequence/s7.png"},
        {Assets::getPlusNum(7), "assets/number/plus/7.png"},
        {Assets::getMinusNum(7), "assets/number/minus/7.png"},
        {Assets::fightingText("miss"), "assets/number/text/miss.png"},
        {Assets::font(7), "assets/font/7.png"},
        {Assets::rankOne_three(1), "assets/rankOne_three/1.png"},
        {Assets::arenaAward(1), "assets/arenaAwardList/1.png"},
        {Assets::cartoon(7), "assets/cartoon/7.clp"},
        {Assets::ectypeBg(7), "assets/ectype/bg/7.png"},
        {Assets::explore(7), "assets/icon/explore/7.png"},
        {Assets::exploreChapterName(7), "assets/icon/explore/sectionName/7.png"},
        {Assets::exploreTitle(7), "assets/icon/explore/title/7.png"},
        {Assets::fuben(7), "assets/icon/fuben/7.png"},
        {Assets::beautyHead(7), "assets/icon/beauty/head/7.png"},
        {Assets::beauty(7), "assets/icon/beauty/7.png"},
        {Assets::campainFace(7), "assets/icon/campain/7.png"},
        {Assets::buff(7), "assets/icon/buff/7.png"},
        {Assets::accident(7), "assets/icon/accident/7.jpg"},
        {Assets::qualityGridShop(3), "assets/quality/shop/3.png"},
        {Assets::roleAnimation(7), "assets/effect/role/7.png"},
        {Assets::getSkillEffectUrl(7), "assets/effect/skill/7.clp"},
        {Assets::getSkillNameUrl(7), "assets/effect/skillName/7.clp"},
        {Assets::getSkillBeautyUrl(7), "assets/effect/skillBeauty/7.clp"},
        {Assets::eventEft(7), "assets/effect/event/event7.clp"},
        {Assets::whacamole(7), "assets/effect/whacamole/7.clp"},
        {Assets::openCityEffect(7), "assets/bg/effect7.clp"},
        {Assets::getRole(7), "assets/role/7.clp"},
        {Assets::battleSound(7), "assets/sound/battle/7.MP3"},
        {Assets::roleShade(7), "ftData/roleShade/7.png"},
        {Assets::sequenceEffect(7), "ftData/sequence/effect/7.clp"},
        {Assets::monsterEffect("m7"), "ftData/monsterEffect/m7.clp"},
        {Assets::item(-12), "assets/icon/item/-12.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

class AssetsTest : public RuntimeTest {};

TEST_F(AssetsTest, AnAddressIsLeftAloneAndAPathGetsTheWebBase) {
    struct Case {
        std::string webbase, path, expected;
    } cases[] = {
        {"", "assets/icon/item/1.png", "assets/icon/item/1.png"},
        {"http://cdn.example/game", "assets/icon/item/1.png", "http://cdn.example/game/assets/icon/item/1.png"},
        {"http://cdn.example/game/", "file://x/a.png", "file://x/a.png"},
        {"http://cdn.example/game/", "", "http://cdn.example/game/"},
    };
    for (const Case& c : cases) {
        Config::setConfig("webbase", c.webbase);
        EXPECT_EQ(Assets::validatePath(c.path), c.expected) << c.webbase << " " << c.path;
    }
}

TEST_F(AssetsTest, BothFormsOfAQualifiedNameMakeTheSymbolAndAnUnknownOneMakesNothing) {
    Library::current().setRoot(TAVRIN_ASSETS);
    for (const char* name : {"com.velkor.assets.border", "com.velkor.assets::border"}) {
        auto made = Assets::getAsset(name).as<Clip>();
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->symbol(), "border");
    }
    EXPECT_NE(Assets::getAsset("com.velkor.assets.border"), Assets::getAsset("com.velkor.assets.border"))
        << "each call makes a new instance";
    for (const char* name : {"com.velkor.assets.noSuchSymbol", "border", "com.velkor.assets::", "other.pkg.border"})
        EXPECT_FALSE(Assets::getAsset(name)) << name;
}
