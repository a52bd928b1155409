#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleFixture.h"
#include "game/fightingLoder/Anmationbitmap.h"
#include "game/fightingLoder/AnmationdataManger.h"
#include "platform/codec/Json.h"
#include "platform/display/Picture.h"
#include "platform/net/EventPump.h"

using namespace battle;

namespace {

/// A stand-in that notes the file of every action it is asked for.
class AskingUnit : public StandIn {
public:
    AskingUnit(std::vector<std::string>& log, std::vector<std::string>& asked) : StandIn(log), asked_(&asked) {}

    void setSourcedata(const std::string& name) override {
        name_ = name;
        StandIn::setSourcedata(name);
    }
    void load(std::int32_t action, const std::string& folder) override {
        asked_->push_back(AnmationdataManger::path(name_, action, folder));
    }

private:
    std::vector<std::string>* asked_;
    std::string name_;
};

/// The battle on the real animation sprites, reading the baked art.
class BakedUnitsTest : public BattleFixture {
protected:
    BakedUnitsTest() { FtUnit::maker() = {}; }

    bool playUntil(const std::function<bool()>& done, int ms = 60000) {
        for (int t = 0; t < ms; t += 33) {
            if (done()) return true;
            step(33);
            EventPump::runFor(2);
        }
        return done();
    }
    /// The animation sprite of a unit on the field.
    Ref<Anmationbitmap> spriteOf(int uId) const {
        Ref<FtUnit> unit = panel() ? panel()->getRoleByUid(uId) : Ref<FtUnit>();
        for (int i = 0; unit && i < unit->numChildren(); ++i)
            if (auto sprite = unit->childAt(i).as<Anmationbitmap>()) return sprite;
        return {};
    }
    static bool cached(const std::string& name) {
        return AnmationdataManger::inst().getAnmationData(Anmationbitmap::CATEGORY, name, FtUnit::BREATH)->loaded;
    }
};

}  // namespace

// The screen waits on each unit for its art: a unit that never said so would hold the battle at its loading bar.
// Once it is over, its frames go with it, unpacked or not, and the next battle fetches and shows them again.
TEST_F(BakedUnitsTest, TheArtLoadsTheBattlePlaysAndItsEndLetsGoOfEveryFrame) {
    for (int battle = 1; battle <= 2; ++battle) {
        SCOPED_TRACE(battle);
        start(computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 0)}))})));
        ASSERT_TRUE(playUntil([&] { return panel()->waveOver(); })) << "the battle never got past its loading";
        EXPECT_EQ(hpOf(4), 0);
        EXPECT_TRUE(cached("role3010011"));
        Ref<Anmationbitmap> hero = spriteOf(1);
        ASSERT_TRUE(hero && hero->picture().pixels()) << "the hero shows no frame";
        Weak<Pixels> shown = hero->picture().pixels();
        Weak<ActionData> idle = hero->data();
        std::vector<Weak<PackedPixels>> frames(hero->data()->bitarr.begin(), hero->data()->bitarr.end());
        ASSERT_FALSE(frames.empty());
        hero = {};
        turn([] { FightingManager::inst().closeFighting(); });
        EXPECT_FALSE(cached("role3010011"));
        EXPECT_FALSE(cached("5001"));
        EXPECT_FALSE(shown.alive()) << "a frame on screen outlived the battle";
        EXPECT_FALSE(idle.alive()) << "the hero's idle outlived the battle";
        EXPECT_TRUE(std::ranges::none_of(frames, [](const auto& f) { return f.alive(); })) << "packed frames stayed";
        step(3000);
    }
}

// The art of a monster is drawn for what it does: its idle, attack, hit and death, and the actions of its skills.
// A battle asks for nothing more, so every file it asks for was baked, and a monster without skills asks for none.
TEST_F(BakedUnitsTest, EachPracticeMonsterAsksOnlyForTheArtOfWhatItDoes) {
    auto practice = [](const char* table) {
        std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/" + table + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str()).value;
    };
    const Value monsters = practice("cfg_monster");
    tables({{"cfg_monster", monsters}, {"cfg_skill", practice("cfg_skill")}});
    std::vector<std::string> asked;
    FtUnit::maker() = [&](bool) { return Ref<FtUnit>(make<AskingUnit>(log, asked)); };
    const std::filesystem::path baked = std::filesystem::path(TAVRIN_ASSETS).parent_path();
    ASSERT_GT(monsters.items().size(), 0u);
    for (const Value& row : monsters.items()) {
        const int id = row["cfgMonsterId"].toInt();
        SCOPED_TRACE(id);
        asked.clear();
        start(computed(Value::list(), 1, 6, Value::list({actor(4, 2, 1, 2, id, 0, 50)})));
        ASSERT_TRUE(until([&] { return panel()->waveOver(); }));
        const std::string figure = "ftData/monster/" + row["face"].toText() + "/";
        int skillActions = 0;
        for (const std::string& path : asked) {
            if (path.rfind(figure, 0) != 0) continue;
            EXPECT_TRUE(std::filesystem::is_regular_file(baked / path)) << path << " is asked for and not baked";
            if (path.find("/skillFt") != std::string::npos) ++skillActions;
        }
        const bool skilled = row["skill1"].toInt() || row["skill2"].toInt() || row["skill3"].toInt();
        if (!skilled) {
            EXPECT_EQ(skillActions, 0) << "a monster without skills asks for none";
        }
        turn([] { FightingManager::inst().closeFighting(); });
        step(3000);
    }
}
