/*
 * Checks the character screens for the own hero and for another player, the panel that changes a
 * piece, and the reading of another player's description. Power requests land in links->calls,
 * where the test answers one by calling its done, while the wear request goes to the loopback
 * gateway. The screens read their state from shared stores, so a test fills ItemCenter,
 * HeroManager and HeroDataNew before it makes a panel. Clearing links->calls drops the stored
 * callbacks with whatever they hold.
 */
#include "../../data/PlayerFixture.h"
#include "../../manager/GatewayFixture.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/OtherRoleVo.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/EquipParts.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/view/compement/Grid.h"
#include "game/view/panel/role/ChangeEqpPanel.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "platform/codec/Json.h"
#include "platform/events/InputEvents.h"

namespace {

// One row each for types 1, 5 and 6. A test that stores only 3101 therefore has nothing to offer
// part 5.
Value equipmentRows() {
    return Json::parse(R"([
      {"cfgEquipmentId": 3101, "name": "铁剑", "type": 1, "icon": 3101, "quality": 1,
       "effectType1": 2, "effectValueMin1": 12, "effectValueMax1": 18},
      {"cfgEquipmentId": 3501, "name": "铜戒", "type": 5, "icon": 3501, "quality": 1,
       "effectType1": 3, "effectValueMin1": 9, "effectValueMax1": 13},
      {"cfgEquipmentId": 3601, "name": "竹镯", "type": 6, "icon": 3601, "quality": 1,
       "effectType1": 3, "effectValueMin1": 9, "effectValueMax1": 13}
    ])")
        .value;
}

// Only the store learns of the piece here. Which part wears it is a separate map, HeroManager's
// equipeDownDic, and a test that wants a filled part sets both.
Ref<EquipmentData> piece(std::int32_t id, std::int32_t cfgId, bool worn) {
    auto eqp = make<EquipmentData>();
    eqp->equipmentId = id;
    eqp->cfgEquipmentId = cfgId;
    eqp->isEquip = worn;
    ItemCenter::inst().appendEquipData(eqp);
    return eqp;
}

}  // namespace

/// The character screens on the document object, the power asked of links the test answers, and the world's
/// requests sent to a loopback gateway.
class RolePanelTest : public GatewayFixture {
protected:
    RolePanelTest() {
        RoleLinks::install(links);
        tables({{"cfg_equipment", equipmentRows()}});
        RoleData::inst().name = "青衣";
        HeroDataNew::inst().job = 1001;
        HeroDataNew::inst().setLevel(12);
    }

