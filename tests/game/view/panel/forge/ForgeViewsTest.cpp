/*
 * Drives the forge's panels by taps and checks what they show, what they send and what a reply
 * does to the shared stores. A typical test fills ItemCenter with stacks and pieces, scripts the
 * gateway's answer, opens a view, taps cells and buttons, and then reads the skin, RoleData and
 * ItemCenter. The small tables built here supply the numbers behind the expected texts, so a
 * changed row changes the expectations of several tests. The store must be filled before a view is
 * opened or a piece is placed, because cells are picked by their position in the strip.
 */
#include <algorithm>
#include <functional>

#include "../../tips/TipsFixture.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/forge/ComposePanel.h"
#include "game/view/panel/forge/ConversionPanel.h"
#include "game/view/panel/forge/DecomposePanel.h"
#include "game/view/panel/forge/ForgeCells.h"
#include "game/view/panel/forge/ForgeMainPanel.h"
#include "game/view/panel/forge/StrengthPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// These ids tie the table rows together. LOST_SHARD has an item row, but no equipment row names it
// as its fragment; NAMELESS_STUFF has no item row and appears only as the gem of one forge row.
enum : int {
    IRON = 10017,
    STONE = 10002,
    CHARM = 10007,
    SHARD = 10006,
    LOST_SHARD = 10099,
    NAMELESS_STUFF = 10098,
    SWORD = 3001,
    RING = 3501,
    STAFF = 3103,
    CLOTHES = 3302,
    NECKLACE = 3202,
};

// A row costs 5 IRON, 2 STONE and 1500 of currency kind 3 unless `more` says otherwise. `ratio` is
// the share that fails, so 0.8 is shown as a 20% chance.
Value forgeRow(int id, int level, int quality, double ratio, double effectValue, Value more = Value::object()) {
    Value row{{"recordId", id},     {"level", level},   {"quality", quality},
              {"type", 1},          {"ratio", ratio},   {"effectValue", effectValue},
              {"price", 1500},      {"comsuneType", 3}, {"stuffId", IRON},
              {"styffCounts", 5},   {"gem", STONE},     {"gemCount", 2},
              {"luckyItem", CHARM}, {"luckyAmount", 1}};
    // Written after the defaults, so a key in `more` replaces the default of the same name.
    for (const auto& [key, value] : more.entries()) row.set(key, value);
    return row;
}

// `value` matters for the charm alone here: its 0.1 lifts a 20% rate to 30%.
Value item(int id, const char* name, int type, int quality, double value = 0) {
    return {{"cfgItemId", id}, {"name", name}, {"icon", id}, {"quality", quality}, {"type", type}, {"value", value}};
}

// Only the fields common to the pieces are set here. Effects, yield and fragment come through
// `more`, so a piece without a second effect simply lacks those keys.
Value equipment(int id, const char* name, int quality, Value more) {
    Value row{{"cfgEquipmentId", id}, {"name", name}, {"type", 1}, {"icon", id}, {"quality", quality}};
    for (const auto& [key, value] : more.entries()) row.set(key, value);
    return row;
}

// Jade rows at levels 0 to 4 with failure shares whose odds float noise would cut short, a white row at 0 only
// (the ring at +5 has none), a blue row charging yuanbao and a pink one bound yuanbao; a staff of attack 90 to 120
// and hit 0.03 to 0.06, a sword whose shards make it, clothes of health.
std::vector<std::pair<std::string, Value>> forgeTables() {
    // A forge row is found by the piece's quality and level together: the jade sword (quality 2)
    // at +2 meets row 3, the staff (quality 3) at +4 meets row 7, and the clothes (quality 4) at 0
    // meet row 8.
    return {
        {"cfg_forge",
         Value::list({forgeRow(1, 0, 2, 0.1, 1.0), forgeRow(2, 1, 2, 0.92, 1.1), forgeRow(3, 2, 2, 0.8, 1.2),
                      forgeRow(4, 3, 2, 0.9, 1.3), forgeRow(5, 4, 2, 0.4, 1.4), forgeRow(6, 0, 1, 0.1, 1.0),
                      forgeRow(7, 4, 3, 0.5, 1.4, {{"comsuneType", 1}, {"price", 40}}),
                      forgeRow(8, 0, 4, 0.5, 1.0, {{"comsuneType", 2}, {"price", 30}, {"gem", NAMELESS_STUFF}})})},
        {"cfg_item", Value::list({item(IRON, "玄铁", 7, 1), item(STONE, "灵石", 7, 2), item(CHARM, "幸运符", 7, 2, 0.1),
                                  item(SHARD, "青锋剑碎片", 9, 2), item(LOST_SHARD, "残片", 9, 2)})},
        {"cfg_equipment",
         Value::list(
             {equipment(SWORD, "青锋剑", 2,
                        {{"effectType1", 2},
                         {"effectValueMin1", 20},
                         {"effectValueMax1", 30},
                         {"effectType2", 7},
                         {"effectValueMin2", 0.02},
                         {"effectValueMax2", 0.05},
                         {"resolveItemId", IRON},
                         {"resolveNums", 1},
                         {"fragmentId", SHARD},
                         {"fragmentNumber", 5}}),
              equipment(STAFF, "<赤霄>", 3,
                        {{"effectType1", 2},
                         {"effectValueMin1", 90},
                         {"effectValueMax1", 120},
                         {"effectType2", 7},
                         {"effectValueMin2", 0.03},
                         {"effectValueMax2", 0.06}}),
              equipment(CLOTHES, "天蚕衣", 4, {{"effectType1", 1}, {"effectValueMin1", 90}, {"effectValueMax1", 90}}),
              equipment(RING, "铜戒", 1, {{"effectType1", 3}, {"effectValueMin1", 9}, {"effectValueMax1", 13}}),
              equipment(NECKLACE, "翡翠项链", 2, {{"effectType1", 1}, {"effectValueMax1", 160}})})},
    };
}

