/*
 * Checks the goods and equipment tips that the tip manager opens: their texts, pictures and
 * buttons, and what using, selling, wearing and taking off do to the shared stores. Most tests put
 * a stack or a piece into the stores, script the reply of a service, show the tip, tap a button
 * and settle. The request is sent by the tap, while the bag, the money and the worn parts change
 * once the reply is handled. Tips are found by symbol name on the stage, so one is looked up after
 * it has been shown.
 */
#include "TipTables.h"
#include "TipsFixture.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/SkillManager.h"
#include "game/view/compement/Alert.h"
#include "platform/text/Markup.h"

using namespace tipTables;

namespace {

/// Counts the announcements that the combat power changed.
class PowerWatch : public Object {
public:
    void onPower(UpdateChangeEvent&) { ++heard; }
    int heard = 0;
};

// True once the loader holds pixels. An icon may already be in the grid while its file is still
// loading, so the child alone is not enough.
bool pictured(const Ref<Clip>& tip) {
    auto sp = tip->part<Clip>("grid")->part<Clip>("sp");
    auto icon = sp->numChildren() ? sp->childAt(0).as<IconLoader>() : Ref<IconLoader>();
    return icon && icon->content().pixels();
}

// Gives an empty text both for a grid without a child and for a child that is no icon loader.
std::string iconOf(const Ref<Clip>& tip) {
    auto sp = tip->part<Clip>("grid")->part<Clip>("sp");
    if (sp->numChildren() == 0) return "";
    auto icon = sp->childAt(0).as<IconLoader>();
    return icon ? icon->url() : "";
}

}  // namespace

class TipManagerTest : public TipsFixture {
protected:
    TipManagerTest() {
        tables(all());
        // Job and level are what the refusal cases are measured against: FOREIGN_BOOK fails on the
        // job and HIGH_POTION on the level.
        HeroDataNew::inst().job = 1001;
        HeroDataNew::inst().enterLevel(29);
    }
};

TEST_F(TipManagerTest, TheGoodsTipShowsEachKindOfGoods) {
    struct Case {
        const char* name;
        int cfgItemId;
        int amount;
        std::string goodName, price, icon;
        int quality;
        bool badge;
    };
    // The price is for the whole stack: seven potions at 10 make 70. The last name contains tags,
    // which must come out as typed.
    for (const Case& c :
         {Case{"a stack", POTION, 7, "回春丹", "70", "assets/icon/item/10001.png", 2, false},
          Case{"a fragment", FRAGMENT, 1, "青锋剑碎片", "10", "assets/icon/equip/3102.png", 3, true},
          Case{"a name of markup", MARKED, 2, "<b>锦囊</b>", "20", "assets/icon/item/503.png", 4, false}}) {
        SCOPED_TRACE(c.name);
        tipsOf().showGoodsTip(stack(1, c.cfgItemId, c.amount));
        auto shown = tip("goodsAlert");
        ASSERT_TRUE(shown);
        EXPECT_EQ(text(shown, "goodName"), c.goodName) << "the name is text, not markup";
        // The colour follows the quality of the goods and is read from the first run of the text.
        EXPECT_EQ(shown->part<TextField>("goodName")->runs().at(0).format.color,
                  Markup::parseColor(ItemCenter::getQualityColor(c.quality)));
        EXPECT_EQ(text(shown, "price"), c.price);
        EXPECT_EQ(text(shown, "des"), "以百年灵芝炼成，服之气血充盈，可回复生命二百点。");
        auto grid = shown->part<Clip>("grid");
        EXPECT_EQ(text(grid, "num"), std::to_string(c.amount));
        EXPECT_EQ(iconOf(shown), c.icon);
        EXPECT_TRUE(grid->part<Clip>("quality")->visible());
        EXPECT_EQ(grid->part<Clip>("quality")->currentFrame(), c.quality);
        auto topLayer = grid->part<Clip>("topLayer");
        ASSERT_EQ(topLayer->numChildren(), c.badge ? 1 : 0);
        if (c.badge) {
            auto badge = topLayer->childAt(0).as<Clip>();
            EXPECT_EQ(badge->symbol(), "fragmentIcon");
            // The badge sits flush with the right edge of a grid 100 wide, so its x depends on its
            // own width.
            EXPECT_DOUBLE_EQ(badge->x(), 100 - badge->width());
        }
        tap(shown, "closeBtn");
        EXPECT_FALSE(shown->parent());
    }
    // Checked after the loop, so a tip that closed on the screen but stayed in the manager's count
    // would show here.
    EXPECT_EQ(tipsOf().openCount(), 0);
}

