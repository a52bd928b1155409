#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/ItemCenter.h"
#include "game/view/Main.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "platform/clip/Clip.h"
#include "platform/display/DisplayObject.h"

namespace battles {

/// A swordsman of the given level whose highest missions cleared are `missionId` and `areaMissionId`, with
/// 100000 silver and through the newbie guide.
inline nlohmann::json hero(int level, int missionId, int areaMissionId = 0) {
    // Through the newbie guide already.
    constexpr int guideDone = 4;
    return {{"roleData",
             {{"roleId", 700003},
              {"name", "青衣"},
              {"sex", 1},
              {"missionId", missionId},
              {"areaMissionId", areaMissionId},
              {"silver", 100000},
              {"guideId", guideDone}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", level}, {"experience", 0}}},
            {"skills",
             {{{"cfgSkillId", 2001}, {"idx", 1}, {"level", 1}}, {{"cfgSkillId", 2002}, {"idx", 2}, {"level", 1}}}}};
}

constexpr const char* QUIT = "FightingPanelJiesuan/quitBtn";

}  // namespace battles

// Battles played through real taps against the practice gateway, from the dungeon screen to the result and back.
class BattleJourney : public Journey {
protected:
    Ref<EctypePanel> dungeon() const { return Main::instance()->ectypePanel(); }
    Ref<FightingPanel> battle() const { return FightingManager::inst().panel(); }

    void openDungeon() {
        play().tap("city_1003").until("ectypePanelMc");
        settle();
        play().until([&] { return !dungeon()->missionIcons().empty(); }, "the chapter's missions");
    }
    /// From the world map into the first mission's battle, fought by the player.
    void fightFirstMission() {
        openDungeon();
        play().tap(*dungeon()->missionIcons().front()).until("ectypeAlertPanel");
        settle();
        play().tap("ectypeAlertPanel/selfFtBtn").until([&] { return bool(battle()); }, "the battle screen");
    }
    /// The seal of a mission of the chapter on show.
    const Clip& seal(std::int32_t missionId) const {
        const auto& missions = dungeon()->missions();
        auto at = std::find(missions.begin(), missions.end(), missionId);
        if (at == missions.end()) throw std::runtime_error(std::to_string(missionId) + " is not on the map");
        return *dungeon()->missionIcons()[std::size_t(at - missions.begin())];
    }
    /// Taps the seal of a mission of the chapter on show and waits for its dialog.
    void openMission(std::int32_t missionId) {
        play().tap(seal(missionId)).until("ectypeAlertPanel");
        settle();
    }
    /// Taps a fight button of the mission dialog and waits for the result panel.
    void fightToTheEnd(const std::string& button) {
        play().tap("ectypeAlertPanel/" + button).until([&] { return bool(battle()); }, "the battle screen");
        // The world poll rests for the whole battle: forget what was heard so far, and look again at the end.
        httpReset();
        play().until(battles::QUIT);
    }
    void httpReset() {
        auto answer = httplib::Client(gateway->url().substr(0, gateway->url().find("/gateway")))
                          .Post("/practice/reset", "{}", "application/json");
        ASSERT_TRUE(answer && answer->status == 200);
    }
    nlohmann::json gameNow() {
        auto base = gateway->url().substr(0, gateway->url().find("/gateway"));
        auto answer = httplib::Client(base).Get("/practice/state?account=player");
        return answer ? nlohmann::json::parse(answer->body) : nlohmann::json();
    }
    /// Every item and piece of equipment the gateway holds for the player is in the client's store, items in the
    /// same amount.
    void expectBagMatchesGateway() {
        nlohmann::json game = gameNow();
        ItemCenter& store = ItemCenter::inst();
        for (const auto& item : game["itemData"]["items"]) {
            auto id = item["itemId"].get<std::int32_t>();
            auto held = store.itemIdDic.find(id);
            ASSERT_NE(held, store.itemIdDic.end()) << "item " << id << " missing from the bag";
            EXPECT_EQ(held->second->amount, item["amount"].get<std::int32_t>()) << "item " << id;
        }
        for (const auto& piece : game["equipmentData"]["equipments"]) {
            auto id = piece["equipmentId"].get<std::int32_t>();
            EXPECT_TRUE(store.equipmentIdDic.count(id)) << "equipment " << id << " missing from the bag";
        }
    }
};