// Looks at the direct children only and takes the first list. The result is empty when the skin
// has none, which tapCell checks before it uses the strip.
Ref<CustomList> stripOf(const Clip& skin) {
    for (const auto& child : skin.children())
        if (auto list = child.as<CustomList>()) return list;
    return {};
}

}  // namespace

/// The forge's views on the document object, against a gateway that answers as each test scripts it.
class ForgeViewsTest : public TipsFixture {
protected:
    // The 50000 silver is the baseline that the tests of refused replies compare against, so
    // changing it means changing them too.
    ForgeViewsTest() {
        tables(forgeTables());
        RoleData::inst().setSilver(50000);
    }

    // The view goes onto the app and a reference goes to the caller. It stays on the app until it
    // is removed, even if the caller lets go of its reference.
    template <class View>
    Ref<View> open() {
        auto view = make<View>();
        turn([&] { app->addChild(view); });
        return view;
    }
    void tapPart(const Ref<Clip>& skin, const char* part) {
        turn([&] { tap(skin, part); });
    }
    /// Taps one of the forge's tabs, which lie over its view.
    void tapTab(const Ref<ForgeMainPanel>& forge, const char* name) {
        for (const auto& child : forge->children())
            if (child->name() == name) {
                // The tab's box is taken in stage coordinates because the touch is given to the
                // stage; its centre is the point pressed.
                Rect r = child->bounds(stage.get());
                Point at{r.x + r.width / 2, r.y + r.height / 2};
                turn([&] { stage->touchBegin(1, at); });
                turn([&] { stage->touchEnd(1, at); });
                // Leaves at once, as the tap may swap the forge's view and so change the children
                // this loop is walking.
                return;
            }
        // Records a failure without stopping the test, so later expectations still run against the
        // old tab.
        ADD_FAILURE() << "no tab " << name;
    }
    /// Taps the strip's cell at `index` as a finger would: a press and release without a move.
    void tapCell(const Ref<Clip>& skin, std::size_t index) {
        auto list = stripOf(*skin);
        // A failed ASSERT returns from this helper alone. The test is marked as failed but carries
        // on after the call.
        ASSERT_TRUE(list);
        ASSERT_LT(index, list->content().size());
        // The point is worked out before the press, from a spot inside the cell, so press and
        // release land on the same place even if the strip is rebuilt in between.
        Point at = list->content()[index]->localToGlobal({50, 50});
        turn([&] { stage->touchBegin(1, at); });
        turn([&] { stage->touchEnd(1, at); });
    }
    // The skin must hold a strip; unlike tapCell, this reads it without a check.
    static std::size_t stripSize(const Ref<Clip>& skin) { return stripOf(*skin)->content().size(); }
    // A cell counts as greyed as soon as it carries a filter of whatever kind.
    static bool greyed(const Ref<Clip>& skin, std::size_t index) {
        return !stripOf(*skin)->content()[index]->filters().empty();
    }
    static std::string count(const Ref<Clip>& skin, const char* cell) {
        return skin->part<Clip>(cell)->part<TextField>("num")->text();
    }
    // A shortage is recognised by the red in the count's markup. Lower-casing first makes the
    // match independent of how the hex digits are written, and the unsigned char parameter keeps
    // bytes above 127 valid for tolower.
    static bool shortShown(const Ref<Clip>& skin, const char* cell) {
        std::string markup = skin->part<Clip>(cell)->part<TextField>("num")->htmlText();
        std::transform(markup.begin(), markup.end(), markup.begin(), [](unsigned char c) { return std::tolower(c); });
        return markup.find("ff0000") != std::string::npos;
    }
    // Frame 4 is the off state; other frames, such as a pressed look, count as on.
    static bool buttonOn(const Ref<Clip>& skin, const char* name) {
        return skin->part<Clip>(name)->currentFrame() != 4;
    }

