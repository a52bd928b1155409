/*
 * Fills records from reply rows and checks how values are converted to the declared field types,
 * and what a field holds when the row lacks it.
 */
#include <cmath>

#include "../../support/RuntimeTest.h"
#include "game/data/Fighting/FtRoleData.h"
#include "game/data/inst/FriendsVo.h"
#include "game/data/market/AuctionBaseSO.h"

class ReplyRecordsTest : public RuntimeTest {};

TEST_F(ReplyRecordsTest, ARowFillsOnlyTheFieldsARecordDeclares) {
    auto friendRow = make<FriendsVo>();
    // The text "7001" becomes a number, 12.9 is cut to 12, and the undeclared "extra" is ignored
    // without an error.
    friendRow->updateTo(Value::object({{"level", 12.9}, {"isFriend", true}, {"roleId", "7001"}, {"extra", 1}}));
    EXPECT_EQ(friendRow->level, 12) << "integers drop the fraction";
    EXPECT_EQ(friendRow->roleId, 7001);
    EXPECT_TRUE(friendRow->isFriend);
    EXPECT_EQ(friendRow->name, "");
    EXPECT_EQ(FriendsVo::recordClass().field("extra"), nullptr);

    auto listing = make<AuctionBaseSO>();
    listing->updateTo(Value::object({{"lastTime", 1700000000123.0}}));
    EXPECT_EQ(listing->lastTime, 1700000000123.0) << "millisecond times fit";
    // A time the row lacks reads as NaN, not 0, so test it with isnan: NaN never compares equal.
    EXPECT_TRUE(std::isnan(listing->auctionTime));

    auto unit = make<FtRoleData>();
    unit->copyFrom(Value::object({{"uid", 3}, {"speed", 1.25}}));
    EXPECT_EQ(unit->uid, 3);
    EXPECT_EQ(unit->speed, 1.25);
}
