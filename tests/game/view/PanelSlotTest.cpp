/*
 * Runs the shared UI manager against a real main map and checks where panels and screens end up.
 * Ordinary panels take turns in one slot on the front layer, activity screens stack on the map
 * layer with the newest in a slot of its own, and kept views go on layers set by name. The small
 * panel classes record what they saw and received while being made, which exposes the order of
 * steps inside the manager. Later tests reach the same slot through taps on the HUD buttons, with
 * real panels.
 */
#include "../DocumentFixture.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/friends/FriendsPanel.h"
#include "game/view/panel/mail/EmailPanel.h"
#include "game/view/panel/union/UnionBasePanel.h"
#include "game/view/panel/union/UnionListPanel.h"

namespace {

/// Two panels that note, as they are made, which panel was open and what they were given.
class PanelA : public Sprite {
public:
    PanelA() { sawA = UIManager::inst().isopen<PanelA>(); }
    // Delegating first means sawA is filled in on this path too; given stays none when the panel
    // is made without data.
    explicit PanelA(const Value& data) : PanelA() { given = data; }
    bool sawA = false;
    Value given;
};
// Has no constructor taking data, so openPanelInMain must also accept panel classes like this one.
class PanelB : public Sprite {
public:
    PanelB() { sawA = UIManager::inst().isopen<PanelA>(); }
    bool sawA = false;
};
// Tells the two directions of isopen apart: an open PanelAA counts as a PanelA, but an open PanelA
// does not count as a PanelAA.
class PanelAA : public PanelA {
public:
    using PanelA::PanelA;
};

// A kept view for the manager's layers, made once and handed its data each time.
class Kept : public Object {
public:
    const Ref<Sprite>& display() const { return view; }
    // Overwrites without a check, so data that survives a later openPanel call proves that setData
    // was not called with an empty value.
    void setData(const Value& v) { data = v; }
    Ref<Sprite> view = make<Sprite>();
    Value data;
};

// The rectangle's own corner is added because a part's drawing need not start at its origin: x 10
// and width 40 give 30, which is then mapped to the stage.
Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace

/// The world map on the design-sized stage, not yet shown: its layers are all the panels need.
class PanelSlotTest : public DocumentFixture {
protected:
    PanelSlotTest() { app->addChild(main); }

    void tap(Point p) {
        stage->touchBegin(0, p);
        stage->touchEnd(0, p);
    }
    Point hud(const char* name) const { return middle(*main->frontUI()->part<DisplayObject>(name)); }

    UIManager& ui = UIManager::inst();
    Ref<Main> main = make<Main>();
};

TEST_F(PanelSlotTest, OnePanelAtATimeOnTheFrontLayer) {
    ui.openPanelInMain<PanelA>();
    auto a = ui.getCurOpenPanel().as<PanelA>();
    ASSERT_TRUE(a);
    // False even for a PanelA, because the manager fills the slot after the constructor has
    // returned.
    EXPECT_FALSE(a->sawA);
    EXPECT_EQ(a->parent(), main->frontUI().get());
    // The last child is drawn on top, so the panel covers the HUD parts on the same layer.
    EXPECT_EQ(main->frontUI()->childAt(main->frontUI()->numChildren() - 1), a);
    EXPECT_EQ(a->x(), 6);
    EXPECT_EQ(a->y(), 120);
    EXPECT_TRUE(ui.isopen<PanelA>());
    EXPECT_FALSE(ui.isopen<PanelAA>());
    EXPECT_FALSE(ui.isopen<PanelB>());

    ui.openPanelInMain<PanelA>(false, Value::object({{"type", 2}}));
    EXPECT_EQ(ui.getCurOpenPanel(), a) << "the same class again changes nothing";
    // The data of the second call is dropped, since no new panel is made to take it. Showing the
    // same class with other data needs a close first.
    EXPECT_TRUE(a->given.isNone());

    ui.openPanelInMain<PanelB>();
    auto b = ui.getCurOpenPanel().as<PanelB>();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->sawA) << "the new panel is made while the old one is still open";
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), main->frontUI().get());
    EXPECT_FALSE(ui.isopen<PanelA>());

    // The leading false means open rather than close. The value goes to the constructor, the one
    // place where given is set.
    ui.openPanelInMain<PanelAA>(false, Value::object({{"type", 2}}));
    auto aa = ui.getCurOpenPanel().as<PanelAA>();
    ASSERT_TRUE(aa);
    EXPECT_EQ(aa->given, Value::object({{"type", 2}}));
    EXPECT_TRUE(ui.isopen<PanelA>()) << "a panel made from the class counts";

    // Closing takes whatever is open, whatever class is named, and makes nothing.
    ui.openPanelInMain<PanelB>(true);
    EXPECT_EQ(aa->parent(), nullptr);
    EXPECT_FALSE(ui.getCurOpenPanel());
    EXPECT_FALSE(ui.isopen<PanelA>());
    // Closing with the slot already empty must neither fail nor make a PanelB.
    ui.openPanelInMain<PanelB>(true);
    EXPECT_FALSE(ui.getCurOpenPanel());
}