    /// The strengthening view with the piece of `equipmentId` placed.
    Ref<StrengthPanel> placed(std::int32_t equipmentId) {
        auto view = open<StrengthPanel>();
        // The tap on grid1 makes the strip offer the pieces before a cell is chosen from it.
        tapPart(view->skin(), "grid1");
        auto& store = ItemCenter::inst().equipmentIdDic;
        std::size_t at = 0;
        // Turns an equipment id into a strip index by counting the unworn pieces stored ahead of
        // it. This relies on the strip listing unworn pieces in the store's order, so the wanted
        // piece must not be worn. With an unknown id the index ends up equal to the number of
        // unworn pieces, and tapCell reports it as out of range.
        for (const auto& [id, eqp] : store) {
            if (id == equipmentId) break;
            if (!eqp->isEquip) ++at;
        }
        tapCell(view->skin(), at);
        return view;
    }
};

// Stacks of 3, 4 and 6 for a need of 5: the first two are taken, the count tells all 13, and the last stack
// sent makes up the need.
TEST_F(ForgeViewsTest, StrengtheningTakesStacksUntilTheNeedAndSendsTheLastOneShort) {
    stack(1, IRON, 3);
    stack(2, IRON, 4);
    stack(3, IRON, 6);
    stack(4, STONE, 9);
    stack(5, CHARM, 3);
    stack(6, CHARM, 1);
    auto sword = piece(101, SWORD);
    // Level 2 selects the jade row that fails at 0.8 and asks for 5 IRON, 2 STONE and 1 CHARM.
    sword->level = 2;
    auto view = placed(101);
    auto skin = view->skin();
    EXPECT_EQ(count(skin, "grid2"), "13/5");
    EXPECT_FALSE(shortShown(skin, "grid2"));
    EXPECT_EQ(count(skin, "grid3"), "9/2");
    // Stacks 1 and 2 hold 3 + 4 = 7, which covers 5, so stack 3 is counted in the 13 but not
    // picked.
    EXPECT_EQ(view->clicks1().size(), 2u);
    EXPECT_EQ(text(skin, "rateTxt"), "20%") << "0.8 fails, 20 in a hundred succeed";
    EXPECT_TRUE(buttonOn(skin, "forgeBtn"));

    // Charms are not picked automatically: tapping their cell turns the strip over to them, one
    // cell for each stack.
    tapPart(skin, "grid4");
    ASSERT_EQ(stripSize(skin), 2u) << "the charms";
    tapCell(skin, 0);
    EXPECT_EQ(text(skin, "rateTxt"), "30%");
    // Only the tapped stack is counted, 3 and not the 4 of both charm stacks, unlike the material
    // count above.
    EXPECT_EQ(count(skin, "grid4"), "3/1");
    tapCell(skin, 1);
    // The row needs a single charm and the first stack already covers it, so the second tap adds
    // nothing and leaves its cell ungreyed.
    EXPECT_EQ(view->clicks3().size(), 1u) << "the cap is reached";
    EXPECT_FALSE(greyed(skin, 1));

    tapPart(skin, "forgeBtn");
    // The request reaches the gateway some time after the tap, so reading it without this wait
    // could index an empty list.
    pumpUntil([&] { return !sent("FORGE").empty(); });
    Value args = sent("FORGE")[0];
    EXPECT_EQ(args["equipmentId"], Value(101));
    // The request names stacks by their own ids, not by item ids, and the two lists run in
    // parallel: 3 from stack 1 and the remaining 2 from stack 2.
    EXPECT_EQ(args["stuffEquipmentItem"], Value::list({1, 2}));
    EXPECT_EQ(args["stuffEquipmentAmountList"], Value::list({3, 2}));
    EXPECT_EQ(args["itemList"], Value::list({4}));
    EXPECT_EQ(args["itemAmountList"], Value::list({2}));
    EXPECT_EQ(args["luckyItemId"], Value(5));
    // One charm goes out although the chosen stack holds 3: the row's need is sent, not the size
    // of the stack.
    EXPECT_EQ(args["luckyItemAmount"], Value(1));
}

