#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/assets/Assets.h"

// Every picture and sound that the battle and the dungeon load by path is baked, for every id the tables use:
// a missing one shows as a hole in the field or a silent blow only when that id comes up in play.
TEST(BattleArt, EveryPathTheBattleAndDungeonLoadIsBaked) {
    std::vector<std::string> paths;
    auto each = [](int from, int to, auto add) {
        for (int id = from; id <= to; ++id) add(id);
    };
    each(1, 6, [&](int id) { paths.push_back(Assets::FtBg(id)); });
    each(0, 9, [&](int d) { paths.push_back(Assets::getMinusNum(d)), paths.push_back(Assets::getPlusNum(d)); });
    paths.push_back(Assets::getMinusNum(1001));
    paths.push_back(Assets::getPlusNum(1001));
    paths.push_back(Assets::fightingText("1001"));
    paths.push_back(Assets::sequence("selfBg"));
    paths.push_back(Assets::sequence("otherBg"));
    each(1, 6, [&](int slot) {
        paths.push_back(Assets::sequence("1" + std::to_string(slot)));
        paths.push_back(Assets::sequence("2" + std::to_string(slot)));
    });
    each(2001, 2012, [&](int id) { paths.push_back(Assets::skill(id)); });
    each(8001, 8004, [&](int id) { paths.push_back(Assets::buffIcon(id)); });
    each(2001, 2004, [&](int chapter) {
        paths.push_back(Assets::raidCell(std::to_string(chapter) + "_1"));
        paths.push_back(Assets::raidCell(std::to_string(chapter) + "_2"));
        paths.push_back(Assets::ectypeBoosIcon(chapter));
        each(1, 5, [&](int n) {
            paths.push_back(Assets::ectypeName(chapter * 100 + n));
            paths.push_back(Assets::ectypeName((chapter + 1000) * 100 + n));
        });
    });
    std::vector<int> monsters = {5001, 5002, 5003, 5004, 5005, 5006, 5901};
    for (int face : monsters) paths.push_back(Assets::monsterPic(face));
    // Sounds: each skill's cast, each monster's cry, and the heroes' plain strikes by job and sex.
    std::vector<int> sounds = {10011, 10021, 10022, 10031};
    each(2001, 2012, [&](int id) { sounds.push_back(id); });
    sounds.insert(sounds.end(), monsters.begin(), monsters.end());
    for (int id : sounds) paths.push_back("assets/fightingSound/" + std::to_string(id) + ".mp3");

    const std::filesystem::path root = std::filesystem::path(TAVRIN_ASSETS).parent_path();
    for (const std::string& path : paths) EXPECT_TRUE(std::filesystem::exists(root / path)) << path;
}
