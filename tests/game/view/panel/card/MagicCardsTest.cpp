/*
 * Plays the card screen by touch over a scripted gateway and checks three things against each
 * other: what the screen draws, which card ids the hero's four slots hold, and the equip flags in
 * the card store. Tests hand out cards before opening the screen, and script a command's reply
 * before the tap that sends it. A tap runs in turns of its own, and settling afterwards waits
 * until no request is pending, so the asserts read the state after the reply.
 */
#include <map>
#include <mutex>

#include "../../../manager/GatewayFixture.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/inst/CardData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/card/MagicCards.h"
#include "game/view/panel/card/MagicCardsTip.h"
#include "platform/codec/Json.h"

namespace {

// Suit 1 of four slots; 4005 is an attack card; 4009 a second health card of slot 2; 4010 has no slot of the four.
Value cardRows() {
    // Effects come as type and value pairs. The expected lines below show type 1 as 血量, 5 as 物理防御,
    // 9 as 魔法躲避 and 10 as 速度, while 2, 3 and 4 are the attacks picked by job. The second effect of
    // 4004, type 11, has no line in the expected summary. The angle brackets in the name of 4001
    // serve the escaping check.
    return Json::parse(R"([
      {"cfgCardId": 4001, "name": "白虎<卡>", "effectType1": 1, "effectValue1": 100, "icon": 4001, "cfgCardSuitId": 1, "index": 1},
      {"cfgCardId": 4002, "name": "玄武卡", "effectType1": 5, "effectValue1": 40, "effectType2": 1, "effectValue2": 100, "icon": 4002, "cfgCardSuitId": 1, "index": 2},
      {"cfgCardId": 4003, "name": "朱雀卡", "effectType1": 10, "effectValue1": 5, "icon": 4003, "cfgCardSuitId": 1, "index": 3},
      {"cfgCardId": 4004, "name": "青龙卡", "effectType1": 9, "effectValue1": 20, "effectType2": 11, "effectValue2": 7, "icon": 4004, "cfgCardSuitId": 1, "index": 4},
      {"cfgCardId": 4005, "name": "金乌卡", "effectType1": 2, "effectValue1": 50, "effectType2": 3, "effectValue2": 40, "effectType3": 4, "effectValue3": 30, "icon": 4005, "cfgCardSuitId": 2, "index": 4},
      {"cfgCardId": 4010, "name": "残卡", "effectType1": 1, "effectValue1": 1, "icon": 4001, "cfgCardSuitId": 1, "index": 5}
    ])")
        .value;
}

// Bonus types use the same codes as card effects. Type 0 means no bonus, so the tip of a suit 2
// card ends after one bonus line.
Value suitRows() {
    return Json::parse(R"([
      {"cfgCardSuitId": 1, "name": "四象", "addType1": 1, "addValue1": 500, "addType2": 5, "addValue2": 50},
      {"cfgCardSuitId": 2, "name": "日月", "addType1": 2, "addValue1": 80, "addType2": 0, "addValue2": 0}
    ])")
        .value;
}

// The box may not start at the object's origin, so its x and y are added before the point is
// turned into stage coordinates.
Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace

/// The card screen over the world map, for a hero whose cards the test gives, against a loopback gateway that
/// answers as the test scripts.
class MagicCardsTest : public GatewayFixture {
protected:
    MagicCardsTest() {
        tables({{"cfg_card", cardRows()}, {"cfg_card_suit", suitRows()}});
        app->addChild(main);
        HeroDataNew::inst().job = 1001;
        // A slot holds a card's id, and 0 stands for an empty one.
        for (int slot = 1; slot <= 4; ++slot) HeroDataNew::inst().setCard(slot, 0);
        gateway.answer([this](const TestGateway::Received& r) {
            std::lock_guard lock(mutex_);
            auto found = replies_.find(r.envelope["command"].toText());
            // A command without a script gets a successful reply with an empty object, so a test
            // scripts just the commands it cares about.
            return found == replies_.end() ? TestGateway::ok(Value::object()) : found->second;
        });
    }

