/*
 * Pins down how long objects live and how events reach them. A turn is the unit of collection: an
 * object without strong references stays in memory until the turn ends, though weak references no
 * longer reach it. Listeners are held weakly, while a pending delayed call keeps its target alive.
 * Code that removes or releases objects inside handlers relies on these rules together.
 */
#include "RuntimeTest.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Delay.h"

namespace {
// Being a dispatcher, it can serve as the source of events as well as their listener.
class Counter : public EventDispatcher {
public:
    void hear() { ++heard; }
    void hearEvent(Event& e) { order.push_back(e.type()); }
    int heard = 0;
    std::vector<std::string> order;
};

// A part that takes itself off the tree from inside its own handler.
class SelfRemover : public Sprite {
public:
    SelfRemover() { on("poke", this, &SelfRemover::poke); }
    // Goes on using its own members after leaving the tree, so something other than the parent
    // must still hold the object here.
    void poke() {
        removeFromParent();
        pokedAfterRemoval = parent() == nullptr;
    }
    bool pokedAfterRemoval = false;
};
}  // namespace

class Lifetime : public RuntimeTest {};

TEST_F(Lifetime, AnObjectWithoutReferencesIsCollectedWhenTheTurnEnds) {
    Weak<Counter> weak;
    std::int64_t before = Object::liveCount();
    turn([&] {
        auto counter = make<Counter>();
        // The weak reference is taken first, since after the reset nothing else leads to the
        // object. Inside the turn the live count is still before + 1, and back at before once the
        // turn is over.
        weak = counter;
        counter.reset();
        EXPECT_EQ(Object::liveCount(), before + 1) << "collected in the middle of the turn";
        EXPECT_FALSE(weak.lock()) << "a weak reference still reaches an object nobody holds";
    });
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Lifetime, ListenersAreHeldWeaklyAddedOnceAndGoWithTheirOwner) {
    auto source = make<Counter>();
    auto listener = make<Counter>();
    source->on("ping", listener.get(), &Counter::hear);
    // Registering the same handler again is ignored, so one dispatch is heard once.
    source->on("ping", listener.get(), &Counter::hear);
    source->dispatch("ping");
    EXPECT_EQ(listener->heard, 1);
    source->off("ping", listener.get(), &Counter::hear);
    source->dispatch("ping");
    EXPECT_EQ(listener->heard, 1);
    source->on("ping", listener.get(), &Counter::hear);
    // The turn has to end for the listener to be gone; the next dispatch then meets a dead entry
    // and must not call it.
    turn([&] { listener.reset(); });
    source->dispatch("ping");
    EXPECT_FALSE(source->hasEventListener("ping"));
}

TEST_F(Lifetime, AHandlerCanRemoveItsOwnObjectAndTheRestOfTheDeliveryGoesOn) {
    turn([&] {
        auto root = make<Sprite>();
        auto part = make<SelfRemover>();
        auto watcher = make<Counter>();
        root->addChild(part);
        part->on("poke", watcher.get(), &Counter::hear);
        Weak<SelfRemover> weak = part;
        // From here the tree holds the one strong reference. What lock() returns lives to the end
        // of its statement, so it carries the part through the delivery while its handler takes it
        // out of root.
        part.reset();
        weak.lock()->dispatch("poke");
        EXPECT_EQ(root->numChildren(), 0);
        EXPECT_EQ(watcher->heard, 1);
    });
}

TEST_F(Lifetime, PrioritiesOrderListenersAndStoppingEndsTheDelivery) {
    auto source = make<Counter>();
    auto a = make<Counter>(), b = make<Counter>();
    source->on("x", a.get(), &Counter::hear, 0);
    source->on("x", b.get(), &Counter::hear, 5);
    struct Stopper : Object {
        void stop(Event& e) { e.stopImmediatePropagation(); }
    };
    auto stopper = make<Stopper>();
    // Registered last, yet called between the others: the order is 5, 1, 0, so b hears the event,
    // the stopper ends the delivery and a hears nothing.
    source->on("x", stopper.get(), &Stopper::stop, 1);
    source->dispatch("x");
    EXPECT_EQ(b->heard, 1);
    EXPECT_EQ(a->heard, 0);
}

TEST_F(Lifetime, BubblingReachesParentsWithTargetAndCurrentTarget) {
    auto root = make<Sprite>(), mid = make<Sprite>(), leaf = make<Sprite>();
    root->addChild(mid);
    mid->addChild(leaf);
    struct Recorder : Object {
        void hear(Event& e) { seen.emplace_back(e.target(), e.currentTarget()); }
        std::vector<std::pair<EventDispatcher*, EventDispatcher*>> seen;
    };
    auto rec = make<Recorder>();
    root->on("tap", rec.get(), &Recorder::hear);
    leaf->on("tap", rec.get(), &Recorder::hear);
    // The flag makes the event bubble. mid has no listener, so there are two records: the target
    // stays leaf in both, while the current target goes from leaf to root.
    leaf->dispatch(Event("tap", true));
    ASSERT_EQ(rec->seen.size(), 2u);
    using Seen = std::pair<EventDispatcher*, EventDispatcher*>;
    EXPECT_EQ(rec->seen[0], Seen(leaf.get(), leaf.get()));
    EXPECT_EQ(rec->seen[1], Seen(leaf.get(), root.get()));
    rec->seen.clear();
    leaf->dispatch(Event("tap", false));
    EXPECT_EQ(rec->seen.size(), 1u);
}

namespace {
// A panel that asks for something and closes before the answer comes.
class Panel : public Sprite {
public:
    explicit Panel(int& credited) : credited_(credited) {}
    // The delayed call holds the panel strongly until it has run, unlike a listener set with on().
    void ask() { Delay::call(500, this, &Panel::answered); }
    void answered() {
        // The player is credited all the same; the panel draws on itself, which nobody sees.
        ++credited_;
        graphics().beginFill(0x00cc66);
        graphics().drawRect(0, 0, 10, 10);
    }

private:
    // Refers to the caller's counter, which must outlive the panel.
    int& credited_;
};
}  // namespace

TEST_F(Lifetime, AReplyAfterItsPanelLeftTheStageStillCreditsAndThenThePanelGoes) {
    int credited = 0;
    auto stage = make<Stage>();
    Weak<Panel> weak;
    turn([&] {
        auto panel = make<Panel>(credited);
        weak = panel;
        stage->addChild(panel);
        panel->ask();
        // Off the stage, and with the local reference gone at the end of the turn, the panel is
        // held by its delayed call alone.
        panel->removeFromParent();
    });
    ASSERT_TRUE(weak.alive()) << "the question keeps the panel until it is answered";
    // Passes exactly the delay, so the answer runs within this step, and the panel is collected
    // after it.
    step(500);
    EXPECT_EQ(credited, 1);
    EXPECT_FALSE(weak.alive()) << "answered, the panel is collected";
}