TEST_F(TipManagerTest, EachKindShowsItsButtonsOnACentredTipOverTheVeil) {
    struct Case {
        bool goods;
        int kind;
        std::vector<const char*> shown, hidden;
    };
    // Kind 3 is for looking only and leaves just the close button. For equipment, kind 1 offers
    // use and sale, kind 2 taking off and changing.
    for (const Case& c :
         {Case{true, 1, {"useBtn", "sellBtn", "closeBtn"}, {}}, Case{true, 2, {"useBtn", "sellBtn", "closeBtn"}, {}},
          Case{true, 3, {"closeBtn"}, {"useBtn", "sellBtn"}},
          Case{false, 1, {"useBtn", "sellBtn", "closeBtn"}, {"unloadBtn", "changeBtn"}},
          Case{false, 2, {"unloadBtn", "changeBtn", "closeBtn"}, {"useBtn", "sellBtn"}},
          Case{false, 3, {"closeBtn"}, {"useBtn", "sellBtn", "unloadBtn", "changeBtn"}}}) {
        SCOPED_TRACE((c.goods ? "goods " : "equipment ") + std::to_string(c.kind));
        if (c.goods)
            tipsOf().showGoodsTip(stack(1, POTION, 1), c.kind);
        else
            tipsOf().showEquipTip(piece(1, SWORD), c.kind);
        auto shown = tip(c.goods ? "goodsAlert" : "equipAlert");
        for (const char* name : c.shown) EXPECT_TRUE(shown->part<Clip>(name)->visible()) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(shown->part<Clip>(name)->visible()) << name;
        // The veil is part of the tip, so the tip's own bounds must cover the whole stage of 640
        // by 960.
        Rect veil = shown->bounds(stage.get());
        EXPECT_EQ(std::vector<double>({veil.x, veil.y, veil.width, veil.height}),
                  std::vector<double>({0, 0, 640, 960}));
        Rect close = shown->part<Clip>("closeBtn")->bounds(stage.get());
        if (c.kind == 3) {
            EXPECT_DOUBLE_EQ(close.x + close.width / 2, 320) << "alone, the close button sits mid-way";
        }
        tap(shown, "closeBtn");
    }
    EXPECT_EQ(app->numChildren(), 0);
}

// A tip closed by its button leaves nothing behind, however often it opens; the pictures' cache fills on the first
// round, so the count is taken after it.
TEST_F(TipManagerTest, OpeningAndClosingTheTipsLeavesNothingBehind) {
    // The goods are made once, outside the rounds, so the count below reflects the tips and not
    // new stacks.
    auto goods = stack(1, POTION, 1);
    auto sword = piece(2, SWORD);
    auto cycle = [&](int rounds) {
        for (int i = 0; i < rounds; ++i)
            turn([&] {
                tipsOf().showGoodsTip(goods);
                tap(tip("goodsAlert"), "closeBtn");
                tipsOf().showEquipTip(sword, 2);
                tap(tip("equipAlert"), "closeBtn");
            });
    };
    cycle(1);
    std::int64_t before = settledLiveCount();
    cycle(200);
    EXPECT_EQ(app->numChildren(), 0);
    EXPECT_EQ(settledLiveCount(), before);
}

TEST_F(TipManagerTest, GoodsWithoutTheirTableRowOpenNoTip) {
    // 777 has no row in the item table, and the third call passes an empty reference. These must
    // return before anything is added to the stage or counted as open.
    tipsOf().showGoodsTip(stack(1, 777, 1));
    tipsOf().showEquipTip(piece(2, NAMELESS));
    tipsOf().showGoodsTip({});
    EXPECT_EQ(tipsOf().openCount(), 0);
    EXPECT_EQ(app->numChildren(), 0);
}