    void card(std::int32_t id, std::int32_t cfgId, int slot = 0) {
        auto c = make<CardData>();
        c->cardId = id;
        c->cfgCardId = cfgId;
        // A worn card is recorded twice, as a flag on the card and as its id in the slot. Both are
        // set here, as the screen's own equip path is expected to do.
        c->isEquip = slot != 0;
        ItemCenter::inst().appendCardData(c);
        if (slot) HeroDataNew::inst().setCard(slot, id);
    }
    void reply(const std::string& command, TestGateway::Reply answer) {
        std::lock_guard lock(mutex_);
        replies_[command] = std::move(answer);
    }
    Ref<MagicCards> open() {
        turn([&] { ui.openPanelInMain<MagicCards>(); });
        return ui.getCurOpenPanel().as<MagicCards>();
    }
    void close() {
        turn([&] { ui.openPanelInMain<MagicCards>(true); });
    }
    void tap(const DisplayObject& o) {
        // The point is taken once, before the press, so press and release land on the same spot
        // even if the press changes the target's size.
        Point p = middle(o);
        turn([&] { stage->touchBegin(0, p); });
        turn([&] { stage->touchEnd(0, p); });
    }
    void settle() {
        pumpUntil([&] {
            // The empty turn gives replies that have arrived a chance to be handled before the
            // pending count is read.
            turn([] {});
            return CheckServerManager::inst().waiting() == 0;
        });
    }
    /// The visible summary and suit lines, as plain text.
    static std::vector<std::string> lines(const MagicCards& screen) {
        std::vector<std::string> shown;
        // The order of names fixes the order of the expected text: summary lines first, then suit
        // lines. Hidden fields are skipped, whatever text they still hold.
        for (const char* name : {"att1", "att2", "att3", "att4", "att5", "att6", "suit1", "suit2", "suit3"}) {
            auto line = screen.skin()->part<TextField>(name);
            if (line->visible()) shown.push_back(line->text());
        }
        return shown;
    }
    Ref<Clip> cell(const MagicCards& screen, std::size_t page, int i) {
        // Cells count from 0 on each page, so the eleventh card is page 1, cell 0.
        return screen.list()->content().at(page).as<Clip>()->part<Clip>("grid" + std::to_string(i));
    }
    Ref<Clip> alertButton(const char* name) {
        for (const auto& child : app->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "AlertFrame") return clip->part<Clip>(name);
        // An empty reference means no alert is up, which lets a test assert that nothing was
        // asked.
        return {};
    }

    UIManager& ui = UIManager::inst();
    Ref<Main> main = make<Main>();
    std::mutex mutex_;
    std::map<std::string, TestGateway::Reply> replies_;
};

TEST_F(MagicCardsTest, TheSummaryAddsTheWornCardsByTheJobRuleAndAWholeSuitItsBonus) {
    // Equal effects add up across cards: 4001 gives 100 health and the second effect of 4002
    // another 100, hence one line of 200. The suit's 500 health stays on its own line instead of
    // making 700. Four filled slots earn no bonus when one card is of another suit.
    struct Case {
        const char* what;
        std::int32_t job;
        std::vector<std::pair<std::int32_t, int>> worn;  // cfg id, slot
        std::vector<std::string> shown;
    } cases[] = {
        {"no cards", 1001, {}, {}},
        {"a warrior's attack card", 1001, {{4005, 4}}, {"物理攻击 ：50"}},
        {"a mage's attack card", 1002, {{4005, 4}}, {"魔力 ：40"}},
        {"another job's attack card", 0, {{4005, 4}}, {"物理攻击 ：50", "魔力 ：40", "道术攻击 ：30"}},
        {"two health cards", 1001, {{4001, 1}, {4002, 2}}, {"血量 ：200", "物理防御 ：40"}},
        {"three of a suit", 1001, {{4001, 1}, {4002, 2}, {4003, 3}}, {"血量 ：200", "物理防御 ：40", "速度 ：5"}},
        {"four of a suit",
         1001,
         {{4001, 1}, {4002, 2}, {4003, 3}, {4004, 4}},
         {"血量 ：200", "物理防御 ：40", "速度 ：5", "魔法躲避  ：20", "血量 ：500", "物理防御 ：50"}},
        {"four of two suits",
         1001,
         {{4001, 1}, {4002, 2}, {4003, 3}, {4005, 4}},
         {"血量 ：200", "物理防御 ：40", "速度 ：5", "物理攻击 ：50"}},
    };
    for (const Case& c : cases) {
        // Clearing the store does not empty the slots, so they are reset at the end of each round
        // as well. Otherwise a row would inherit the cards worn in the one before.
        ItemCenter::inst().cardIdDic.clear();
        HeroDataNew::inst().job = c.job;
        int id = 1;
        for (auto [cfg, slot] : c.worn) card(id++, cfg, slot);
        auto screen = open();
        EXPECT_EQ(lines(*screen), c.shown) << c.what;
        // Worn cards are not offered in the list, and these heroes own no others.
        EXPECT_TRUE(screen->list()->content().empty()) << c.what;
        close();
        for (int slot = 1; slot <= 4; ++slot) HeroDataNew::inst().setCard(slot, 0);
    }
}