TEST_F(ForgeViewsTest, WhatTheStoreOrTheTablesLackLeavesTheButtonOff) {
    // The gem is in plentiful supply, so for the sword it is the missing iron alone that keeps the
    // button off.
    stack(4, STONE, 9);
    auto sword = piece(101, SWORD);
    auto ring = piece(102, RING);
    // The ring is of quality 1, and the only row for that quality is at level 0.
    ring->level = 5;
    auto clothes = piece(103, CLOTHES);

    // No iron at all: the material still shows, short.
    auto view = placed(101);
    EXPECT_EQ(count(view->skin(), "grid2"), "0/5");
    EXPECT_TRUE(shortShown(view->skin(), "grid2"));
    EXPECT_FALSE(buttonOn(view->skin(), "forgeBtn"));

    // No row for the ring's level: placed and named, and nothing else.
    view = placed(102);
    auto skin = view->skin();
    EXPECT_TRUE(ForgeCells::holdsPicture(*skin->part<Clip>("grid1")));
    EXPECT_NE(html(skin, "goodName").find("铜戒"), std::string::npos);
    EXPECT_EQ(text(skin, "rateTxt"), "0");
    EXPECT_EQ(text(skin, "price"), "");
    EXPECT_EQ(text(skin, "att1"), "");
    for (const char* cell : {"grid2", "grid3", "grid4"}) {
        EXPECT_FALSE(ForgeCells::holdsPicture(*skin->part<Clip>(cell))) << cell;
        EXPECT_EQ(count(skin, cell), "") << cell;
    }
    // Without a row no charm is known either, so tapping the charm cell yields an empty strip.
    tapPart(skin, "grid4");
    EXPECT_EQ(stripSize(skin), 0u);
    EXPECT_FALSE(buttonOn(skin, "forgeBtn"));

    // A gem the item table lacks shows its count without a picture.
    view = placed(103);
    // The clothes use the row whose gem is NAMELESS_STUFF. The need of 2 comes from the forge row
    // and the 0 from the store, so the count can be written without an item row.
    EXPECT_FALSE(ForgeCells::holdsPicture(*view->skin()->part<Clip>("grid3")));
    EXPECT_EQ(count(view->skin(), "grid3"), "0/2");
}

// The numbers of a row's reals lose their float noise before they are cut or written.
TEST_F(ForgeViewsTest, TheRateThePriceAndThePreviewReadTheTablesWithoutFloatNoise) {
    // The charm merely lies in the store; until it is tapped it adds nothing to the rates below.
    stack(5, CHARM, 1);
    auto jade = piece(101, SWORD);
    jade->level = 1;
    // In doubles (1 - 0.92) * 100 comes out just under 8, so plain cutting would show 7%.
    EXPECT_EQ(text(placed(101)->skin(), "rateTxt"), "8%") << "0.92 fails";
    jade->level = 3;
    auto view = placed(101);
    // The same trap as above: (1 - 0.9) * 100 falls just short of 10 and would be cut to 9%.
    EXPECT_EQ(text(view->skin(), "rateTxt"), "10%") << "0.9 fails";
    EXPECT_EQ(text(view->skin(), "price"), "强化价格：1500银子");

    auto staff = piece(102, STAFF);
    // Level 4 at quality 3 brings a factor of 1.4: attack 90 to 120 becomes 126 to 168, and hit
    // 0.03 to 0.06 becomes 4.2% to 8.4%, shown as 4% to 8%.
    staff->level = 4;
    staff->effectType1 = 2;
    staff->effectValue1 = 45.6;
    staff->effectType2 = 7;
    staff->effectValue2 = 0.018;
    view = placed(102);
    auto skin = view->skin();
    EXPECT_EQ(text(skin, "att1"), "攻击　　 126 - 168");
    EXPECT_EQ(text(skin, "att2"), "命中　　 4% - 8%");
    // The piece's own values are not multiplied by the row's factor. Here 45.6 is cut to 45,
    // whereas the decomposing view writes 45.6 in full; a share below one keeps a decimal, so
    // 0.018 reads 1.8%.
    EXPECT_EQ(text(skin, "addAtt1"), "攻击　　 45");
    EXPECT_EQ(text(skin, "addAtt2"), "命中　　 1.8%");
    EXPECT_EQ(text(skin, "price"), "强化价格：40元宝");
    EXPECT_NE(html(skin, "goodName").find("&lt;赤霄&gt;"), std::string::npos) << "a name is escaped";

    piece(103, CLOTHES);
    view = placed(103);
    // Minimum and maximum are both 90 and the factor is 1, so a single number is written instead
    // of a range.
    EXPECT_EQ(text(view->skin(), "att1"), "生命值　 90");
    EXPECT_EQ(text(view->skin(), "price"), "强化价格：30绑定元宝");
}

