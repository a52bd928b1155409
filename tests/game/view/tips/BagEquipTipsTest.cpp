/*
 * Checks the bag's equipment tip: the text it builds from a piece in the store, the buttons that
 * each kind shows, and the requests for dropping and wearing. The tip is given an equipment id and
 * looks the piece up, so the piece has to exist before open() is called. The tip stays up until
 * the reply has been handled, and the bag and the worn parts change with that reply.
 */
#include "TipTables.h"
#include "TipsFixture.h"
#include "game/view/panel/bag/BagEquipTips.h"

using namespace tipTables;

class BagEquipTipsTest : public TipsFixture {
protected:
    BagEquipTipsTest() { tables(all()); }

    Ref<BagEquipTips> open(int kind, std::int32_t equipmentId) {
        auto tips = make<BagEquipTips>(kind);
        tips->setEquipTips(equipmentId);
        app->addChild(tips);
        return tips;
    }
    static Ref<Clip> skinOf(const Ref<BagEquipTips>& tips) { return tips->childAt(0).as<Clip>(); }
};

TEST_F(BagEquipTipsTest, ItWritesThePieceAndItsAttributesAndTheButtonsOfItsKind) {
    // Only the first and third rolled attributes are set, so the line of the second, type5, stays
    // empty instead of closing up. Rates are written as a percentage, 0.07 as +7%, and plain
    // values keep their fraction, 12.5 as +12.5.
    auto sword = piece(1, SWORD);
    sword->level = 3;
    sword->effectType1 = 7;
    sword->effectValue1 = 0.07;
    sword->effectType3 = 10;
    sword->effectValue3 = 12.5;
    auto tips = open(1, 1);
    auto skin = skinOf(tips);
    std::vector<std::string> lines;
    for (int n = 1; n <= 6; ++n) lines.push_back(text(skin, ("type" + std::to_string(n)).c_str()));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"攻击   10一16", "生命值   +220", "", "命中   +7%", "", "速度   +12.5"}));
    EXPECT_EQ(text(skin, "nameLine"), "青锋剑+3");
    EXPECT_EQ(text(skin, "type"), "武器");
    EXPECT_TRUE(skin->part<Clip>("equipBtn")->visible() && skin->part<Clip>("giveUpBtn")->visible());
    EXPECT_FALSE(skin->part<Clip>("takeOffBtn")->visible());
    EXPECT_EQ(tips->guide("equipTipsUseBtn"), skin->part<Clip>("equipBtn"));
    shot("bagEquipTips");

    // The same tip is filled again with an id that is not stored, so the old lines must be cleared
    // and not left standing.
    tips->setEquipTips(404);
    EXPECT_EQ(text(skin, "type1"), "") << "a piece the store lacks leaves the tip empty";
    auto worn = skinOf(open(2, 1));
    EXPECT_TRUE(worn->part<Clip>("takeOffBtn")->visible());
    EXPECT_FALSE(worn->part<Clip>("equipBtn")->visible() || worn->part<Clip>("giveUpBtn")->visible());
}

TEST_F(BagEquipTipsTest, DiscardingAndWearingEmptyTheCellAndCloseOnTheReply) {
    bagCells();
    // Starts out unbound, which lets the last checks tell whether wearing it touches the flag.
    auto helmet = piece(5, HELMET, false);
    auto dropped = piece(6, RING);
    ItemCenter::inst().addEquipment(5);
    ItemCenter::inst().addEquipment(6);
    // The replies name the ids and the part that the client then acts on, so they match the pieces
    // made above.
    script(ServiceName::DROP, {{"id", 6}});
    script(ServiceName::EQUIP, {{"equipmentId", 5}, {"part", 4}});

    auto drop = open(1, 6);
    tap(skinOf(drop), "giveUpBtn");
    // Checked before settle(), while the reply is still outstanding.
    EXPECT_TRUE(drop->parent()) << "the tip waits for the reply";
    settle();
    EXPECT_EQ(sent(ServiceName::DROP), std::vector<Value>({Value{{"type", 2}, {"id", 6}}}));
    EXPECT_FALSE(ItemCenter::inst().equipmentIdDic.contains(6));
    EXPECT_FALSE(drop->parent());

    auto wear = open(1, 5);
    tap(skinOf(wear), "equipBtn");
    settle();
    EXPECT_EQ(sent(ServiceName::EQUIP), std::vector<Value>({Value{{"equipmentId", 5}, {"part", 4}}}));
    EXPECT_TRUE(helmet->isEquip);
    EXPECT_FALSE(helmet->isBand) << "this tip leaves the bound flag alone";
    EXPECT_EQ(HeroManager::inst().equipeDownDic[4], 5);
    // The helmet was added first and so lay in cell 1, which wearing it empties.
    EXPECT_FALSE(cell(1)->hasIcon());
    EXPECT_FALSE(wear->parent());
}