TEST_F(MagicCardsTest, UnwornCardsArePagedByTenAndACardWithoutASlotStaysOut) {
    // Ids 1 to 11 run through 4001 to 4005 in turn, so id 6 is 4001 again. Card 12 has index 5,
    // card 13 has no table row and card 20 is worn, which leaves eleven to list: ten on the first
    // page and one on the second.
    for (int id = 1; id <= 11; ++id) card(id, 4001 + (id - 1) % 5);
    card(12, 4010);
    card(13, 9999);
    card(20, 4003, 3);
    auto screen = open();
    ASSERT_EQ(screen->list()->content().size(), 2u);
    EXPECT_EQ(cell(*screen, 1, 0)->part<Container>("sp")->numChildren(), 1);
    EXPECT_EQ(cell(*screen, 1, 1)->part<Container>("sp")->numChildren(), 0);
    EXPECT_TRUE(screen->slotPicture(3));
    EXPECT_FALSE(screen->slotPicture(1));

    tap(*cell(*screen, 0, 1));
    ASSERT_TRUE(screen->tip());
    EXPECT_EQ(screen->tip()->card()->cardId, 2);
    EXPECT_NE(MagicCardsTip::text(4001, 1001).find("白虎&lt;卡&gt;"), std::string::npos) << "the name is escaped";
    // A mage sees just the 魔力 of the card's three attacks, but the suit bonus is not filtered by
    // job and still names 物理攻击.
    EXPECT_EQ(MagicCardsTip::text(4005, 1002),
              "<font color='#00ffff' size='24'>金乌卡</font><br><font color='#fff99d' size='20'>魔力 ：40</font><br>"
              "<font color='#ef9c00' size='20'>集齐整套可获得</font><br><font color='#74ff82' size='20'>物理攻击 "
              "：80</font><br>");
}

TEST_F(MagicCardsTest, ATipNearTheRightEdgeTurnsBackToItsCellsRightEdge) {
    for (int id = 1; id <= 5; ++id) card(id, 4001);
    auto screen = open();
    auto first = cell(*screen, 0, 0), last = cell(*screen, 0, 4);
    tap(*first);
    Rect cellBox = first->bounds(screen.get());
    EXPECT_EQ(screen->tip()->x(), cellBox.x + cellBox.width / 2);
    EXPECT_EQ(screen->tip()->y(), cellBox.y);
    auto tip = screen->tip();
    tap(*last);
    EXPECT_EQ(screen->tip(), tip) << "the same tip for the next card";
    Rect lastBox = last->bounds(screen.get());
    double width = tip->skin()->part<DisplayObject>("bg")->width();
    // The tip would normally start at the middle of its cell. Here its x is the cell's right edge
    // less the tip's own width.
    EXPECT_EQ(tip->x() + width, lastBox.x + lastBox.width);
    auto buttons = tip->skin()->part<DisplayObject>("useBtn");
    EXPECT_NEAR(tip->skin()->part<DisplayObject>("bg")->height(), buttons->y() + buttons->height() + 20, 0.5);

    // The sixth card falls into cell 5, the first of the lower row. The screen is opened anew to
    // list it.
    card(6, 4001);
    close();
    screen = open();
    tap(*cell(*screen, 0, 5));
    Rect shown = screen->tip()->skin()->part<DisplayObject>("bg")->bounds(app.get());
    EXPECT_NEAR(shown.y + shown.height, 960, 0.5) << "a tip of the lower row rises to end on the screen";
}

TEST_F(MagicCardsTest, WearingFillsTheCardsSlotUnlessTakenAndTakingOffAsksFirst) {
    card(1, 4001);
    card(2, 4002);
    card(3, 4005);
    card(9, 4004, 4);
    auto screen = open();
    reply("CARD_EQUIP", TestGateway::ok({{"cardId", 1}, {"cardIndex", 1}}));
    tap(*cell(*screen, 0, 0));
    tap(*screen->tip()->skin()->part<Clip>("useBtn"));
    settle();
    EXPECT_FALSE(screen->tip()) << "wearing takes the tip away";
    // The slot sent is the index in the card's table row, which is 1 for 4001.
    EXPECT_EQ(gateway.received().back().envelope["data"]["cardIndex"], Value(1));
    EXPECT_TRUE(ItemCenter::inst().cardIdDic.at(1)->isEquip);
    EXPECT_EQ(HeroDataNew::inst().card(1), 1);
    EXPECT_TRUE(screen->slotPicture(1));
    EXPECT_EQ(toasts().back(), "装备卡片成功!");
    // With card 1 worn, cards 2 and 3 move up to cells 0 and 1, and cell 2 falls empty.
    EXPECT_EQ(cell(*screen, 0, 1)->part<Container>("sp")->numChildren(), 1) << "rebuilt: two left";
    EXPECT_EQ(cell(*screen, 0, 2)->part<Container>("sp")->numChildren(), 0);

    std::size_t sent = gateway.count();
    tap(*cell(*screen, 0, 1));  // 4005, whose slot 4 holds a card
    tap(*screen->tip()->skin()->part<Clip>("useBtn"));
    settle();
    EXPECT_EQ(gateway.count(), sent);
    EXPECT_EQ(toasts().back(), "魔卡槽已满，请先移除1张已使用的魔卡!");

    tap(*screen->skin()->part<DisplayObject>("part2"));
    EXPECT_FALSE(alertButton("okBtn")) << "an empty slot asks nothing";
    tap(*screen->skin()->part<DisplayObject>("part4"));
    ASSERT_TRUE(alertButton("cancelBtn"));
    tap(*alertButton("cancelBtn"));
    settle();
    EXPECT_EQ(gateway.count(), sent) << "Cancel sends nothing";
    reply("CARD_REMOVE", TestGateway::ok({{"cardId", 9}, {"cardIndex", 4}}));
    tap(*screen->skin()->part<DisplayObject>("part4"));
    tap(*alertButton("okBtn"));
    settle();
    EXPECT_EQ(gateway.received().back().envelope["data"]["cardId"], Value(9));
    EXPECT_FALSE(ItemCenter::inst().cardIdDic.at(9)->isEquip);
    EXPECT_EQ(HeroDataNew::inst().card(4), 0);
    EXPECT_FALSE(screen->slotPicture(4));
    EXPECT_EQ(toasts().back(), "卸载卡片成功!");
}