TEST_F(TipManagerTest, TheEquipmentTipWritesItsBaseRolledAndSuitLines) {
    // The helmet is worn, the other pieces of its suit are not.
    piece(9, HELMET)->isEquip = true;
    struct Case {
        const char* name;
        int cfg, level;
        std::vector<std::pair<int, double>> rolled;
        std::vector<std::string> base, extra, suit;
        int frame;
    };
    // The frame tells which boxes show: 1 neither, 2 the rolled one, 3 the suit, 4 both. Rolled
    // rates are cut to whole percents, 0.055 to 5%, while the suit keeps 5.5%. In floating point
    // 0.29 * 100 falls just below 29, so plain cutting would give 28. The ring with a third
    // attribute alone gets frame 2, though both its rolled lines are empty.
    for (const Case& c : {
             Case{"strengthened, with a suit",
                  SWORD,
                  3,
                  {{7, 0.055}, {10, 12.7}},
                  {"攻击 11-16", "生命值 +220"},
                  {"命中 +5%", "速度 +12"},
                  {"攻击 +5.5%", "命中 +7%"},
                  4},
             Case{"rates that are noisy when multiplied",
                  SWORD,
                  0,
                  {{8, 0.29}, {9, 0.07}},
                  {"攻击 10-15", "生命值 +200"},
                  {"物理躲避 +29%", "魔法躲避 +7%"},
                  {"攻击 +5.5%", "命中 +7%"},
                  4},
             Case{"no forge row for its level",
                  SWORD,
                  7,
                  {{3, 0.5}},
                  {"", ""},
                  {"魔力 +0", ""},
                  {"攻击 +5.5%", "命中 +7%"},
                  4},
             Case{"only a third rolled attribute", RING, 0, {{0, 0}, {0, 0}, {5, 3}}, {"", ""}, {"", ""}, {}, 2},
             Case{"no rolled attributes but a suit", PLAIN_HELMET, 0, {}, {"", ""}, {"", ""}, {"生命值 +29%", ""}, 3},
             Case{"neither", RING, 0, {}, {"", ""}, {"", ""}, {}, 1},
             Case{"a base rate", 3603, 0, {}, {"魔御力 8-14", "命中 5%-29%"}, {"", ""}, {}, 1},
         }) {
        SCOPED_TRACE(c.name);
        auto eqp = piece(1, c.cfg);
        eqp->level = c.level;
        // The pointers let a case list as many attributes as it needs. Those it leaves out keep
        // the values the piece was made with.
        int* types[] = {&eqp->effectType1, &eqp->effectType2, &eqp->effectType3};
        double* values[] = {&eqp->effectValue1, &eqp->effectValue2, &eqp->effectValue3};
        for (std::size_t n = 0; n < c.rolled.size(); ++n) {
            *types[n] = c.rolled[n].first;
            *values[n] = c.rolled[n].second;
        }
        tipsOf().showEquipTip(eqp, 3);
        auto shown = tip("equipAlert");
        auto bg1 = shown->part<Clip>("bg1"), bg2 = shown->part<Clip>("bg2"), bg3 = shown->part<Clip>("bg3");
        EXPECT_EQ(std::vector<std::string>({text(bg1, "txt1"), text(bg1, "txt2")}), c.base);
        EXPECT_EQ(std::vector<std::string>({text(bg2, "txt1"), text(bg2, "txt2")}), c.extra);
        EXPECT_EQ(bg2->visible(), c.frame == 2 || c.frame == 4);
        EXPECT_EQ(bg3->visible(), c.frame >= 3);
        // The suit's lines are compared only when its box shows, as their text means nothing in
        // frames 1 and 2.
        if (bg3->visible()) {
            EXPECT_EQ(std::vector<std::string>({text(bg3, "txt1"), text(bg3, "txt2")}), c.suit);
        }
        if (c.frame == 3) {
            EXPECT_DOUBLE_EQ(bg3->y(), bg2->y()) << "the suit takes the rolled box's place";
        }
        EXPECT_EQ(shown->currentFrame(), c.frame);
        // Level 0 writes nothing, where "+0" might be expected.
        EXPECT_EQ(text(shown->part<Clip>("grid"), "lev"), c.level > 0 ? "+" + std::to_string(c.level) : "");
        tap(shown, "closeBtn");
    }
}