TEST_F(PanelSlotTest, ThePanelsVeilDimsTheWholeScreenAndTakesTapsOnTheHud) {
    Point social = hud("socialBtn");
    // Checked before the panel opens, so that the later hits on the veil cannot pass merely
    // because nothing lay at that point.
    EXPECT_NE(stage->hitTarget(social), nullptr);
    ui.openPanelInMain<PanelA>();
    auto panel = ui.getCurOpenPanel();
    Rect r = panel->bounds(nullptr);
    // The panel stands at (6, 120), so for its corner to land on (0, 0) the veil has to begin at
    // (-6, -120) in the panel's own coordinates.
    Point corner = panel->localToGlobal({r.x, r.y});
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(r.width, 640);
    EXPECT_EQ(r.height, 960);
    // The point (639, 959) is the last whole pixel of a 640 by 960 screen, so the veil reaches the
    // far corner as well.
    for (Point p : {social, hud("bagBtn"), Point{639, 959}}) EXPECT_EQ(stage->hitTarget(p), panel.get());
}

TEST_F(PanelSlotTest, ClosingAllTakesThePanelAndTheActivityScreen) {
    for (bool onMap : {true, false}) {
        SCOPED_TRACE(onMap);
        ui.openPanelInMain<PanelA>();
        auto panel = ui.getCurOpenPanel();
        auto special = make<Sprite>();
        // Set by hand, because openSpecialPanel would close the panel and put the screen on the
        // map layer, and the second case needs it elsewhere.
        ui.specialPanel = special;
        if (onMap)
            main->midUI()->addChild(special);
        else
            app->addChild(special);
        ui.closeAllOpenPanel();
        EXPECT_FALSE(ui.getCurOpenPanel());
        EXPECT_EQ(panel->parent(), nullptr);
        EXPECT_FALSE(ui.specialPanel);
        EXPECT_EQ(special->parent(), onMap ? nullptr : app.get()) << "only the map layer is the special slot's";
        // Needed when the screen was put on the app: closing empties the slot but leaves the
        // screen there, and it would stay on for the rest of the test.
        special->removeFromParent();
    }
}