// Won or lost, the reply sets the balance, the level and the stacks, walking its lists to the shorter, and skips
// what the store lacks; the view empties and offers the pieces again.
TEST_F(ForgeViewsTest, TheForgeReplyAppliesInFullAlsoAfterTheViewHasGone) {
    auto iron = stack(1, IRON, 6);
    auto stone = stack(4, STONE, 9);
    piece(101, SWORD)->level = 2;
    // The lists differ in length on purpose. Id 77 has no amount and the amount 9 has no id, so
    // only the first pair of each list counts: iron 6 - 5 = 1 and stone 9 - 2 = 7.
    script("FORGE", {{"success", false},
                     {"type", 3},
                     {"value", 48500},
                     {"equipmentId", 101},
                     {"level", 2},
                     {"stuffEquipmentItem", Value::list({1, 77})},
                     {"stuffEquipmentAmountList", Value::list({5})},
                     {"itemList", Value::list({4})},
                     {"itemAmountList", Value::list({2, 9})},
                     {"luckyItemId", 0}});
    auto view = placed(101);
    tapPart(view->skin(), "forgeBtn");
    turn([&] { view->removeFromParent(); });
    // The test's own reference goes too, before settle, so whatever applies the reply must not
    // depend on this view being alive.
    view.reset();
    settle();
    EXPECT_EQ(toasts(), std::vector<std::string>{"锻造失败！"});
    EXPECT_EQ(RoleData::inst().silver(), 48500);
    EXPECT_EQ(iron->amount, 1);
    EXPECT_EQ(stone->amount, 7);
    EXPECT_EQ(ItemCenter::inst().equipmentIdDic.at(101)->level, 2);

    // With empty lists the stacks stay as they are; this reply is about the raised level and the
    // view that is still open.
    script("FORGE", {{"success", true},
                     {"type", 3},
                     {"value", 47000},
                     {"equipmentId", 101},
                     {"level", 3},
                     {"stuffEquipmentItem", Value::list()},
                     {"stuffEquipmentAmountList", Value::list()},
                     {"itemList", Value::list()},
                     {"itemAmountList", Value::list()},
                     {"luckyItemId", 0}});
    // The first reply left 1 iron, short of the 5 needed, so a new stack has to arrive before the
    // button can be used again.
    stack(2, IRON, 9);
    view = placed(101);
    tapPart(view->skin(), "forgeBtn");
    settle();
    EXPECT_EQ(ItemCenter::inst().equipmentIdDic.at(101)->level, 3);
    EXPECT_FALSE(view->curMainEqp());
    EXPECT_EQ(text(view->skin(), "rateTxt"), "0");
    // Emptying the view also turns the strip back to the pieces, ready for the next choice.
    EXPECT_EQ(view->showing(), StrengthPanel::Strip::PIECES);
    EXPECT_EQ(count(view->skin(), "grid2"), "");
}

// A reply of the wrong shape is refused whole: nothing of it is applied and the view keeps its picks.
TEST_F(ForgeViewsTest, AForgeReplyOfTheWrongShapeChangesNothing) {
    auto iron = stack(1, IRON, 6);
    stack(4, STONE, 9);
    piece(101, SWORD)->level = 2;
    // One entry more than the reader accepts for a list, the smallest size that must be refused.
    Value::List tooMany(ReplyReader::ENTRIES + 1, Value(1));
    // The first reply has text where the balance belongs; the second is valid but for the long
    // list. Either would raise the sword to level 3 if it were applied field by field, which the
    // checks below would catch.
    for (Value bad :
         {Value{{"type", 3}, {"value", "lots"}, {"equipmentId", 101}, {"level", 3}},
          Value{
              {"type", 3}, {"value", 1}, {"equipmentId", 101}, {"level", 3}, {"stuffEquipmentItem", Value(tooMany)}}}) {
        script("FORGE", bad);
        auto view = placed(101);
        tapPart(view->skin(), "forgeBtn");
        settle();
        EXPECT_EQ(iron->amount, 6);
        EXPECT_EQ(RoleData::inst().silver(), 50000);
        EXPECT_EQ(ItemCenter::inst().equipmentIdDic.at(101)->level, 2);
        EXPECT_TRUE(view->curMainEqp()) << "the picks stay";
        // One pick is enough, since the single stack of 6 covers the need of 5.
        EXPECT_EQ(view->clicks1().size(), 1u);
    }
}