TEST_F(TipManagerTest, TheSuitLightsThePiecesTheHeroWears) {
    // One piece is worn and another merely owned. The sword whose tip is open is not worn either,
    // so its own name must stay dim.
    piece(8, NECKLACE)->isEquip = true;
    piece(9, BRACELET);  // owned, not worn
    tipsOf().showEquipTip(piece(1, SWORD), 3);
    auto bg3 = tip("equipAlert")->part<Clip>("bg3");
    std::vector<std::string> names, colours;
    for (int k = 1; k <= 9; ++k) {
        auto field = bg3->part<TextField>("name" + std::to_string(k));
        names.push_back(field->text());
        // A field without text has no runs, so the colour is looked up only when there is one. The
        // empty eighth name takes this path and gives "".
        std::optional<std::uint32_t> colour = field->runs().empty() ? std::nullopt : field->runs()[0].format.color;
        colours.push_back(!colour ? "" : *colour == 0x3399ff ? "lit" : *colour == 0x666666 ? "dim" : "other");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"青锋剑", "玄玉项链", "紫金戒", "锁子甲", "凤翅盔", "<i>龙纹镯</i>",
                                               "云纹镯", "", "赤霄剑"}));
    EXPECT_EQ(colours, (std::vector<std::string>{"dim", "lit", "dim", "dim", "dim", "dim", "dim", "", "dim"}));
}

TEST_F(TipManagerTest, ARefusedUseSaysWhySendsNothingAndStillCloses) {
    struct Case {
        int cfgItemId;
        std::vector<std::string> toasts;
        std::size_t sends;
    };
    for (const Case& c : {Case{FOREIGN_BOOK, {"您的职业不符！！！"}, 0}, Case{HIGH_POTION, {"您的等级不足！！！"}, 0},
                          Case{COMMON_BOOK, {}, 1}, Case{POTION, {}, 1}}) {
        SCOPED_TRACE(c.cfgItemId);
        // The sent requests add up over the cases, so each case compares the growth and not the
        // total.
        std::size_t before = sent(ServiceName::ITEM_USE).size();
        // The comma shows the tip first and then fetches it, in that order.
        auto shown = (tipsOf().showGoodsTip(stack(1, c.cfgItemId, 3)), tip("goodsAlert"));
        tap(shown, "useBtn");
        settle();
        EXPECT_EQ(toasts(), c.toasts);
        auto uses = sent(ServiceName::ITEM_USE);
        ASSERT_EQ(uses.size() - before, c.sends);
        if (c.sends) {
            // One use takes one item, though the stack holds three.
            EXPECT_EQ(uses.back(), (Value{{"cfgItemId", c.cfgItemId}, {"amount", 1}}));
        }
        EXPECT_FALSE(shown->parent());
        // Lets the messages run out, because the next case compares the whole list of them.
        step(4000);
    }
}

TEST_F(TipManagerTest, AUseLowersTheStackItWasSentForWhicheverTipOpenedSince) {
    bagCells();
    auto first = stack(11, POTION, 5), second = stack(12, POTION, 9);
    ItemCenter::inst().addItem(first);
    ItemCenter::inst().addItem(second);
    script(ServiceName::ITEM_USE, {{"cfgItemId", POTION}, {"amount", 1}});
    tipsOf().showGoodsTip(first);
    // There is no settle() here: the reply has to find the second tip already open. A handler that
    // asked the manager for its latest item would lower the wrong stack, giving 5 and 8.
    tap(tip("goodsAlert"), "useBtn");
    tipsOf().showGoodsTip(second);
    settle();
    EXPECT_EQ(first->amount, 4);
    EXPECT_EQ(second->amount, 9);
    EXPECT_EQ(cell(1)->skin()->part<TextField>("amount")->text(), "4") << "the cell shows what is left";
    EXPECT_EQ(toasts(), std::vector<std::string>{"使用回春丹成功！！"});
}