TEST_F(PanelSlotTest, ActivityScreensStackOnTheMapLayerUnderTheHudAndLeaveOneByOneOrAllAtOnce) {
    ui.openPanelInMain<PanelA>();
    auto first = make<Sprite>();
    auto second = make<Sprite>();
    ui.openSpecialPanel(first);
    EXPECT_FALSE(ui.getCurOpenPanel()) << "an activity screen closes the open panel";
    ui.openSpecialPanel(second);
    EXPECT_EQ(first->parent(), main->midUI().get());
    EXPECT_EQ(second->parent(), main->midUI().get());
    // A lower child index is drawn earlier, so the HUD stays visible and tappable above an
    // activity screen.
    EXPECT_LT(main->childIndex(main->midUI().get()), main->childIndex(main->frontUI().get()));
    EXPECT_EQ(ui.specialPanel, second);

    ui.closeSpecialPanel(*first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(ui.specialPanel, second) << "the older screen leaves the slot to the one opened after it";

    auto third = make<Sprite>();
    // The layer now holds second, first and third while the slot names just third. Closing all
    // must therefore clear the layer, not merely what the slot points to.
    ui.openSpecialPanel(first);
    ui.openSpecialPanel(third);
    ui.closeAllOpenPanel();
    for (const auto& screen : {first, second, third}) EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(ui.specialPanel);
}

TEST_F(PanelSlotTest, TheSocialButtonOpensTheChooserWhichAnyTapOffItsButtonsCloses) {
    tap(hud("socialBtn"));
    auto chooser = ui.getCurOpenPanel().as<SocialChoicePanel>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->x(), SocialChoicePanel::X);
    EXPECT_EQ(chooser->y(), SocialChoicePanel::Y);
    Rect r = chooser->bounds(nullptr);
    EXPECT_EQ(chooser->localToGlobal({r.x, r.y}).x, 0) << "the veil follows the chooser's own place";
    EXPECT_EQ(chooser->localToGlobal({r.x, r.y}).y, 0);
    shot("social-chooser");

    tap(hud("socialBtn"));  // under the veil now
    EXPECT_FALSE(ui.getCurOpenPanel());
    EXPECT_EQ(chooser->parent(), nullptr);

    tap(hud("socialBtn"));
    auto again = ui.getCurOpenPanel().as<SocialChoicePanel>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, chooser) << "made anew on each opening";
    // A point on the veil and off the buttons, this time away from the HUD button that opened the
    // chooser.
    tap({300, 300});
    EXPECT_FALSE(ui.getCurOpenPanel());

    // A hero without a guild is shown the guilds; a member, the guild's window.
    for (int legionId : {0, 4}) {
        RoleData::inst().legionId = legionId;
        // Neither screen's first request is answered here: it is given up, and its wait with it.
        CheckServerManager::inst().dropAll();
        // The guild screen from the previous pass must go first. Its veil would cover the HUD, and
        // the tap on the social button would never reach it.
        ui.closeAllOpenPanel();
        tap(hud("socialBtn"));
        ASSERT_TRUE(ui.getCurOpenPanel().as<SocialChoicePanel>());
        // The chooser's skin is its last child, and its buttons are looked up by name there.
        auto skin = ui.getCurOpenPanel()->childAt(ui.getCurOpenPanel()->numChildren() - 1).as<Container>();
        tap(middle(*skin->childByName("unionBtn")));
        EXPECT_EQ(ui.isopen<UnionListPanel>(), legionId == 0);
        EXPECT_EQ(ui.isopen<UnionBasePanel>(), legionId != 0);
    }

    // The mail and friend buttons put their screens in the chooser's place.
    for (const char* button : {"homeBtn", "friendBtn"}) {
        CheckServerManager::inst().dropAll();
        ui.closeAllOpenPanel();
        tap(hud("socialBtn"));
        auto skin = ui.getCurOpenPanel()->childAt(ui.getCurOpenPanel()->numChildren() - 1).as<Container>();
        tap(middle(*skin->childByName(button)));
        // The button called homeBtn is the one that opens the mail. Building a std::string makes
        // the comparison go by content, not by pointer.
        EXPECT_EQ(ui.isopen<EmailPanel>(), button == std::string("homeBtn")) << button;
        EXPECT_EQ(ui.isopen<FriendsPanel>(), button == std::string("friendBtn")) << button;
    }
    // The loop drops requests at the start of a pass, so the one made by its last pass is still
    // waiting here.
    CheckServerManager::inst().dropAll();
}

TEST_F(PanelSlotTest, KeptViewsGoOnTheNamedLayersAndTheBarsHideAndShow) {
    ui.panel = make<Sprite>();
    // Two fillers make the index count: inserted at 1 the view lies between them, while appended
    // it would be at 2.
    ui.open(make<Sprite>());
    ui.open(make<Sprite>());
    auto first = ui.openPanel<Kept>(Value::object({{"n", 1}}), "panel", false, 1);
    EXPECT_EQ(ui.panel->childAt(1), first->display()) << "inserted at the index";
    EXPECT_EQ(first->data, Value::object({{"n", 1}}));
    // Called with its defaults, it uses the panel layer and empties it, so the two fillers go and
    // just the kept view remains.
    auto again = ui.openPanel<Kept>();
    EXPECT_EQ(again, first) << "one kept instance a class";
    EXPECT_EQ(ui.panel->numChildren(), 1) << "the layer is emptied first";
    EXPECT_EQ(again->data, Value::object({{"n", 1}})) << "no data leaves the old";
    ui.openPanel<Kept>(Value(), "alert");  // no such layer set: nothing shown
    // The view also stays where it was: a missing layer does not take it off its old one.
    EXPECT_EQ(first->display()->parent(), ui.panel.get());

    ui.hideMoney();  // no map set: nothing to hide
    ui.main = main;
    ui.hideMoney();
    ui.hideRole();
    EXPECT_FALSE(main->frontUI()->part<DisplayObject>("money")->visible());
    ui.showMoney();
    EXPECT_TRUE(main->frontUI()->part<DisplayObject>("money")->visible());
    // The manager outlives the test, and would otherwise keep pointing at this test's map and
    // layer.
    ui.main = nullptr;
    ui.panel = nullptr;
}