// Stacks of 3 and 4 for a need of 5: the first narrows the strip to its kind and reads 3/5, the second 7/5, a
// third is not taken, and the last stack sent makes up the need.
TEST_F(ForgeViewsTest, ComposingNarrowsTheStripCountsTheShardsAndSendsTheNeed) {
    // The strip follows the stack ids, so its cells are 6, 7, 8 and 9. The lost shard is therefore
    // at index 2, and the iron in stack 10 is filtered out by its type.
    stack(6, SHARD, 3);
    stack(7, SHARD, 4);
    stack(8, LOST_SHARD, 2);
    stack(9, SHARD, 2);
    stack(10, IRON, 4);
    auto view = open<ComposePanel>();
    auto skin = view->skin();
    ASSERT_EQ(stripSize(skin), 4u) << "every fragment, no iron";
    tapCell(skin, 2);
    EXPECT_TRUE(view->fragmentList().empty()) << "a fragment that makes nothing takes no tap";
    EXPECT_FALSE(buttonOn(skin, "okBtn"));

    // The strip now holds only the stacks of this shard, 6, 7 and 9, so the indexes used from here
    // on differ from those above.
    tapCell(skin, 0);
    EXPECT_EQ(stripSize(skin), 3u);
    EXPECT_TRUE(greyed(skin, 0));
    EXPECT_EQ(count(skin, "grid1"), "3/5");
    EXPECT_TRUE(shortShown(skin, "grid1"));
    EXPECT_TRUE(ForgeCells::holdsPicture(*skin->part<Clip>("grid2")));
    EXPECT_EQ(text(skin, "addAtt1"), "    ??? ?????");
    EXPECT_EQ(text(skin, "att1"), "攻击　　 20 - 30");
    EXPECT_EQ(text(skin, "att2"), "命中　　 2% - 5%");
    EXPECT_TRUE(buttonOn(skin, "okBtn"));
    tapCell(skin, 1);
    EXPECT_EQ(count(skin, "grid1"), "7/5");
    // Stack 9 is of the right kind, but the 7 already picked cover the need of 5, so the tap is
    // ignored.
    tapCell(skin, 2);
    EXPECT_EQ(view->fragmentList().size(), 2u);

    // Taking 3 empties stack 6, which then leaves the store, while taking 2 leaves stack 7 with 2.
    // The reward brings the new piece with its own id, 201.
    script("COMPOSE", {{"isSuccess", true},
                       {"stuffId", Value::list({6, 7})},
                       {"stuffNum", Value::list({3, 2})},
                       {"reward", {{"equipRewardList", Value::list({Value{{"id", 201}, {"cfgId", SWORD}}})}}}});
    tapPart(skin, "okBtn");
    settle();
    Value args = sent("COMPOSE")[0];
    EXPECT_EQ(args["stuffList"], Value::list({6, 7}));
    EXPECT_EQ(args["stuffAmountList"], Value::list({3, 2}));
    EXPECT_TRUE(ItemCenter::inst().equipmentIdDic.contains(201));
    EXPECT_FALSE(ItemCenter::inst().itemIdDic.contains(6));
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(7)->amount, 2);
    // Stacks 7, 8 and 9 remain: the lost shard is offered again once the choice has been cleared.
    EXPECT_EQ(stripSize(skin), 3u) << "every fragment again";
    EXPECT_FALSE(buttonOn(skin, "okBtn"));
}

TEST_F(ForgeViewsTest, DecomposingShowsTheYieldAndTheReplyTakesThePiece) {
    auto sword = piece(101, SWORD);
    sword->effectType1 = 2;
    sword->effectValue1 = 45.6;
    // A worn piece stays in the store but must not be offered, or the player could break up what
    // is being used.
    piece(102, RING)->isEquip = true;
    auto view = open<DecomposePanel>();
    auto skin = view->skin();
    ASSERT_EQ(stripSize(skin), 1u) << "the worn ring is not offered";
    tapCell(skin, 0);
    EXPECT_EQ(count(skin, "grid2"), "1");
    EXPECT_EQ(text(skin, "addAtt1"), "攻击　　 45.6");
    EXPECT_EQ(text(skin, "att1"), "攻击　　 20 - 30") << "the type's row of level 0";
    // The level is changed behind the open view, so the second tap shows that the range is looked
    // up afresh. Without a row there is no factor, and the line stays blank.
    sword->level = 9;
    tapCell(skin, 0);
    EXPECT_EQ(text(skin, "att1"), "") << "no row of level 9";

    // The reply names the piece to take away and carries the yield in its reward. Both are
    // applied: piece 101 goes and stack 50 arrives.
    script("RESOLVE",
           {{"isSuccess", true},
            {"equipmentId", 101},
            {"reward", {{"itemRewardList", Value::list({Value{{"id", 50}, {"cfgId", IRON}, {"amount", 1}}})}}}});
    tapPart(skin, "okBtn");
    settle();
    EXPECT_FALSE(ItemCenter::inst().equipmentIdDic.contains(101));
    EXPECT_TRUE(ItemCenter::inst().itemIdDic.contains(50));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"获得道具: 玄铁*1", "分解成功！"})) << "the yield, then the result";
    EXPECT_EQ(stripSize(skin), 0u);
    EXPECT_FALSE(view->decomposeData());
}