TEST_F(TipManagerTest, EachKindOfItemAppliesItsUse) {
    bagCells();
    RoleData::inst().setGold(1000);
    struct Case {
        const char* name;
        int cfgItemId;
        Value reply;
        std::vector<std::string> toasts;
        std::int32_t gold;
    };
    // The value of a purse is the new total, so 1500 after 1000 is told as +500. Without a value
    // nothing is told and the gold stays, yet one purse is still used up. Gold carries over from
    // case to case, which is why the later ones expect 1500.
    for (const Case& c :
         {Case{"a purse", GOLD_BAG, {{"cfgItemId", GOLD_BAG}, {"value", 1500}}, {"获得元宝: +500"}, 1500},
          Case{"a purse the server left empty", GOLD_BAG, {{"cfgItemId", GOLD_BAG}}, {}, 1500},
          Case{"a skill book",
               COMMON_BOOK,
               {{"cfgItemId", COMMON_BOOK}, {"cfgSkillId", 2004}, {"level", 2}},
               {"学习技能成功！！！"},
               1500},
          Case{"a gift",
               MARKED,
               {{"cfgItemId", MARKED},
                {"reward", {{"itemRewardList", Value::list({Value{{"cfgId", POTION}, {"id", 40}, {"amount", 3}}})}}}},
               {"获得道具: 回春丹*3"},
               1500}}) {
        SCOPED_TRACE(c.name);
        script(ServiceName::ITEM_USE, c.reply);
        auto used = stack(30, c.cfgItemId, 2);
        ItemCenter::inst().addItem(used);
        tipsOf().showGoodsTip(used);
        tap(tip("goodsAlert"), "useBtn");
        settle();
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(RoleData::inst().gold(), c.gold);
        EXPECT_EQ(used->amount, 1);
        step(4000);
        // Empties the bag so that the next case can use id 30 again.
        clearBag();
    }
    // What the book and the gift brought is checked after the loop, since clearing the bag does
    // not undo it. The skill also needs its table row attached, which the name shows.
    ASSERT_TRUE(SkillManager::inst().skillDic.contains(2004));
    EXPECT_EQ(SkillManager::inst().skillDic[2004]->level, 2);
    EXPECT_EQ(SkillManager::inst().skillDic[2004]->cfgSkill->name, "金刚体");
    EXPECT_EQ(ItemCenter::inst().itemIdDic[40]->amount, 3);
}

// The server names the kind of key and not a stack. Five keys in two stacks must become four, so
// taking one from each would fail; which stack gives it up is left open.
TEST_F(TipManagerTest, AChestTakesOneKeyFromOneStack) {
    bagCells();
    auto chest = stack(20, CHEST, 1), keys = stack(21, KEY, 3), moreKeys = stack(22, KEY, 2);
    for (const auto& s : {chest, keys, moreKeys}) ItemCenter::inst().addItem(s);
    script(ServiceName::ITEM_USE,
           {{"cfgItemId", CHEST},
            {"keyId", KEY},
            {"reward", {{"itemRewardList", Value::list({Value{{"cfgId", POTION}, {"id", 23}, {"amount", 1}}})}}}});
    tipsOf().showGoodsTip(chest);
    tap(tip("goodsAlert"), "useBtn");
    settle();
    EXPECT_FALSE(ItemCenter::inst().itemIdDic.contains(20)) << "the chest is used up";
    EXPECT_EQ(keys->amount + moreKeys->amount, 4) << "one key in all";
    EXPECT_TRUE(ItemCenter::inst().itemIdDic.contains(23));
}

TEST_F(TipManagerTest, SellingAStackSendsAllOfItAndStoresTheSilver) {
    bagCells();
    RoleData::inst().setSilver(1000);
    auto sold = stack(11, POTION, 7);
    ItemCenter::inst().addItem(sold);
    // The value is the silver in hand after the sale, 1000 + 70, and is stored as it comes.
    script(ServiceName::ITEM_SALE, {{"id", 11}, {"amount", 7}, {"value", 1070}});
    tipsOf().showGoodsTip(sold);
    tap(tip("goodsAlert"), "sellBtn");
    // Asked before settle(): the tip closes on the tap, not on the reply.
    EXPECT_FALSE(tip("goodsAlert")) << "no question asked";
    settle();
    // Type 1 stands for goods and 2 for equipment, as the sale of a bracelet further down shows.
    EXPECT_EQ(sent(ServiceName::ITEM_SALE), std::vector<Value>({Value{{"type", 1}, {"amount", 7}, {"id", 11}}}));
    EXPECT_FALSE(ItemCenter::inst().itemIdDic.contains(11));
    EXPECT_FALSE(cell(1)->hasIcon());
    EXPECT_EQ(RoleData::inst().silver(), 1070);
}

