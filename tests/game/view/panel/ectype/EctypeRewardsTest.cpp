/*
 * Checks the two reward views on their own, each added straight to the app instead of through the
 * dungeon screen. The sweep result takes the reply's numbers and reward lists, lays the goods out
 * in slots, and credits silver, skill points, experience and equipment when it is dismissed. The
 * chapter rewards view takes a chapter id and fills its labels and slots from the tables. The
 * sweep tests set the starting balances before the view is built, so that a credit can be read as
 * a difference.
 */
#include "EctypeFixture.h"
#include "game/manager/ItemCenter.h"
#include "game/view/panel/ectype/EctypeAwardAlert.h"
#include "game/view/panel/ectype/EctypeMopUpPanel.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// Reward entries of these table ids, each with a stored id of its own.
Value entries(std::initializer_list<int> ids) {
    Value list = Value::list();
    // Stored ids run from 901 within one list, so equal table ids are still separate entries:
    // three of 3101 and two of 3102 give five pieces.
    int stored = 900;
    for (int id : ids) list.push(Value({{"cfgId", id}, {"amount", 1}, {"id", ++stored}, {"itemId", stored}}));
    return list;
}

}  // namespace

/// The sweep result and the chapter's rewards, on the document object.
class EctypeRewardsTest : public EctypeFixture {
protected:
    template <class T>
    Ref<T> show(Ref<T> view) {
        turn([&] { app->addChild(view); });
        return view;
    }
    static std::string text(const Ref<Sprite>& view, const std::string& name) {
        return view->childAt(0).as<Clip>()->part<TextField>(name)->text();
    }
};

TEST_F(EctypeRewardsTest, ASweepShowsAtMostTwelveSlotsInTwoRowsOfSixAndCreditsAllOnceWhenDismissed) {
    RoleData::inst().setSilver(1000);
    RoleData::inst().skillPoint = 4;
    HeroDataNew::inst().setExperience(10);
    // Nine items and five pieces of equipment make fourteen entries, two more than the slots.
    // 77777 has no item row and sits fourth, and the 10009 at index 6 shows whether the ones
    // behind it have shifted.
    Value reward = {{"cardRewardList", entries({})},
                    {"itemRewardList", entries({10001, 10002, 10009, 77777, 10001, 10002, 10009, 10001, 10002})},
                    {"equipRewardList", entries({3101, 3102, 3101, 3102, 3101})}};
    auto result = show(make<EctypeMopUpPanel>(
        Value({{"rewardSilver", 350}, {"rewardExp", 120}, {"rewardSkillPoint", 2}, {"reward", reward}})));
    EXPECT_EQ(text(result, "money"), "350");
    EXPECT_EQ(text(result, "experience"), "120");
    EXPECT_EQ(text(result, "skill"), "2");
    const auto& slots = result->slots();
    ASSERT_EQ(slots.size(), 12u) << "nine items and the equipment, twelve of them shown";
    EXPECT_EQ(slots[3]->part<Container>("sp")->numChildren(), 0) << "an item without its row keeps an empty slot";
    EXPECT_EQ(slots[6]->part<Container>("topLayer")->numChildren(), 1) << "the entries after it keep their places";
    // Slots stand 95 apart, six to a row, so index 5 lies at x 510 and index 6 starts the second
    // row, 115 lower.
    EXPECT_EQ(slots[5]->x(), 35 + 5 * 95);
    EXPECT_EQ(slots[5]->y(), 250);
    EXPECT_EQ(slots[6]->x(), 35);
    EXPECT_EQ(slots[6]->y(), 365);
    EXPECT_EQ(slots[2]->part<Container>("topLayer")->numChildren(), 1) << "a fragment's badge";
    EXPECT_EQ(RoleData::inst().silver(), 1000) << "nothing is credited while the result shows";
    look("sweepResult");

    tap(result->childAt(0).as<Clip>()->part<Clip>("close"));
    // This second tap reaches a view already dismissed by the first, and must add nothing: the
    // silver goes from 1000 to 1350 and not 1700.
    tap(result->childAt(0).as<Clip>()->part<Clip>("getRewardBtn"));
    EXPECT_FALSE(result->parent());
    EXPECT_EQ(RoleData::inst().silver(), 1350);
    EXPECT_EQ(RoleData::inst().skillPoint, 6);
    EXPECT_EQ(HeroDataNew::inst().experience(), 130);
    EXPECT_EQ(ItemCenter::inst().equipmentIdDic.size(), 5u) << "the equipment is credited, shown or not";
}

TEST_F(EctypeRewardsTest, ASweepWithoutGoodsShowsNoSlotsAndStillCreditsItsNumbers) {
    RoleData::inst().setSilver(0);
    // The reply leaves out the experience, the skill points and the reward lists, so the view must
    // do without them.
    auto result = show(make<EctypeMopUpPanel>(Value({{"rewardSilver", 5}, {"reward", Value::object()}})));
    EXPECT_TRUE(result->slots().empty());
    tap(result->childAt(0).as<Clip>()->part<Clip>("getRewardBtn"));
    EXPECT_EQ(RoleData::inst().silver(), 5);
}

TEST_F(EctypeRewardsTest, AChaptersRewardsAreItsItemsThenItsCurrenciesAndOnlyTheItemsOpenATip) {
    auto view = show(make<EctypeAwardAlert>(2001));
    // Labels count from 1 and slots from 0. Chapter 2001 gives two items, then 20 gold as 元宝 and
    // 2000 silver as 银子, so txt4 belongs to slots[3], and slots[4] stays empty.
    const auto& slots = view->slots();
    auto html = [&](int i) {
        return view->childAt(0).as<Clip>()->part<TextField>("txt" + std::to_string(i))->htmlText();
    };
    EXPECT_NE(html(1).find("回春丹"), std::string::npos);
    EXPECT_NE(html(2).find("&lt;b&gt;"), std::string::npos) << "a table's name is not markup";
    EXPECT_EQ(text(view, "txt3"), "元宝");
    EXPECT_EQ(text(view, "txt4"), "银子") << "no voucher slot for a chapter without vouchers";
    EXPECT_EQ(text(view, "txt5"), "");
    EXPECT_EQ(slots[0]->part<TextField>("num")->text(), "3");
    EXPECT_EQ(slots[3]->part<TextField>("num")->text(), "2000");
    EXPECT_EQ(slots[1]->part<Clip>("quality")->currentFrame(), 3);
    EXPECT_FALSE(slots[4]->part<Clip>("quality")->visible());
    look("chapterRewards");

    tap(slots[2]);
    EXPECT_EQ(TipManager::getInstance().openCount(), 0) << "the yuanbao slot takes no taps";
    tap(slots[0]);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    tap(view->childAt(0).as<Clip>()->part<Clip>("closeBtn"));
    EXPECT_FALSE(view->parent());
}
