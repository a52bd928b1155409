/*
 * Checks that the intro cartoon asks the shell for role creation at the right tick, once, and that
 * destroying it drops the cartoon. Document serves as the shell and records the role requests and
 * the screen types it is told to forget. ticks() drives the intro by moving the clock and then
 * sending a frame tick.
 */
#include <typeinfo>
#include <vector>

#include "RuntimeTest.h"
#include "framework/core/Kelvo.h"
#include "game/core/Shell.h"
#include "game/view/BeginCartoon.h"
#include "platform/clip/Library.h"
#include "platform/display/FrameTicks.h"
#include "platform/display/Stage.h"

namespace {
class Document : public Sprite, public Shell {
public:
    void backToWelcome() override {}
    bool onEnterGame(const Value&) override { return false; }
    void openMain() override {}
    void showCreatRole(int type) override { roles.push_back(type); }
    void setAccont(const std::string&) override {}
    const std::string& accont() const override { return none; }
    void forgetState(const std::type_info& screen) override { forgotten.push_back(&screen); }
    void showConfirmPanel() override {}

    std::vector<int> roles;
    // type_info objects last for the whole program, so keeping their addresses is enough.
    std::vector<const std::type_info*> forgotten;
    std::string none;
};
}  // namespace

class BeginCartoonTest : public RuntimeTest {
protected:
    BeginCartoonTest() {
        Library::current().setRoot(TAVRIN_ASSETS);
        stage->addChild(document);
        Kelvo::init(*document, {}, {}, false, false);
    }
    /// Frames as the window runs them: the clock moves, then the tick.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            step(FRAME_MS);
            FrameTicks::send();
        }
    }
    static constexpr int FRAME_MS = 33;

    Ref<Stage> stage = make<Stage>();
    Ref<Document> document = make<Document>();
};

// The intro is counted in ticks from its making, on the display or not, whether or not the cartoon has come.
TEST_F(BeginCartoonTest, RoleCreationFollowsOnceAfterItsTicksAndLeavingDropsTheCartoonAndTheScreenFromTheCache) {
    auto intro = make<BeginCartoon>();
    // One tick short of the end, to catch an early request as well as a late one.
    ticks(BeginCartoon::LENGTH_TICKS - 1);
    EXPECT_TRUE(document->roles.empty());
    EXPECT_EQ(intro->numChildren(), 1) << "the cartoon has come and plays";
    ticks(1);
    EXPECT_EQ(document->roles, std::vector<int>{BeginCartoon::CREATE_ROLE});
    EXPECT_EQ(intro->numChildren(), 1) << "its last frame stays until the next screen takes its place";
    // The request must not repeat while the ended intro is kept.
    ticks(10);
    EXPECT_EQ(document->roles.size(), 1u);

    intro->destroy();
    EXPECT_EQ(intro->numChildren(), 0) << "the cartoon goes with its screen";
    ASSERT_EQ(document->forgotten.size(), 1u);
    // Compared by value, since C++ does not promise one type_info address per type.
    EXPECT_EQ(*document->forgotten[0], typeid(BeginCartoon));
}