TEST_F(TipManagerTest, AnUnboundPieceAsksBeforeItIsWorn) {
    bagCells();
    auto unbound = piece(5, HELMET, false);
    struct Case {
        const char* answer;
        std::size_t sends;
    };
    // Cancel comes first because the requests are counted from the start of the test: still 0
    // after it, then 1 after the other answer.
    for (const Case& c : {Case{"cancelBtn", 0}, Case{"okBtn", 1}}) {
        SCOPED_TRACE(c.answer);
        tipsOf().showEquipTip(unbound);
        tap(tip("equipAlert"), "useBtn");
        EXPECT_FALSE(tip("equipAlert"));
        auto box = tip("AlertFrame");
        ASSERT_TRUE(box);
        EXPECT_EQ(text(box, "txt"), "\n装备即绑定，确定穿上该装备吗？");
        // The guide can point at the question's button as well, but it has to be looked up while
        // the box is open.
        EXPECT_EQ(tipsOf().guide("okBtn"), box->part<Clip>("okBtn"));
        tap(box, c.answer);
        settle();
        EXPECT_EQ(sent(ServiceName::EQUIP).size(), c.sends);
    }
    script(ServiceName::EQUIP, {{"equipmentId", 5}, {"part", 4}});
    tipsOf().showEquipTip(piece(6, HELMET, true));
    tap(tip("equipAlert"), "useBtn");
    EXPECT_FALSE(tip("AlertFrame")) << "a bound piece is worn at once";
    settle();
    EXPECT_EQ(sent(ServiceName::EQUIP).back(), (Value{{"equipmentId", 6}, {"part", 4}}));
}

TEST_F(TipManagerTest, ARingWornOverTwoRingsReplacesTheSecondWhichGoesBackToTheBag) {
    bagCells();
    piece(1, RING)->isEquip = true;
    piece(2, RING)->isEquip = true;
    auto& parts = HeroManager::inst().equipeDownDic;
    // Rings may go on part 5 or 6, and both are taken here, which forces the client to choose one
    // to replace.
    parts[5] = 1;
    parts[6] = 2;
    auto ring = piece(3, JADE_RING, false);
    ItemCenter::inst().addEquipment(3);
    script(ServiceName::EQUIP, {{"equipmentId", 3}, {"part", 6}});
    tipsOf().showEquipTip(ring);
    tap(tip("equipAlert"), "useBtn");
    tap(tip("AlertFrame"), "okBtn");
    settle();
    // The part is chosen by the client and is already in the request, so the reply only confirms
    // it.
    EXPECT_EQ(sent(ServiceName::EQUIP), std::vector<Value>({Value{{"equipmentId", 3}, {"part", 6}}}));
    EXPECT_EQ(parts[6], 3);
    EXPECT_EQ(parts[5], 1);
    EXPECT_TRUE(ring->isEquip && ring->isBand) << "wearing binds";
    EXPECT_FALSE(ItemCenter::inst().equipmentIdDic[2]->isEquip);
    // Ring 3 lay in cell 1 until it was worn. Ring 2 comes back to the bag and takes that cell.
    EXPECT_EQ(cell(1)->itemId, 2) << "the old ring took the cell the new one left";
}

