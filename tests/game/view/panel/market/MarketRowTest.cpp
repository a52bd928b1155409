#include "../../../DocumentFixture.h"
#include "game/view/panel/market/MarketRow.h"

namespace {
Ref<AuctionBaseSO> listing(int type, int id, int amount, int price) {
    auto made = make<AuctionBaseSO>();
    made->recordId = 1;
    made->type = type;
    made->id = id;
    made->amount = amount;
    made->price = price;
    return made;
}
}  // namespace

/// One listing row of the buy view, drawn again and again with other goods, as the pages of a list reuse it.
class MarketRowTest : public DocumentFixture {
protected:
    MarketRowTest() {
        tables({{"cfg_item",
                 Value::list(
                     {Value::object(
                          {{"cfgItemId", 10001}, {"name", "<b>A&B</b>"}, {"type", 7}, {"quality", 2}, {"icon", 10001}}),
                      Value::object(
                          {{"cfgItemId", 10006}, {"name", "碎片"}, {"type", 9}, {"quality", 3}, {"icon", 3102}})})},
                {"cfg_card", Value::list({Value::object({{"cfgCardId", 4001}, {"name", "白虎卡"}, {"icon", 4001}})})}});
        row = Library::current().create("marketBuy/row");
        app->addChild(row);
    }
    std::string text(const char* part) const { return row->part<TextField>(part)->text(); }
    Ref<Clip> grid() const { return row->part<Clip>("grid"); }

    Ref<Clip> row;
};

TEST_F(MarketRowTest, AReusedRowKeepsNothingOfTheGoodsBefore) {
    // A table name is the goods' own, shown as it is written.
    MarketRow::drawOne(*row, *listing(1, 10001, 5, 30), "lev");
    EXPECT_EQ(text("itsname"), "<b>A&B</b>");
    auto name = row->part<TextField>("itsname");
    EXPECT_NE(name->runs().front().format.color, name->defaultTextFormat().color);
    EXPECT_EQ(grid()->part<TextField>("num")->text(), "5");
    EXPECT_EQ(text("lev"), "30");
    EXPECT_TRUE(grid()->part<Clip>("quality")->visible());
    EXPECT_EQ(grid()->part<Clip>("quality")->currentFrame(), 2);

    // A fragment bears its badge; the card after it neither the badge nor a quality frame, in the text's own colour.
    MarketRow::drawOne(*row, *listing(1, 10006, 1, 30), "lev");
    EXPECT_EQ(grid()->part<Container>("topLayer")->numChildren(), 1);
    MarketRow::drawOne(*row, *listing(3, 4001, 0, 99), "lev");
    EXPECT_EQ(text("itsname"), "白虎卡");
    EXPECT_EQ(name->runs().front().format.color, name->defaultTextFormat().color);
    EXPECT_EQ(grid()->part<Container>("topLayer")->numChildren(), 0);
    EXPECT_EQ(grid()->part<Container>("sp")->numChildren(), 1);
    EXPECT_FALSE(grid()->part<Clip>("quality")->visible());
    EXPECT_EQ(grid()->part<TextField>("num")->text(), "") << "a count of 0 empties the last goods' count";

    // Without a price part the price text is left to the view.
    MarketRow::drawOne(*row, *listing(2, 77777, 2, 7), nullptr);
    EXPECT_EQ(text("itsname"), "");
    EXPECT_EQ(grid()->part<Container>("sp")->numChildren(), 0);
    EXPECT_EQ(text("lev"), "99");
    EXPECT_EQ(MarketRow::pagesOf(0), 0);
    EXPECT_EQ(MarketRow::pagesOf(7), 3);
}
