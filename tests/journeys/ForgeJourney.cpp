/*
 * Drives the forge through taps against the practice gateway and checks three things together:
 * what the view shows, what the command carried and what the client's stores hold after the reply.
 * Each test begins logged in on the world map with a scripted account, opens a view, picks cells
 * from its strip and presses its button. Answers queued with next() must be in place before the
 * tap that sends the command; without one the gateway answers by its own rules. The helpers look
 * the open view up afresh on each call, so they follow a change of tab. The last tests follow the
 * guide's lit controls and let random play loose on the open forge.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/guide/ArrowsPanel.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/panel/forge/ComposePanel.h"
#include "game/view/panel/forge/ConversionPanel.h"
#include "game/view/panel/forge/DecomposePanel.h"
#include "game/view/panel/forge/ForgeMainPanel.h"
#include "game/view/panel/forge/StrengthPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A warrior of level 30 past the newbie guide, with iron in stacks of 3, 4 and 6, stones, charms in a stack of
// three and alone, the sword's shards in stacks of 3 and 4 and two ring shards. In the bag: a jade sword at +2, a
// white ring at +5 past its quality's last row, a blue staff, a jade necklace, a pink pike at +3, a jade helmet at
// +1, the one orange sword and white clothes; worn: a white necklace at +3 and a jade breastplate.
constexpr const char* GAME = R"({
  "roleData": {"roleId": 700020, "name": "青衣", "sex": 1, "guideId": 99, "gold": 100, "bindGold": 0,
               "silver": 50000},
  "hero": {"heroId": 9, "job": 1001, "level": 30, "experience": 0, "equipment2": 110, "equipment3": 103},
  "itemData": {"items": [
    {"itemId": 1, "cfgItemId": 10017, "amount": 3}, {"itemId": 2, "cfgItemId": 10017, "amount": 4},
    {"itemId": 3, "cfgItemId": 10017, "amount": 6}, {"itemId": 4, "cfgItemId": 10002, "amount": 9},
    {"itemId": 5, "cfgItemId": 10007, "amount": 3}, {"itemId": 9, "cfgItemId": 10007, "amount": 1},
    {"itemId": 6, "cfgItemId": 10006, "amount": 3}, {"itemId": 7, "cfgItemId": 10006, "amount": 4},
    {"itemId": 8, "cfgItemId": 10016, "amount": 2}, {"itemId": 10, "cfgItemId": 10001, "amount": 2}
  ]},
  "equipmentData": {"equipments": [
    {"equipmentId": 101, "cfgEquipmentId": 3001, "level": 2, "isEquip": false, "isBand": true,
     "effectType1": 2, "effectValue1": 45.6, "effectType2": 7, "effectValue2": 0.018},
    {"equipmentId": 102, "cfgEquipmentId": 3501, "level": 5, "isEquip": false, "isBand": false},
    {"equipmentId": 103, "cfgEquipmentId": 3002, "level": 0, "isEquip": true, "isBand": true},
    {"equipmentId": 104, "cfgEquipmentId": 3103, "level": 0, "isEquip": false, "isBand": false},
    {"equipmentId": 105, "cfgEquipmentId": 3202, "level": 0, "isEquip": false, "isBand": false},
    {"equipmentId": 106, "cfgEquipmentId": 3104, "level": 3, "isEquip": false, "isBand": false},
    {"equipmentId": 107, "cfgEquipmentId": 3402, "level": 1, "isEquip": false, "isBand": false},
    {"equipmentId": 108, "cfgEquipmentId": 3105, "level": 0, "isEquip": false, "isBand": false},
    {"equipmentId": 110, "cfgEquipmentId": 3201, "level": 3, "isEquip": true, "isBand": true},
    {"equipmentId": 111, "cfgEquipmentId": 3301, "level": 0, "isEquip": false, "isBand": false}
  ]}
})";

// A warrior at level 3 just through his first hour, with the things a new hero starts with and two stones from his
// first missions: the sword worn, the breastplate and the ring in the bag.
constexpr const char* NEW_FORGER = R"({
  "roleData": {"roleId": 700021, "name": "青衣", "sex": 1, "guideId": 4, "missionId": 200102, "gold": 200,
               "bindGold": 50, "silver": 5000},
  "hero": {"heroId": 9, "job": 1001, "level": 3, "experience": 0, "equipment1": 9},
  "itemData": {"items": [
    {"itemId": 1, "cfgItemId": 10001, "amount": 5}, {"itemId": 2, "cfgItemId": 10012, "amount": 2},
    {"itemId": 3, "cfgItemId": 10010, "amount": 1}, {"itemId": 4, "cfgItemId": 10009, "amount": 1},
    {"itemId": 5, "cfgItemId": 10008, "amount": 1}, {"itemId": 6, "cfgItemId": 10017, "amount": 4},
    {"itemId": 7, "cfgItemId": 10007, "amount": 1}, {"itemId": 8, "cfgItemId": 10006, "amount": 5},
    {"itemId": 12, "cfgItemId": 10002, "amount": 2}
  ]},
  "equipmentData": {"equipments": [
    {"equipmentId": 9, "cfgEquipmentId": 3001, "level": 0, "isEquip": true, "isBand": true},
    {"equipmentId": 10, "cfgEquipmentId": 3002, "level": 0, "isEquip": false, "isBand": false},
    {"equipmentId": 11, "cfgEquipmentId": 3502, "level": 0, "isEquip": false, "isBand": false}
  ]}
})";

// The forge's guide module, the level that starts it and its steps.
constexpr int FORGE_MODULE = 13;
// One above the level 3 that NEW_FORGER starts with, so setting it on the hero is a real rise in
// level.
constexpr int FORGE_LEVEL = 4;
// Both ends belong to the module, which makes ten steps.
constexpr int FIRST_STEP = 90, LAST_STEP = 99;
// A town with a forge.
constexpr int FORGE_TOWN = 1002;
// An arrow's tip lies on what it points at, or this close to it: the arrow nods by ten pixels.
constexpr double ARROW_REACH = 20;

}  // namespace

// The forge played through the practice gateway from the world map's forge city.
class ForgeJourney : public Journey {
protected:
    // GoogleTest builds a new fixture for each test, so each starts again from GAME. The state is
    // set before the login tap because entering is what loads it, and the notice is closed because
    // it lies over the map's controls.
    ForgeJourney() {
        state(GAME);
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    }

    // Empty while no panel or another one is open, which lets openForge() poll it as a condition.
    // The strengthening view opened alone is not a ForgeMainPanel, so it gives an empty result
    // too.
    static Ref<ForgeMainPanel> forge() { return UIManager::inst().getCurOpenPanel().as<ForgeMainPanel>(); }
    void openForge() {
        play().tap("city_1002").until([] { return bool(forge()); }, "the forge");
        play().wait(300);
    }
    // Parsing throws on empty text, so call this only once the command has gone out; last() gives
    // an empty string for one that was not sent.
    nlohmann::json sent(const std::string& command) { return nlohmann::json::parse(last(command)); }
    /// The view shown: the forge's, or the strengthening view opened alone.
    static Ref<Clip> viewSkin() {
        // The lone view has to be tried first: with it open, forge() is empty and the line below
        // would have nothing to ask for its view. With neither open, none of the helpers built on
        // this one may be called.
        if (auto alone = UIManager::inst().getCurOpenPanel().as<StrengthPanel>()) return alone->skin();
        return forge()->view()->childAt(0).as<Clip>();
    }
    static std::string text(const char* part) { return viewSkin()->part<TextField>(part)->text(); }
    static std::string count(const char* cell) { return viewSkin()->part<Clip>(cell)->part<TextField>("num")->text(); }
    // Whether the cell's number is drawn in red, read from its markup because the plain text
    // carries no colour. The markup is lowered first, so FF0000 and ff0000 both match.
    static bool red(const char* cell) {
        std::string markup = viewSkin()->part<Clip>(cell)->part<TextField>("num")->htmlText();
        // Taking the byte as unsigned matters: names and labels here are UTF-8, and std::tolower
        // is undefined for a negative char.
        std::transform(markup.begin(), markup.end(), markup.begin(), [](unsigned char c) { return std::tolower(c); });
        return markup.find("ff0000") != std::string::npos;
    }
    // Frame 4 is the disabled look; any other frame counts as enabled.
    static bool on(const char* button) { return viewSkin()->part<Clip>(button)->currentFrame() != 4; }
    // The first list among the skin's direct children. Its cells are replaced as pieces or stacks
    // are picked, so ask again after each pick instead of keeping a cell or an index.
    static const CustomList& strip() {
        for (const auto& child : viewSkin()->children())
            if (auto list = child.as<CustomList>()) return *list;
        // A reference can't be empty, so a view without a list ends the test here with a readable
        // reason.
        throw std::runtime_error("the view has no strip");
    }
    /// Taps the strip's cell at `index`, the strip's own name for it.
    void pick(std::size_t index) {
        // at() throws when the strip has too few cells, so a wrong index fails here and does not
        // tap something else.
        play().tap(*strip().content().at(index));
        play().wait(200);
    }
    /// The guide's arrow, when one shows.
    static Clip* arrowShown() {
        // A std::function, since the lambda calls itself by name and so needs a declared type. The
        // walk is depth first and stops at the first match.
        std::function<Clip*(DisplayObject&)> find = [&](DisplayObject& at) -> Clip* {
            // Only the clip's own visible flag is tested, not those of its parents.
            if (auto* clip = dynamic_cast<Clip*>(&at); clip && clip->visible() && clip->symbol() == ArrowsPanel::SYMBOL)
                return clip;
            if (auto* container = dynamic_cast<Container*>(&at))
                for (const auto& child : container->children())
                    if (Clip* found = find(*child)) return found;
            return nullptr;
        };
        return find(*Kelvo::app());
    }
    // The client's own record, not the gateway's. Throws if the piece has left the bag, so use
    // contains() to check for a removal.
    static std::int32_t level(std::int32_t equipmentId) {
        return ItemCenter::inst().equipmentIdDic.at(equipmentId)->level;
    }
};

TEST_F(ForgeJourney, TheForgeCityStrengthensAPieceWithItsStacksAndACharmAndEveryReplyApplies) {
    openForge();
    shot("forge-open.png");
    play().tap("forge/grid1").wait(200);
    // Ten pieces less the two worn, 103 and 110.
    EXPECT_EQ(strip().content().size(), 8u) << "every unworn piece, more than the strip shows";
    pick(0);
    EXPECT_EQ(text("rateTxt"), "70%");
    EXPECT_EQ(text("price"), "强化价格：1500银子");
    // Held over needed: the iron stacks of 3, 4 and 6 make 13, of which one try takes 5.
    EXPECT_EQ(count("grid2"), "13/5");
    EXPECT_EQ(count("grid3"), "9/2");
    EXPECT_TRUE(on("forgeBtn"));
    play().tap("forge/grid4").wait(200);
    ASSERT_EQ(strip().content().size(), 2u) << "the stack of three charms and the single one";
    pick(0);
    // One charm adds ten points to the 70% shown before.
    EXPECT_EQ(text("rateTxt"), "80%");
    shot("forge-strength.png");

    // Refused, the view keeps what was picked.
    next(R"({"command": "FORGE", "action": "refuse", "code": 1060})");
    play().tap("forgeBtn").untilText("材料不足");
    settle();
    auto strength = forge()->view().as<StrengthPanel>();
    EXPECT_TRUE(strength->curMainEqp());
    // Two stacks of iron cover the need of 5: all 3 of the first and 2 of the second, which is
    // what the amounts sent below say.
    EXPECT_EQ(strength->clicks1().size(), 2u);
    EXPECT_EQ(strength->clicks3().size(), 1u);
    auto args = sent("FORGE");
    EXPECT_EQ(args["stuffEquipmentItem"], nlohmann::json({1, 2}));
    EXPECT_EQ(args["stuffEquipmentAmountList"], nlohmann::json({3, 2}));
    EXPECT_EQ(args["luckyItemId"], 5);
    EXPECT_EQ(args["luckyItemAmount"], 1);

    // A scripted failure is applied as it stands.
    next(R"({"command": "FORGE", "action": "reply", "data": {"success": false, "type": 3, "value": 48500,
            "equipmentId": 101, "level": 2, "stuffEquipmentItem": [1, 2], "stuffEquipmentAmountList": [3, 2],
            "itemList": [4], "itemAmountList": [2], "luckyItemId": 5}})");
    // Nothing is picked again before this tap: it relies on the refusal having kept the piece, the
    // iron and the charm.
    play().tap("forgeBtn").untilText("锻造失败！");
    settle();
    // The silver is the reply's value, 50000 - 1500. Stack 1 gave all 3 and is gone, stack 2 keeps
    // 4 - 2 and the charms 3 - 1, though the reply names the charm without an amount.
    EXPECT_EQ(RoleData::inst().silver(), 48500);
    EXPECT_FALSE(ItemCenter::inst().itemIdDic.contains(1));
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(2)->amount, 2);
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(5)->amount, 2);
    EXPECT_EQ(strip().content().size(), 8u) << "the pieces again";

    // The gateway's own answer: the strip shows the level it gives.
    pick(0);
    // The failed try used up 5 of the 13, leaving 2 + 6.
    EXPECT_EQ(count("grid2"), "8/5");
    // No answer is queued, so the gateway decides the outcome. The checks below therefore compare
    // the client with the gateway's state and expect no fixed level or silver.
    play().tap("forgeBtn");
    settle();
    // The state is served beside the gateway, so the address is cut before "/gateway" to get the
    // server's base.
    auto game = nlohmann::json::parse(httplib::Client(gateway->url().substr(0, gateway->url().find("/gateway")))
                                          .Get("/practice/state?account=player")
                                          ->body);
    EXPECT_EQ(RoleData::inst().silver(), game["roleData"]["silver"]);
    // Index 0 is piece 101, the first in GAME's list and also the first cell of the strip.
    EXPECT_EQ(level(101), game["equipmentData"]["equipments"][0]["level"]);
    auto lev = strip().content().at(0).as<Clip>()->part<TextField>("lev")->text();
    EXPECT_EQ(lev, "+" + std::to_string(level(101)));
    play().wait(2500);
    shot("forge-strengthened.png");

    // The ring at +5 is past its quality's rows: placed alone.
    play().tap("forge/grid1").wait(200);
    // Cell 1 is piece 102. Having no row leaves the rate at "0", the price and the iron count
    // blank and the button disabled.
    pick(1);
    EXPECT_EQ(text("rateTxt"), "0");
    EXPECT_EQ(text("price"), "");
    EXPECT_EQ(count("grid2"), "");
    EXPECT_FALSE(on("forgeBtn"));
    shot("forge-no-row.png");
    play().tap("closeBtn").wait(300);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(ForgeJourney, DecomposingComposingAndConversionApplyTheirRepliesAndARefusalKeepsTheChoices) {
    openForge();
    play().tap("tab2").wait(200);
    // Worn pieces are left out, so the cells run 101, 102, 104 and the staff stands at index 2.
    pick(2);  // the blue staff
    EXPECT_EQ(count("grid2"), "3");
    shot("forge-decompose.png");
    play().tap("okBtn").untilText("分解成功！");
    settle();
    EXPECT_FALSE(ItemCenter::inst().equipmentIdDic.contains(104));
    // The 9 stones held plus the 3 that the view promised.
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(4)->amount, 12);
    EXPECT_EQ(strip().content().size(), 7u);

    play().tap("tab3").wait(200);
    ASSERT_EQ(strip().content().size(), 3u) << "the sword's two stacks and the ring's";
    pick(0);
    EXPECT_EQ(strip().content().size(), 2u) << "narrowed to the sword's shards";
    // The first stack alone falls short of 5, hence the red. Adding the second makes 3 + 4 = 7 and
    // clears it.
    EXPECT_EQ(count("grid1"), "3/5");
    EXPECT_TRUE(red("grid1"));
    pick(1);
    EXPECT_EQ(count("grid1"), "7/5");
    EXPECT_FALSE(red("grid1"));
    shot("forge-compose.png");
    // Counted after the staff is gone, so that the one piece more below can only come from
    // composing.
    std::size_t pieces = ItemCenter::inst().equipmentIdDic.size();
    play().tap("okBtn").untilText("合成成功！");
    settle();
    auto args = sent("COMPOSE");
    EXPECT_EQ(args["stuffList"], nlohmann::json({6, 7}));
    // The stacks are used in the order picked: all 3 of the first, then only the 2 still needed,
    // which leaves 2 of the second.
    EXPECT_EQ(args["stuffAmountList"], nlohmann::json({3, 2}));
    EXPECT_EQ(ItemCenter::inst().equipmentIdDic.size(), pieces + 1);
    EXPECT_FALSE(ItemCenter::inst().itemIdDic.contains(6));
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(7)->amount, 2);

    play().tap("tab4").wait(200);
    auto conversion = forge()->view().as<ConversionPanel>();
    pick(1);  // the white ring at +5
    // Picking the source turns the strip into the list of its possible targets, where a worn piece
    // may stand as well, so index 0 now means the necklace.
    ASSERT_EQ(strip().content().size(), 2u) << "the worn necklace at +3 and the clothes";
    pick(0);
    EXPECT_TRUE(on("okBtn"));
    shot("forge-conversion.png");
    next(R"({"command": "EQUIP_TRANSFORMATION", "action": "refuse", "code": 1001})");
    play().tap("okBtn").untilText("元宝不足");
    settle();
    EXPECT_TRUE(conversion->eqp1() && conversion->eqp2());
    // Sent again without picking anew, which works only because the refusal kept both pieces.
    play().tap("okBtn").untilText("转化成功！");
    settle();
    EXPECT_EQ(RoleData::inst().gold(), 80);
    // The level moves and is not added: the ring falls from +5 to 0 and the necklace goes from +3
    // to +5, not +8. The price is 20 of the 100 gold.
    EXPECT_EQ(level(102), 0);
    EXPECT_EQ(level(110), 5);
    EXPECT_EQ(conversion->filterType(), ConversionPanel::SOURCES);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// No control of the world map shows a town; once in one, its anvil opens strengthening alone.
TEST_F(ForgeJourney, TheTownsAnvilOpensTheStrengtheningViewAloneWithItsOwnWayOut) {
    inTown(FORGE_TOWN);
    // Here the name means the town's anvil; inside the forge the same name belongs to the button
    // that strengthens.
    play().tap("forgeBtn").until([] { return UIManager::inst().isopen<StrengthPanel>(); }, "strengthening alone");
    play().wait(300);
    play().tap("forge/grid1").wait(200);
    pick(0);
    // The same count as in the forge for the same piece, now read through the lone branch of
    // viewSkin().
    EXPECT_EQ(count("grid2"), "13/5");
    shot("forge-alone.png");
    play().tap("closeBtn").wait(300);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The level that starts the module is given; everything after it is a tap on what the guide lights.
TEST_F(ForgeJourney, ANewHeroIsLedThroughStrengtheningAndComposingByLitControls) {
    // The constructor has already entered with GAME, so the new account shows only after quitting
    // and logging in again.
    state(NEW_FORGER);
    quit();
    play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    settle();
    // Starts the module at once: the guide has to be running by the next check, with no wait
    // between.
    HeroDataNew::inst().setLevel(FORGE_LEVEL);
    GuideManager& guide = GuideManager::inst();
    ASSERT_TRUE(guide.isGuide);
    EXPECT_EQ(guide.currentGuideId, FORGE_MODULE);
    std::vector<int> steps;
    // Twice the module's ten steps, so a guide that stops advancing ends the loop and fails the
    // checks after it instead of hanging.
    for (int move = 0; move < 20 && guide.isGuide; ++move) {
        play().wait(300);
        settle();
        Ref<DisplayObject> lit = Main::instance()->litControl();
        ASSERT_TRUE(lit) << "nothing lit at step " << guide.currentGuideId_In;
        // Noted on each move, repeats included: a tap that doesn't advance the guide puts its step
        // in twice and breaks the comparison with the expected run.
        steps.push_back(guide.currentGuideId_In);
        Container* parent = lit->parent();
        // The shade must be the last child but one, at index 3 of five, leaving a single child
        // above it. Testing for more than one child first keeps the index from going below zero.
        ASSERT_TRUE(parent && parent->numChildren() > 1 && parent->childAt(parent->numChildren() - 2).as<GuidePanel>())
            << "the lit control stands right above the shade at step " << guide.currentGuideId_In;
        // A step without an arrow is let through; only an arrow on show has its aim measured.
        if (auto arrow = arrowShown()) {
            Point tip = Kelvo::app()->globalToLocal(ArrowsPanel::tipOf(*arrow));
            Rect r = lit->visibleBounds(Kelvo::app());
            // Distance from the tip to the control's box, zero inside it. A tip 16 pixels right of
            // the box and 12 below it gives hypot(16, 12) = 20, the furthest still accepted.
            double reach = std::hypot(std::max({r.x - tip.x, 0.0, tip.x - r.right()}),
                                      std::max({r.y - tip.y, 0.0, tip.y - r.bottom()}));
            EXPECT_LE(reach, ARROW_REACH)
                << "the arrow of step " << guide.currentGuideId_In << " points at " << tip.x << "," << tip.y
                << ", away from " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        if (guide.currentGuideId_In == FIRST_STEP + 5 || guide.currentGuideId_In == FIRST_STEP + 8)
            shot("forge-guide-" + std::to_string(guide.currentGuideId_In) + ".png");
        play().tap(*lit);
    }
    play().wait(300);
    settle();
    EXPECT_FALSE(guide.isGuide);
    std::vector<int> expected;
    for (int step = FIRST_STEP; step <= LAST_STEP; ++step) expected.push_back(step);
    // Steps 90 to 99, each once and in order, so a skipped, repeated or swapped step fails.
    EXPECT_EQ(steps, expected);
    EXPECT_NE(last("GUIDE").find(R"("guideId":13)"), std::string::npos) << last("GUIDE");
    // Piece 10 is the breastplate from the bag, not the worn sword, which is 9.
    EXPECT_NE(last("FORGE").find(R"("equipmentId":10)"), std::string::npos) << last("FORGE");
    // All five shards come from the one stack, so the list holds a single amount.
    EXPECT_NE(last("COMPOSE").find(R"("stuffAmountList":[5])"), std::string::npos) << last("COMPOSE");
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Seed and number of actions are constants, so each run asks for the same play. It starts with the
// forge open and passes when no error has been counted.
TEST_F(ForgeJourney, TheMonkeyPlayingOverTheForgesAccountEndsOnTheMap) {
    constexpr unsigned SEED = 15;
    constexpr int ACTIONS = 300;
    openForge();
    play().monkey(SEED, ACTIONS);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