TEST_F(TipManagerTest, TakingOffOrSellingAPieceTellsTheCombatPowerChanged) {
    bagCells();
    auto watch = make<PowerWatch>();
    // Registered before the first action, so that the count covers both changes.
    UpdateData::inst().on(UpdateData::POWER_CHANGED, watch.get(), &PowerWatch::onPower);
    auto bracelet = piece(7, BRACELET);
    bracelet->isEquip = true;
    HeroManager::inst().equipeDownDic[8] = 7;
    script(ServiceName::EQUIP_REMOVE, {{"equipmentId", 7}, {"part", 8}});
    tipsOf().showEquipTip(bracelet, 2);
    EXPECT_EQ(tipsOf().guide("tipsTakeOffBtn"), tip("equipAlert")->part<Clip>("unloadBtn"));
    tap(tip("equipAlert"), "unloadBtn");
    settle();
    EXPECT_EQ(sent(ServiceName::EQUIP_REMOVE), std::vector<Value>({Value{{"equipmentId", 7}, {"part", 8}}}));
    EXPECT_FALSE(bracelet->isEquip);
    // 0 in the table of parts means that nothing is worn there.
    EXPECT_EQ(HeroManager::inst().equipeDownDic[8], 0);
    EXPECT_EQ(watch->heard, 1);

    RoleData::inst().setSilver(100);
    // The sale is tried on the same bracelet, now no longer worn and added to the bag again.
    ItemCenter::inst().addEquipment(7);
    script(ServiceName::ITEM_SALE, {{"id", 7}, {"amount", 1}, {"value", 400}});
    tipsOf().showEquipTip(bracelet);
    tap(tip("equipAlert"), "sellBtn");
    settle();
    EXPECT_EQ(sent(ServiceName::ITEM_SALE), std::vector<Value>({Value{{"type", 2}, {"amount", 1}, {"id", 7}}}));
    EXPECT_FALSE(ItemCenter::inst().equipmentIdDic.contains(7));
    // 400 replaces the 100 from before; adding the two would give 500.
    EXPECT_EQ(RoleData::inst().silver(), 400);
    // Two in all: one for taking off and one for the sale, so neither action may announce itself
    // twice.
    EXPECT_EQ(watch->heard, 2);
}

TEST_F(TipManagerTest, TheGuideFindsTheButtonsOfTheLatestTips) {
    // Two goods tips are open at once with an equipment tip between them. The guide has to answer
    // with the later goods tip, while the equipment tip stays reachable under its own name.
    tipsOf().showGoodsTip(stack(1, POTION, 1));
    tipsOf().showEquipTip(piece(2, SWORD));
    tipsOf().showGoodsTip(stack(3, POTION, 1));
    auto goods = tips("goodsAlert");
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(tipsOf().guide("ItemTipsUseBtn"), goods[1]->part<Clip>("useBtn"));
    EXPECT_EQ(tipsOf().guide("equipTipsUseBtn"), tip("equipAlert")->part<Clip>("useBtn"));
    EXPECT_EQ(tipsOf().lastItem()->itemId, 3);
    // An unknown name gives an empty reference and not the button of some tip.
    EXPECT_FALSE(tipsOf().guide("somethingElse"));
}

// Takes a picture of each tip over a full scene. The worn pieces are set up first, so that the
// suit shows lit and dim names together.
TEST_F(TipManagerTest, EachTipOverTheTitleScene) {
    app->addChild(Library::current().create("welcome"));
    runFrames();
    piece(9, HELMET)->isEquip = true;
    piece(8, NECKLACE)->isEquip = true;
    auto sword = piece(1, SWORD);
    sword->level = 3;
    sword->effectType1 = 7;
    sword->effectValue1 = 0.055;
    sword->effectType2 = 10;
    sword->effectValue2 = 12;
    auto coat = piece(2, 3302);
    coat->isEquip = true;
    auto bracelet = piece(3, 3603);
    bracelet->effectType1 = 8;
    bracelet->effectValue1 = 0.07;
    struct Shot {
        const char* name;
        // The tip is opened from inside the loop and not while the list is built; otherwise all
        // five would be on the stage at once.
        std::function<void()> show;
        const char* symbol;
    };
    for (const Shot& s :
         {Shot{"goodsTip", [&] { tipsOf().showGoodsTip(stack(1, POTION, 7)); }, "goodsAlert"},
          Shot{"goodsTipFragment", [&] { tipsOf().showGoodsTip(stack(2, FRAGMENT, 3), 3); }, "goodsAlert"},
          Shot{"equipTipLongSuit", [&] { tipsOf().showEquipTip(sword); }, "equipAlert"},
          Shot{"equipTipWorn", [&] { tipsOf().showEquipTip(coat, 2); }, "equipAlert"},
          Shot{"equipTipViewOnly", [&] { tipsOf().showEquipTip(bracelet, 3); }, "equipAlert"}}) {
        s.show();
        // The pictures come from files through the load queue, which needs a moment of real time.
        EventPump::runUntil([&] { return pictured(tip(s.symbol)); }, patienceMs);
        step(FRAME);
        shot(s.name);
        // Closed before the next round, as the tips share two symbols and the lookup by name
        // should find the new one.
        tap(tip(s.symbol), "closeBtn");
    }
}
