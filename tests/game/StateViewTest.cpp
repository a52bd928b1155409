#include "RuntimeTest.h"
#include "game/core/StateView.h"
#include "platform/display/Stage.h"

namespace {
class Screen : public State {
public:
    explicit Screen(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void initialize() override {
        State::initialize();
        log_.push_back(name_ + " init");
    }
    void destroy() override { log_.push_back(name_ + " destroy"); }
    void update(double dt) override { log_.push_back(name_ + " update " + std::to_string(int(dt * 1000))); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class View : public StateView {};
}  // namespace

class StateViewTest : public RuntimeTest {
protected:
    std::vector<std::string> log;
    Ref<Stage> stage = make<Stage>();
    Ref<View> view = make<View>();
    Ref<Sprite> border = make<Sprite>();
};

TEST_F(StateViewTest, ASwapPutsTheNewScreenInTheOldOnesPlaceAndInitialisesOnce) {
    stage->addChild(view);
    view->addChild(border);
    auto a = make<Screen>(log, "a"), b = make<Screen>(log, "b");
    view->setState(a);
    EXPECT_EQ(view->childIndex(a.get()), 0);
    view->setState(b);
    EXPECT_EQ(view->childIndex(b.get()), 0);
    EXPECT_EQ(view->childIndex(border.get()), 1);
    view->setState(b);
    EXPECT_EQ(log, (std::vector<std::string>{"a init", "a destroy", "b init", "b destroy"}));
    EXPECT_EQ(b->sv(), view.get());
    EXPECT_EQ(b->parent(), view.get());
}

TEST_F(StateViewTest, AfterTheFirstActivationASwapPassesTheSecondsSinceTheLastUpdate) {
    stage->addChild(view);
    auto a = make<Screen>(log, "a");
    view->setState(a);
    EXPECT_FALSE(view->playing());
    step(100);
    stage->activate();
    step(250);
    view->setState(a);
    EXPECT_EQ(log.back(), "a update 250");
}