// A source at +2 offers the jade pieces below it, worn or not; the reply moves the levels and sets the yuanbao.
TEST_F(ForgeViewsTest, ConversionOffersLowerPiecesOfTheQualityAndTheReplyMovesTheLevels) {
    // The four pieces cover one condition each: the sword is the source, the worn necklace is
    // lower and jade, the second necklace is jade but level with the source, and the staff is
    // lower but of another quality.
    auto source = piece(101, SWORD);
    source->level = 2;
    auto worn = piece(102, NECKLACE);
    worn->isEquip = true;
    piece(103, NECKLACE)->level = 2;
    piece(104, STAFF)->level = 1;
    auto view = open<ConversionPanel>();
    auto skin = view->skin();
    // Pieces 101, 103 and 104 are above level 0; the worn necklace is not, so it cannot be a
    // source.
    EXPECT_EQ(stripSize(skin), 3u) << "the strengthened pieces";
    tapCell(skin, 0);
    EXPECT_EQ(view->filterType(), ConversionPanel::TARGETS);
    ASSERT_EQ(stripSize(skin), 1u) << "only the worn necklace is lower and jade";
    EXPECT_FALSE(buttonOn(skin, "okBtn"));
    // The same index now means something else: after the source was chosen the strip lists
    // targets, so this picks the necklace.
    tapCell(skin, 0);
    EXPECT_TRUE(buttonOn(skin, "okBtn"));

    script("EQUIP_TRANSFORMATION", {{"value", 80},
                                    {"equipmentId", 101},
                                    {"equipmentLevel", 0},
                                    {"equipmentTransId", 102},
                                    {"equipmentTransLevel", 2}});
    tapPart(skin, "okBtn");
    settle();
    // Only the two ids are sent. The new levels and the balance are taken from the reply, not
    // worked out by the view.
    EXPECT_EQ(sent("EQUIP_TRANSFORMATION")[0], Value({{"equipmentId", 101}, {"equipmentTransId", 102}}));
    EXPECT_EQ(RoleData::inst().gold(), 80);
    EXPECT_EQ(source->level, 0);
    EXPECT_EQ(worn->level, 2);
    EXPECT_EQ(view->filterType(), ConversionPanel::SOURCES);
    EXPECT_FALSE(view->eqp1());
}

// The first tap on the strengthening tab builds it anew; a tab tapped again keeps its view and its picks.
TEST_F(ForgeViewsTest, EachTabBuildsItsViewAnewAndTheLastTappedDoesNothing) {
    // The forge opens with the strengthening view although no tab has been tapped yet.
    auto forge = open<ForgeMainPanel>();
    auto first = forge->view();
    ASSERT_TRUE(first.as<StrengthPanel>());
    tapTab(forge, "tab1");
    // `first` still holds the old view, so the new one cannot be given the same address and be
    // mistaken for it.
    EXPECT_NE(forge->view(), first);
    auto rebuilt = forge->view();
    tapTab(forge, "tab1");
    EXPECT_EQ(forge->view(), rebuilt);
    // The lambdas capture nothing, so they convert to plain function pointers; each tells whether
    // the view is of the class its tab should build.
    const std::pair<const char*, bool (*)(const Ref<State>&)> tabs[] = {
        {"tab2", [](const Ref<State>& v) { return bool(v.as<DecomposePanel>()); }},
        {"tab3", [](const Ref<State>& v) { return bool(v.as<ComposePanel>()); }},
        {"tab4", [](const Ref<State>& v) { return bool(v.as<ConversionPanel>()); }},
    };
    for (const auto& [tab, is] : tabs) {
        tapTab(forge, tab);
        EXPECT_TRUE(is(forge->view())) << tab;
        EXPECT_EQ(forge->view()->y(), ForgeMainPanel::VIEW_Y);
    }
}

TEST_F(ForgeViewsTest, OpeningClosingAndSwitchingTabsLeavesNothingBehind) {
    stack(1, IRON, 6);
    stack(6, SHARD, 3);
    piece(101, SWORD)->level = 2;
    auto cycle = [&] {
        for (int round = 0; round < 100; ++round) {
            auto forge = open<ForgeMainPanel>();
            // tab1 comes last so that the strengthening view is showing when its grid1 is tapped
            // below.
            for (const char* tab : {"tab2", "tab3", "tab4", "tab1"}) tapTab(forge, tab);
            tapPart(forge->view().as<StrengthPanel>()->skin(), "grid1");
            turn([&] { forge->removeFromParent(); });
            // The standalone form of the strengthening view is built in its own way, so its
            // opening and closing are exercised as well.
            auto alone = make<StrengthPanel>(StrengthPanel::alone());
            turn([&] { app->addChild(alone); });
            turn([&] { alone->removeFromParent(); });
        }
    };
    // A first run lets objects that are made once and then kept come into being. Only the second
    // run is measured, so they are not counted as left behind.
    cycle();
    std::int64_t before = settledLiveCount();
    cycle();
    EXPECT_EQ(settledLiveCount(), before);
}