TEST_F(MagicCardsTest, RefusedGarbledOrStrangeRepliesChangeNoSlotAndALateOneStillCounts) {
    card(1, 4001);
    auto screen = open();
    const TestGateway::Reply replies[] = {
        TestGateway::refused(1106),
        TestGateway::ok({{"cardId", "one"}, {"cardIndex", 1}}),
        TestGateway::ok({{"cardId", 1}, {"cardIndex", 5}}),
        TestGateway::ok({{"cardId", 77}, {"cardIndex", 1}}),
    };
    // Each round taps cell 0 again, which works because the card stays unworn after every bad
    // reply: a refusal, an id that is text, a slot beyond 4 and an id the store lacks.
    for (const auto& r : replies) {
        reply("CARD_EQUIP", r);
        tap(*cell(*screen, 0, 0));
        tap(*screen->tip()->skin()->part<Clip>("useBtn"));
        settle();
        EXPECT_FALSE(ItemCenter::inst().cardIdDic.at(1)->isEquip);
        EXPECT_EQ(HeroDataNew::inst().card(1), 0);
        EXPECT_FALSE(ItemCenter::inst().cardIdDic.count(77)) << "a card the store lacks is not kept";
    }
    card(9, 4004, 4);
    turn([&] { ui.openPanelInMain<MagicCards>(true); });
    screen = open();
    const TestGateway::Reply offs[] = {TestGateway::refused(1105),
                                       TestGateway::ok({{"cardId", 9}, {"cardIndex", "四"}}),
                                       TestGateway::ok({{"cardId", 9.0e12}, {"cardIndex", 4}})};
    // The last of these ids, 9.0e12, does not fit in 32 bits and must not be cut down to some
    // other card's id.
    for (const auto& r : offs) {
        reply("CARD_REMOVE", r);
        tap(*screen->skin()->part<DisplayObject>("part4"));
        tap(*alertButton("okBtn"));
        settle();
        EXPECT_TRUE(ItemCenter::inst().cardIdDic.at(9)->isEquip);
        EXPECT_EQ(HeroDataNew::inst().card(4), 9);
    }
    reply("CARD_EQUIP", TestGateway::heldUntil("late", TestGateway::ok({{"cardId", 1}, {"cardIndex", 1}})));
    tap(*cell(*screen, 0, 0));
    tap(*screen->tip()->skin()->part<Clip>("useBtn"));
    // Four equips, three removals and this one make eight requests. Waiting for the eighth to
    // arrive ensures the screen closes while its reply is still held.
    pumpUntil([&] { return gateway.count() == 8; });
    close();
    // Dropping the test's own reference as well keeps it from holding the screen alive when the
    // reply comes.
    screen.reset();
    gateway.open("late");
    settle();
    EXPECT_TRUE(ItemCenter::inst().cardIdDic.at(1)->isEquip);
    EXPECT_EQ(HeroDataNew::inst().card(1), 1);
}

TEST_F(MagicCardsTest, OpeningAndClosingTheScreenAndItsTipLeavesNothingBehind) {
    for (int id = 1; id <= 11; ++id) card(id, 4001 + (id - 1) % 4);
    card(20, 4004, 4);
    auto cycle = [&] {
        for (int i = 0; i < 200; ++i) {
            auto screen = open();
            // The tip is left open on purpose, so closing the screen has to take it along.
            tap(*cell(*screen, 0, 0));
            close();
        }
    };
    // The first run lets anything that is created once and kept settle into the count. After that,
    // one object left per opening would show up as 200 more.
    cycle();
    std::int64_t before = settledLiveCount();
    cycle();
    EXPECT_EQ(settledLiveCount(), before);
}
