/*
 * Sets up the world the dungeon and tribulation tests share: tables, hero progress, and a main
 * view put on show once a gateway is there to answer. A test taps something, the view sends its
 * command, the gateway calls answerOf for the reply, and settle pumps until no request is waiting;
 * sent then reads back what the gateway heard. A derived fixture may override answerOf for its own
 * commands and hand the rest back to this one.
 */
#pragma once

#include <string>
#include <vector>

#include "../../../data/PlayerFixture.h"
#include "../../../manager/GatewayFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "platform/codec/Json.h"
#include "platform/events/InputEvents.h"

/// Two normal chapters and the elite twin of the first, their missions, and a few goods, on a world map whose
/// commands go to a loopback gateway that answers each command as the test says.
class EctypeFixture : public GatewayFixture {
protected:
    EctypeFixture() {
        RoleLinks::install(links);
        // The rows are chosen for edge cases. Chapter 2002 stands before 2001 so that sorting by
        // index shows; 2009 starts at mission 200901, which has no row, and is expected to stay
        // off the strip. Mission 200102 has three items and six pieces of equipment, nine drops
        // against two pages of four, and 3103 to 3106 have no equipment row. A list of [0] means
        // no drops, and 300102 waits for two missions, 200102 and 300101.
        tables({{"cfg_raid", rows(R"([
                   {"cfgRaidId": 2002, "type": 1, "index": 2, "icon": 2002, "startMissionId": 200201, "endMissionId": 200201},
                   {"cfgRaidId": 2001, "type": 1, "index": 1, "icon": 2001, "startMissionId": 200101, "endMissionId": 200103,
                    "rewardItems": [10001, 10002], "rewardItemAmounts": [3, 1], "rewardGold": 20, "rewardSilver": 2000},
                   {"cfgRaidId": 2009, "type": 1, "index": 3, "icon": 2009, "startMissionId": 200901, "endMissionId": 200901},
                   {"cfgRaidId": 3001, "type": 10, "index": 1, "icon": 3001, "startMissionId": 300101, "endMissionId": 300102}
                 ])")},
                {"cfg_raid_mission", rows(R"([
                   {"cfgRaidMissionId": 200101, "cfgRaidId": 2001, "name": "山门", "x": 1, "y": 1, "needLevel": 1,
                    "nextMissionId": 200102, "icon": 200101, "challengeNum": 5, "rewardItems": [0], "rewardEquips": [0]},
                   {"cfgRaidMissionId": 200102, "cfgRaidId": 2001, "name": "松林", "x": 3, "y": 1, "needLevel": 3,
                    "lastMissionId": 200101, "nextMissionId": 200103, "icon": 200102, "challengeNum": 5,
                    "rewardItems": [10001, 10002, 10009], "rewardEquips": [3101, 3102, 3103, 3104, 3105, 3106]},
                   {"cfgRaidMissionId": 200103, "cfgRaidId": 2001, "name": "<古道>", "x": 5, "y": 2, "needLevel": 20,
                    "lastMissionId": 200102, "nextMissionId": 200201, "icon": 200103, "challengeNum": 5,
                    "rewardItems": [10001], "rewardEquips": [0]},
                   {"cfgRaidMissionId": 200201, "cfgRaidId": 2002, "name": "泽畔", "x": 1, "y": 3, "needLevel": 30,
                    "lastMissionId": 200103, "icon": 200201, "challengeNum": 5, "rewardItems": [0], "rewardEquips": [0]},
                   {"cfgRaidMissionId": 300101, "cfgRaidId": 3001, "name": "山门", "x": 1, "y": 1, "needLevel": 1,
                    "lastMissionId": 200101, "nextMissionId": 300102, "icon": 300101, "challengeNum": 3,
                    "rewardItems": [0], "rewardEquips": [0]},
                   {"cfgRaidMissionId": 300102, "cfgRaidId": 3001, "name": "松林", "x": 2, "y": 2, "needLevel": 3,
                    "lastMissionId": 200102, "lastMissionId2": 300101, "icon": 300102, "challengeNum": 3,
                    "rewardItems": [0], "rewardEquips": [0]}
                 ])")},
                {"cfg_item", rows(R"([
                   {"cfgItemId": 10001, "name": "回春丹", "icon": 10001, "quality": 2, "type": 1},
                   {"cfgItemId": 10002, "name": "<b>符</b>", "icon": 10002, "quality": 3, "type": 1},
                   {"cfgItemId": 10009, "name": "剑之碎片", "icon": 3101, "quality": 4, "type": 9}
                 ])")},
                {"cfg_equipment", rows(R"([
                   {"cfgEquipmentId": 3101, "name": "铁剑", "type": 1, "icon": 3101, "quality": 1},
                   {"cfgEquipmentId": 3102, "name": "铜剑", "type": 1, "icon": 3102, "quality": 2}
                 ])")}});
        // answerOf is virtual and looked up at each call, so once a derived fixture is built its
        // override answers; a request answered during this constructor would get the base version.
        gateway.answer([this](const TestGateway::Received& r) { return answerOf(r); });
        // These objects are shared through inst(), so progress, level and the kept chapter and tab
        // are set afresh before the main view goes on show.
        RoleData::inst().missionId = 0;
        RoleData::inst().areaMissionId = 0;
        HeroDataNew::inst().setLevel(5);
        UIManager::inst().currentChooseRaidId = 0;
        UIManager::inst().currentChooseRaidType = 1;
        turn([&] { app->addChild(main); });
    }

    static Value rows(const char* json) { return Json::parse(json).value; }

    /// What the gateway answers to each command; the rest get an empty object.
    virtual TestGateway::Reply answerOf(const TestGateway::Received& r) {
        std::string command = r.envelope["command"].text();
        // Two counts for a chapter of three missions leave the third without stars.
        if (command == "RAID_STARS") return TestGateway::ok({{"star", Value::list({3, 2})}, {"canGot", false}});
        if (command == "RAID_COUNT_NUM") return TestGateway::ok({{"counts", 3}});
        return TestGateway::ok(Value::object());
    }

    /// Lets every request in flight be answered.
    void settle() {
        // Belongs after the tap or opening that sends; before it nothing is waiting and there
        // would be nothing to pump for.
        pumpUntil([] { return CheckServerManager::inst().waiting() == 0; });
    }
    /// The data of every request of `command` the gateway heard, in order.
    std::vector<Value> sent(const std::string& command) {
        // A command that was not heard gives an empty list, so a caller may take back() only after
        // a request it knows was sent.
        std::vector<Value> found;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].text() == command) found.push_back(r.envelope["data"]);
        return found;
    }
    /// A picture for a person to look at, once the pictures on show have had a moment to arrive.
    void look(const std::string& name) {
        if (!Settings::get("TAVRIN_SHOTS")) return;
        EventPump::runFor(PICTURES_MS);
        turn([] {});
        shot(name);
    }
    void tap(const Ref<DisplayObject>& target) {
        // The click goes straight to the target without a search by position, so a hidden or
        // covered object gets it too and must refuse by itself.
        turn([&] { target->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    }

    static constexpr int PICTURES_MS = 400;

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();
};