// Refused, unreadable, of the wrong kind or past its bounds, a reply changes neither the store nor the balances,
// and the view keeps what was chosen.
TEST_F(ForgeViewsTest, EveryCommandOfTheForgeIgnoresABadReplyAndKeepsItsChoices) {
    // The store lets all four commands be sent: iron and stone for the sword at +2, five shards
    // for one composition, a piece to decompose, and a level 0 necklace as a lower jade target.
    stack(1, IRON, 6);
    stack(4, STONE, 9);
    stack(6, SHARD, 5);
    piece(101, SWORD)->level = 2;
    piece(102, NECKLACE);
    RoleData::inst().setGold(100);
    Value::List tooMany(ReplyReader::ENTRIES + 1, Value(6));
    // `choose` opens a view and makes its picks, and `choicesKept` later asks that same view
    // whether they are still there. The two bad replies are data for a command that is otherwise
    // answered normally.
    struct Case {
        const char* command;
        std::function<Ref<Clip>()> choose;
        const char* button;
        std::function<bool()> choicesKept;
        Value badShape;
        Value oversized;
    };
    // Declared ahead of the table because its lambdas capture them by reference: `choose` assigns
    // the view and `choicesKept` reads it.
    Ref<StrengthPanel> strength;
    Ref<ComposePanel> compose;
    Ref<DecomposePanel> decompose;
    Ref<ConversionPanel> conversion;
    const Case cases[] = {
        {"FORGE", [&] { return (strength = placed(101))->skin(); }, "forgeBtn",
         [&] { return bool(strength->curMainEqp()); },
         Value{{"type", 3}, {"value", -5}, {"equipmentId", 101}, {"level", 3}},
         Value{{"type", 3}, {"value", 1}, {"equipmentId", 101}, {"level", 3}, {"itemList", Value(tooMany)}}},
        {"RESOLVE",
         [&] {
             decompose = open<DecomposePanel>();
             tapCell(decompose->skin(), 0);
             return decompose->skin();
         },
         "okBtn", [&] { return bool(decompose->decomposeData()); }, Value{{"equipmentId", "101"}, {"reward", 3}},
         Value{{"equipmentId", 101}, {"reward", {{"itemRewardList", Value(tooMany)}}}}},
        {"COMPOSE",
         [&] {
             compose = open<ComposePanel>();
             tapCell(compose->skin(), 0);
             return compose->skin();
         },
         "okBtn", [&] { return compose->fragmentList().size() == 1; },
         Value{{"stuffId", Value::list({6})}, {"stuffNum", Value::list({"five"})}},
         Value{{"stuffId", Value(tooMany)}, {"stuffNum", Value::list({5})}}},
        {"EQUIP_TRANSFORMATION",
         [&] {
             conversion = open<ConversionPanel>();
             tapCell(conversion->skin(), 0);
             tapCell(conversion->skin(), 0);
             return conversion->skin();
         },
         "okBtn", [&] { return conversion->eqp1() && conversion->eqp2(); },
         Value{{"value", 1.5e12}, {"equipmentId", 101}, {"equipmentLevel", 0}},
         Value{{"value", Value(tooMany)}, {"equipmentId", 101}}},
    };
    // Four commands with four answers each run against one store that is never refilled, so a
    // change let through by one round would also show in the rounds after it.
    for (const auto& c : cases) {
        // Four ways to fail: an error code, bytes that cannot be unpacked, fields of the wrong
        // kind or range, and a list past its limit.
        const TestGateway::Reply answers[] = {TestGateway::refused(1060), TestGateway::bytes("not a zlib stream"),
                                              TestGateway::ok(c.badShape), TestGateway::ok(c.oversized)};
        for (const auto& answer : answers) {
            gateway.answer([&](const TestGateway::Received& r) {
                // A copy, because the answer is const and the packet id below differs from request
                // to request.
                auto reply = answer;
                // The id of the request is echoed into the data, so that a reply is turned down
                // for its contents and not for lacking the id. Answers without a data object go
                // out unchanged.
                if (reply.json.isObject() && reply.json["data"].isObject())
                    reply.json["data"].set("packetId", r.envelope["data"]["packetId"]);
                return reply;
            });
            // Every answer gets a newly opened view with new picks, so picks kept from an earlier
            // round cannot make the check pass.
            auto skin = c.choose();
            tapPart(skin, c.button);
            settle();
            EXPECT_TRUE(c.choicesKept()) << c.command;
            // The reply's ids point at real entries, such as stack 6 and piece 101, so applying
            // even a part of it could show up in these values.
            EXPECT_EQ(ItemCenter::inst().itemIdDic.at(6)->amount, 5) << c.command;
            EXPECT_EQ(ItemCenter::inst().itemIdDic.at(1)->amount, 6) << c.command;
            EXPECT_TRUE(ItemCenter::inst().equipmentIdDic.contains(101)) << c.command;
            EXPECT_EQ(ItemCenter::inst().equipmentIdDic.at(101)->level, 2) << c.command;
            EXPECT_EQ(RoleData::inst().gold(), 100) << c.command;
            EXPECT_EQ(RoleData::inst().silver(), 50000) << c.command;
        }
    }
}
