/*
 * Checks which asset paths a table row asks for, and that a file absent from the baked folder is
 * reported against the row that needs it. The rule tests parse a row from JSON and pass it through
 * `pathsOf` to the rules for its table, along with other tables' rows where a picture is found
 * through an id. The last test writes tables and assets into a scratch folder and goes the whole
 * way: `readTables`, then `missingAssets`, then `describe`.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "AssetCheck.h"
#include "Scratch.h"

namespace {
using Json = nlohmann::ordered_json;

// Joins what each rule for the table gives, in the order of `assetRules()`, so a test that
// compares the whole list fixes the order too. A table with no rule gives an empty list, just like
// a row that names no file.
std::vector<std::string> pathsOf(const std::string& table, const Json& row, const TableRows& tables = {}) {
    std::vector<std::string> paths;
    for (const auto& rule : assetRules())
        if (rule.table == table)
            for (const auto& path : rule.paths(row, tables)) paths.push_back(path);
    return paths;
}

using Paths = std::vector<std::string>;
}  // namespace

// What each kind of row names, as the game loads it.
TEST(AssetRules, ARowNamesTheFilesTheGameLoadsForIt) {
    struct Case {
        const char* what;
        const char* table;
        const char* row;
        Paths paths;
    };
    // A reference column that is 0 or left out adds no path: the first skill gives its icon alone,
    // and the second, with `buff` 8 and no `sound` column, gains only the two buff files. Some
    // paths come from elsewhere than the icon column: the chapter's third picture takes the row's
    // id, 2001, and the story adds head 1001 beside the 1002 that its row names.
    const Case cases[] = {
        {"an item", "cfg_item", R"({"cfgItemId": 1, "icon": 30, "type": 5})", {"assets/icon/item/30.png"}},
        {"a fragment shows its equipment",
         "cfg_item",
         R"({"cfgItemId": 1, "icon": 31, "type": 9})",
         {"assets/icon/equip/31.png"}},
        {"a skill with no effects",
         "cfg_skill",
         R"({"cfgSkillId": 1, "icon": 40, "castShade1": 0, "globalEffect": 0, "effectShade": 0, "buff": 0,
             "sound": 0})",
         {"assets/icon/skill/40.png"}},
        {"a skill's buff: its effect and its icon",
         "cfg_skill",
         R"({"cfgSkillId": 1, "icon": 40, "buff": 8})",
         {"assets/icon/skill/40.png", "ftData/buffEffect/8/breath.dat", "assets/buffIcon/8.png"}},
        {"a monster's figure, its own effect and its sound",
         "cfg_monster",
         R"({"cfgMonsterId": 1, "face": 50, "ownEffect": 60, "effectShade": 0, "sound": 50})",
         {"ftData/monster/50/breath.dat", "ftData/monster/50/commonFt.dat", "ftData/monster/50/effectTarget.dat",
          "ftData/monster/50/death.dat", "ftData/monsterEffect/60/breath.dat", "assets/fightingSound/50.mp3"}},
        {"a chapter of the strip",
         "cfg_raid",
         R"({"cfgRaidId": 2001, "icon": 7, "type": 1})",
         {"assets/raidCell/7_1.png", "assets/raidCell/7_2.png", "assets/ectype/boos/2001.png"}},
        {"an elite chapter is never in the strip", "cfg_raid", R"({"cfgRaidId": 3001, "icon": 7, "type": 10})", {}},
        {"a story: the text box and the speaker",
         "cfg_newbie_guide",
         R"({"id": 1, "type": 2, "roleIconId": 1002})",
         {"assets/head/npc/1001.png", "assets/head/npc/1002.png"}},
        {"a battle step shows its card",
         "cfg_newbie_guide",
         R"({"id": 73, "type": 4, "roleIconId": 0})",
         {"assets/guide/73.png"}},
        {"the card that waits for a skill has no picture",
         "cfg_newbie_guide",
         R"({"id": 77, "type": 4, "roleIconId": 0})",
         {}},
        {"a highlight names no picture", "cfg_newbie_guide", R"({"id": 13, "type": 1, "roleIconId": 0})", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(pathsOf(c.table, Json::parse(c.row)), c.paths) << c.what;
}

TEST(AssetRules, TheTribulationShowsItsLastOpponentThatIsNoPlainMonster) {
    TableRows tables;
    // Taken from the back, [2, 3, 1] passes over 1 and 3, which have type 1, and ends at 2, whose
    // face 12 names the picture.
    tables["cfg_monster"] = {Json::parse(R"({"cfgMonsterId": 1, "face": 11, "type": 1})"),
                             Json::parse(R"({"cfgMonsterId": 2, "face": 12, "type": 2})"),
                             Json::parse(R"({"cfgMonsterId": 3, "face": 13, "type": 1})")};
    EXPECT_EQ(pathsOf("cfg_grade", Json::parse(R"({"recordId": 1, "monsters": [2, 3, 1]})"), tables),
              Paths{"assets/monster/12.png"});
    EXPECT_EQ(pathsOf("cfg_grade", Json::parse(R"({"recordId": 1, "monsters": [1, 3, 99]})"), tables), Paths{})
        << "plain monsters and unknown ones show no picture";
}

// A monster's skill plays the skill's action: 4 and 5 from the monster's folder, 6 to 8 from none.
TEST(AssetRules, AMonsterNamesTheActionsOfItsSkills) {
    TableRows tables;
    // The file's number is the action less 3: action 5 gives skillFt2 and action 7 gives skillFt4.
    tables["cfg_skill"] = {Json::parse(R"({"cfgSkillId": 1, "action": 5})"),
                           Json::parse(R"({"cfgSkillId": 2, "action": 7})")};
    auto paths =
        pathsOf("cfg_monster", Json::parse(R"({"cfgMonsterId": 9, "face": 50, "skill1": 1, "skill2": 2})"), tables);
    // The four figure files come first and the row has neither `ownEffect` nor `sound`, so the
    // skills' files stand at 4 and 5. A list of another length ends the test here, before those
    // places are read.
    ASSERT_EQ(paths.size(), 6u);
    EXPECT_EQ(paths[4], "ftData/monster/50/skillFt2.dat");
    EXPECT_EQ(paths[5], "ftData/50/skillFt4.dat");
}

// A mall row's picture follows the row's kind, not the goods' table alone.
TEST(AssetRules, AMallRowShowsItsGoodsByTheRowsKind) {
    TableRows tables;
    tables["cfg_item"] = {Json::parse(R"({"cfgItemId": 10, "icon": 31, "type": 9})")};
    tables["cfg_equipment"] = {Json::parse(R"({"cfgEquipmentId": 20, "icon": 32})")};
    tables["cfg_card"] = {Json::parse(R"({"cfgCardId": 30, "icon": 33})")};
    struct Case {
        const char* row;
        Paths paths;
    };
    // The same value can lead to different pictures: 10 with type 1 follows the item's own type 9
    // to the equipment folder, while with type 4 it stays in the item folder. Type 2 looks among
    // the equipment only, so value 10 finds no row there and gives nothing, although an item 10
    // exists.
    const Case cases[] = {
        {R"({"recordId": 1, "type": 1, "value": 10})", {"assets/icon/equip/31.png"}},
        {R"({"recordId": 2, "type": 4, "value": 10})", {"assets/icon/item/31.png"}},
        {R"({"recordId": 3, "type": 2, "value": 20})", {"assets/icon/equip/32.png"}},
        {R"({"recordId": 4, "type": 3, "value": 30})", {"assets/icon/card/33.png"}},
        {R"({"recordId": 5, "type": 2, "value": 10})", {}},
        {R"({"recordId": 6, "type": 5, "value": 10})", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(pathsOf("cfg_shop", Json::parse(c.row), tables), c.paths) << c.row;
}

// Every job's hero needs its heads, its portrait and its battle figure for both sexes.
TEST(AssetRules, AJobNamesItsHeroForBothSexes) {
    // A sex digit, 1 or 2, goes behind the job's id, so job 1002 gives 10021 and 10022. The list
    // below is a sample: further paths and their order are not checked.
    auto paths = pathsOf("cfg_job", Json::parse(R"({"cfgJobId": 1002})"));
    for (const char* expected :
         {"assets/head/big/1002/2.png", "assets/icon/head/10021.png", "assets/role/0/10022.png",
          "ftData/role30/1002/role3010022/skillFt2.dat", "ftData/roleCommonEffect/1002/10022/breath.dat"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
}

TEST(AssetCheck, NamesEachMissingFileWithItsTableRowAndColumnOnce) {
    auto folder = scratchFolder("assetcheck");
    std::filesystem::create_directories(folder / "tables");
    std::filesystem::create_directories(folder / "root/assets/head/npc");
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before `readTables` opens the file. Row 1 needs heads 1001 and 1002, row 2 needs 1001 and
    // 1003, and row 3 needs none.
    std::ofstream(folder / "tables/cfg_newbie_guide.json") << R"([
        {"id": 1, "type": 2, "roleIconId": 1002},
        {"id": 2, "type": 2, "roleIconId": 1003},
        {"id": 3, "type": 1, "roleIconId": 0}])";
    // Opening the stream is enough to create the file; an empty one counts as baked, since only
    // its presence matters here.
    std::ofstream(folder / "root/assets/head/npc/1001.png");
    std::ofstream(folder / "root/assets/head/npc/1002.png");

    auto missing = missingAssets(readTables(folder / "tables"), folder / "root");
    ASSERT_EQ(missing.size(), 1u);
    // Rows count from 1 in the message, and the id beside it comes from the row itself.
    EXPECT_EQ(describe(missing[0]), "cfg_newbie_guide row 2 (id 2), roleIconId: assets/head/npc/1003.png is not baked");

    // This is valid JSON but an object instead of a list of rows. The sound table beside it does
    // not save the read: the whole call throws.
    std::ofstream(folder / "tables/cfg_item.json") << R"({"not": "rows"})";
    EXPECT_THROW(readTables(folder / "tables"), std::runtime_error) << "a broken table stops the check";
}