    Ref<RolePanelNew> open(Ref<RolePanelNew> panel) {
        turn([&] { app->addChild(panel); });
        return panel;
    }
    // The cells are found by part number in a map shared through ItemCenter, so a screen that has
    // registered them must be open first.
    void tapCell(int part) {
        turn([&] { ItemCenter::inst().equipGridDic.at(part)->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    }
    static Ref<Clip> skin(const Ref<State>& panel) { return panel->childAt(0).as<Clip>(); }
    static std::string text(const Ref<State>& panel, const char* name) {
        return skin(panel)->part<TextField>(name)->text();
    }
    // parse throws on a description it refuses, so this is for good descriptions only.
    static Ref<OtherRoleVo> other(const char* reply) {
        auto vo = make<OtherRoleVo>();
        vo->parse(Json::parse(reply).value);
        return vo;
    }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
};

TEST_F(RolePanelTest, TheTribulationButtonShowsFromLevel35ForTheOwnHeroOnly) {
    // 34 and 35 are the two sides of the limit. A new panel is made for each, so what is read is
    // the visibility it was built with.
    for (auto [level, shown] : {std::pair{34, false}, std::pair{35, true}}) {
        turn([&] { HeroDataNew::inst().setLevel(level); });
        auto own = make<RolePanelNew>();
        EXPECT_EQ(skin(own)->part<Clip>("dujieBtn")->visible(), shown) << level;
    }
    // The own hero is left at 35 by the loop and the other player is at 40. Both levels would show
    // the button, so only the screen being another player's can hide it.
    auto others = make<RolePanelNew>(other(R"({"heroDateSo": {"level": 40, "name": "燕赤霞"}})"));
    EXPECT_FALSE(skin(others)->part<Clip>("dujieBtn")->visible());
}

TEST_F(RolePanelTest, TheOwnScreenShowsTheWornPiecesAndItsPowerAndAnEmptyPartWithNothingToWearSaysSo) {
    piece(501, 3101, true);
    // Part 1 wears piece 501. Part 5 has no entry, which is what makes its cell empty.
    HeroManager::inst().equipeDownDic = {{1, 501}};
    auto panel = open(make<RolePanelNew>());
    EXPECT_EQ(text(panel, "hero_name"), "Lv.12  青衣");
    EXPECT_TRUE(ItemCenter::inst().equipGridDic.at(1)->hasIcon());
    EXPECT_FALSE(ItemCenter::inst().equipGridDic.at(5)->hasIcon());
    // Opening asks for the power exactly once, and the figure appears when done is called with the
    // answer.
    ASSERT_EQ(links->calls.size(), 1u);
    EXPECT_EQ(links->calls[0].command, "ROLE_ENTERPRISE");
    turn([&] { links->calls[0].done(Value::object({{"enterprise", 4103}})); });
    EXPECT_EQ(text(panel, "warPower"), "战力   4103");

    // The store's only piece is of type 1, so the tap on part 5 finds no candidate and ends in a
    // toast.
    tapCell(5);
    EXPECT_EQ(toasts(), std::vector<std::string>{"没有装备可更换!"});
    EXPECT_EQ(app->numChildren(), 2) << "nothing opens";
    links->calls.clear();
}

TEST_F(RolePanelTest, OnlyTheOpenOwnScreenAsksThePowerAgainWhenItChanges) {
    // Five screens are opened and closed first: had any of them kept listening, the one change
    // below would bring more than one request.
    for (int i = 0; i < 5; ++i) {
        auto gone = open(make<RolePanelNew>());
        turn([&] { gone->removeFromParent(); });
    }
    auto panel = open(make<RolePanelNew>());
    // Opening the screen has already asked once. That request is dropped so that the count below
    // is of the change alone.
    links->calls.clear();
    turn([] { UpdateData::inst().dispatch(UpdateChangeEvent(UpdateData::POWER_CHANGED)); });
    EXPECT_EQ(links->calls.size(), 1u);
    links->calls.clear();
}

// A power request that fails never answers, and a garbled answer is a failed one: the screen keeps the figure
// it knew last.
TEST_F(RolePanelTest, APowerThatDoesNotComeLeavesTheLastKnownFigure) {
    auto first = open(make<RolePanelNew>());
    turn([&] { links->calls.at(0).done(Value::object({{"enterprise", 4103}})); });
    turn([&] { first->removeFromParent(); });
    // This is a new panel whose own request is still unanswered, so the figure it shows must be
    // kept somewhere that outlives the first one.
    auto again = open(make<RolePanelNew>());
    EXPECT_EQ(text(again, "warPower"), "战力   4103");
    // Going through ReplyReader::deliver instead of calling done directly takes the path of a real
    // reply, where a value that cannot be read ends as a toast and not as an exception in the
    // test.
    turn([&] { ReplyReader::deliver(links->calls.at(1).done, Value::object({{"enterprise", "lots"}})); });
    EXPECT_EQ(text(again, "warPower"), "战力   4103");
    EXPECT_EQ(toasts(), std::vector<std::string>{"连接服务器异常"});
    links->calls.clear();
}

TEST_F(RolePanelTest, AnotherPlayersAttributesAreTheServersValuesAndItsEmptyPartsIgnoreTaps) {
    // equipment1 names piece 77, which is in the list, and equipment5 names 99, which is not. The
    // lookup must leave part 5 empty and not fail.
    auto vo = other(R"({
      "equipmentData": {"equipments": [{"cfgEquipmentId": 3101, "equipmentId": 77, "level": 3}]},
      "heroDateSo": {"level": 28, "name": "<b>剑无痕</b>", "job": 1001, "sex": 1, "equipment1": 77, "equipment5": 99},
      "roleSo": {"heroHp": 1520.5, "heroMinAttack1": 80, "heroMaxAttack1": 96, "herohit": 0.07, "heroDodge1": 0.29,
                 "heroDodge2": 0, "heroSpeed": 104},
      "enterprise": 9000})");
    EXPECT_EQ(vo->enterprise, 9000);
    auto panel = open(make<RolePanelNew>(vo));
    EXPECT_EQ(text(panel, "hero_name"), "Lv.28  <b>剑无痕</b>") << "a name is plain text";
    turn([&] { skin(panel)->part<Clip>("shuxingBtn")->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    EXPECT_TRUE(links->calls.empty()) << "another player's power is not asked";
    EXPECT_EQ(text(panel, "role_hp"), "1520.5");
    EXPECT_EQ(text(panel, "atk_gongji"), "80-96");
    EXPECT_EQ(text(panel, "role_hit"), "7%") << "clear of the noise of 0.07 × 100";
    // 0.29 × 100 is 28.999999999999996 in a double, so cutting off the fraction would show 28%.
    EXPECT_EQ(text(panel, "role_atkDodge"), "29%");
    EXPECT_EQ(text(panel, "role_spellDodge"), "0%");
    EXPECT_EQ(text(panel, "role_speed"), "104");
    auto page = skin(panel)->part<Clip>("role_Page1");
    int shown = 0;
    // The grid is the second child of each part's container, and the parts count from 1.
    for (int part = 1; part <= RolePanelNew::PARTS; ++part)
        if (page->part<Container>("equip_" + std::to_string(part))->childAt(1).as<Grid>()->hasIcon()) ++shown;
    EXPECT_EQ(shown, 1) << "part 5's piece is not among the records";
}

// Another player's description is read into its ranges and bounds, or refused whole, and no screen is built of it.
TEST_F(RolePanelTest, AGarbledOutOfRangeOrOversizedPlayerIsRefused) {
    const Value good = Json::parse(R"({"equipmentData": {"equipments": [{"equipmentId": 77, "level": 3}]},
      "heroDateSo": {"level": 28, "name": "剑无痕", "job": 1001, "sex": 1, "equipment1": 77},
      "roleSo": {"heroHp": 1520.5}, "enterprise": 9000})")
                           .value;
    // Each case replaces the one value at the end of path in a copy of the good description.
    // 2147483648 is one more than a signed 32-bit integer can hold.
    struct Case {
        const char* what;
        std::vector<const char*> path;
        Value value;
    } cases[] = {
        {"a garbled level", {"heroDateSo", "level"}, "high"},
        {"attributes that are a list", {"roleSo"}, Value::list({1})},
        {"a garbled attribute", {"roleSo", "heroHp"}, Value::object()},
        {"a job of 2^31", {"heroDateSo", "job"}, 2147483648.0},
        {"a negative war power", {"enterprise"}, -1},
        {"a name of ten thousand characters", {"heroDateSo", "name"}, std::string(10000, 'x')},
        {"a hundred thousand pieces", {"equipmentData", "equipments"}, repeated(100000, Value::object())},
    };
    // The undamaged description has to parse, or the refusals below would prove nothing about the
    // damage.
    EXPECT_NO_THROW(make<OtherRoleVo>()->parse(good));
    for (const Case& c : cases) {
        EXPECT_THROW(make<OtherRoleVo>()->parse(damaged(good, c.path, c.value)), RefusedReply) << c.what;
    }
}

TEST_F(RolePanelTest, OpeningAndClosingEachScreenLeavesNothingBehind) {
    // Piece 601 is of type 5, so the change panel opened for part 5 has something to list, while
    // 602 of type 6 does not belong there.
    piece(601, 3501, false);
    piece(602, 3601, false);
    auto vo = other(R"({"heroDateSo": {"level": 28, "name": "剑无痕", "job": 1001, "sex": 1}})");
    auto cycle = [&] {
        for (int i = 0; i < 200; ++i) {
            // Each screen opens and closes within one turn, before its power request can be
            // answered.
            turn([&] {
                auto own = app->addChild(make<RolePanelNew>());
                own->removeFromParent();
                auto others = app->addChild(make<RolePanelNew>(vo));
                others->removeFromParent();
                auto change = app->addChild(make<ChangeEqpPanel>(Value(5)));
                change->removeFromParent();
            });
            // The recorded requests own callbacks. Left in place they would pile up round after
            // round and blur the count of live objects.
            links->calls.clear();
        }
    };
    // The first round fills the picture cache.
    cycle();
    std::int64_t before = settledLiveCount();
    cycle();
    settledLiveCount();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(RolePanelTest, ARolledValueAboveOneIsFlatAndTheRestAPercentage) {
    // 1 is the limit and still counts as a share, giving 100%, while 1.5 is shown as it stands.
    // 0.29 checks the rounding again.
    const std::pair<double, const char*> cases[] = {{1, "100%"}, {1.5, "1.5"}, {0.05, "5%"}, {0.29, "29%"}, {40, "40"}};
    for (auto [value, shown] : cases) EXPECT_EQ(ChangeEqpPanel::rolledValue(value), shown) << value;
    EXPECT_EQ(ChangeEqpPanel::getAttName(HeroManager::ATTR_HEALTHPOINT), "生命值　  ");
    EXPECT_EQ(ChangeEqpPanel::getAttName(HeroManager::ATTR_DODGE1), "物理躲避 ");
    // A number without an attribute name gives an empty string.
    EXPECT_EQ(ChangeEqpPanel::getAttName(11), "");
}

TEST_F(RolePanelTest, AWearReplyAfterItsScreenClosedStillWearsThePiece) {
    auto ring = piece(601, 3501, false);
    ring->isBand = true;
    // Part 5 starts at 0, so the 601 found there at the end can only come from the reply.
    HeroManager::inst().equipeDownDic = {{5, 0}};
    // The reply waits at the gateway until the test opens "wear", which fixes the order: request
    // sent, screen closed, answer received.
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::heldUntil("wear", TestGateway::ok({{"equipmentId", 601}, {"part", 5}}));
    });
    ASSERT_EQ(EquipParts::typeOf(*ring), EquipParts::RING);
    ASSERT_EQ(ItemCenter::inst().equipmentIdDic.size(), 1u);
    auto change = make<ChangeEqpPanel>(Value(EquipParts::RING));
    turn([&] { app->addChild(change); });
    auto skin = change->childAt(0).as<Clip>();
    auto button = skin->part<Clip>("changeBtn");
    // The list has no part name to ask for, so it is picked out of the skin's children by its
    // type.
    Ref<CustomList> strip;
    for (const auto& child : skin->children())
        if (auto found = child.as<CustomList>()) strip = found;
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->content().size(), 1u);
    auto cell = strip->content()[0];
    // The pick goes through the stage as a press and release at the same point, because the list
    // has to tell a tap from a drag.
    turn([&] { stage->touchBegin(0, cell->localToGlobal({50, 50})); });
    turn([&] { stage->touchEnd(0, cell->localToGlobal({50, 50})); });
    EXPECT_NE(cell->filters().size(), 0u) << "the picked cell greys";
    turn([&] { button->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    // The request must have reached the gateway before the screen closes, or the test would not
    // cover a reply that is on its way.
    pumpUntil([&] { return gateway.count() == 1; });
    EXPECT_EQ(gateway.received()[0].envelope["data"]["part"], Value(5));
    turn([&] { change->removeFromParent(); });
    // The test gives up its own reference to the panel too, so the reply's handler cannot lean on
    // the test keeping it alive.
    change.reset();
    gateway.open("wear");
    pumpUntil([&] { return ring->isEquip; });
    EXPECT_EQ(HeroManager::inst().equipeDownDic[5], 601);
}
