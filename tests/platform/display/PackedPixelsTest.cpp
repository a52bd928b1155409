#include <stdexcept>

#include "RuntimeTest.h"
#include "platform/display/PackedPixels.h"

namespace {

/// A block of clear rows, runs of one colour against either edge and as short as can be, half-clear pixels and
/// pixels that differ from their neighbours, which the packing must all keep to the bit.
Ref<Pixels> patchwork(bool transparent = true) {
    auto p = make<Pixels>(9, 6, transparent, 0, 2);
    p->fillRect({0, 1, 9, 1}, 0xff102030);  // one colour the whole row
    p->fillRect({0, 2, 3, 1}, 0xffa0b0c0);  // a run of three against the left edge
    p->fillRect({7, 2, 2, 1}, 0x80ff8040);  // two half clear, against the right edge
    p->setPixel32(4, 3, 0x01ffffff);        // all but clear
    for (int x = 0; x < 4; ++x) p->setPixel32(x, 4, 0xff000000u | static_cast<std::uint32_t>(x * 40));
    p->fillRect({4, 4, 3, 1}, 0x40000000);  // a dark veil right after them
    return p;                               // rows 0 and 5 stay clear
}

void expectSame(const Pixels& packed, const Pixels& source, int atX, int atY, const char* what) {
    for (int y = 0; y < packed.height(); ++y)
        for (int x = 0; x < packed.width(); ++x)
            ASSERT_EQ(packed.getPixel32(x, y), source.getPixel32(atX + x, atY + y)) << what << " at " << x << ", " << y;
}

}  // namespace

class PackedPixelsTest : public RuntimeTest {};

TEST_F(PackedPixelsTest, UnpacksToThePixelsOfItsRectangleClippedToTheBlock) {
    struct Case {
        const char* what;
        Rect area;
        int x, y, width, height;
    } cases[] = {
        {"the whole block", {0, 0, 9, 6}, 0, 0, 9, 6},
        {"a rectangle inside", {1, 2, 6, 3}, 1, 2, 6, 3},
        {"a rectangle of clear pixels only", {0, 5, 9, 1}, 0, 5, 9, 1},
        {"a rectangle over the edges", {-3, 4, 20, 9}, 0, 4, 9, 2},
    };
    for (bool transparent : {true, false}) {
        Ref<Pixels> source = patchwork(transparent);
        for (const Case& c : cases) {
            auto packed = make<PackedPixels>(*source, c.area);
            ASSERT_EQ(packed->width(), c.width) << c.what;
            ASSERT_EQ(packed->height(), c.height) << c.what;
            Ref<Pixels> pixels = packed->pixels();
            EXPECT_EQ(pixels->transparent(), transparent) << c.what;
            EXPECT_EQ(pixels->density(), 2) << c.what;
            expectSame(*pixels, *source, c.x, c.y, c.what);
        }
    }
    EXPECT_THROW(make<PackedPixels>(*patchwork(), Rect{9, 0, 3, 3}), std::invalid_argument);
}

// A frame is unpacked once for every sprite that shows it, and holds nothing unpacked once none does.
TEST_F(PackedPixelsTest, TheUnpackedPixelsAreSharedWhileHeldAndUnpackedAgainAfter) {
    Ref<Pixels> source = patchwork();
    auto packed = make<PackedPixels>(*source, Rect{0, 0, 9, 6});
    Weak<Pixels> first;
    turn([&] {
        Ref<Pixels> a = packed->pixels();
        Ref<Pixels> b = packed->pixels();
        EXPECT_EQ(a, b);
        EXPECT_TRUE(packed->shows(*a));
        EXPECT_FALSE(packed->shows(*source));
        first = a;
    });
    EXPECT_FALSE(first.alive()) << "the packed form keeps the unpacked pixels alive";
    Ref<Pixels> again = packed->pixels();
    EXPECT_TRUE(packed->shows(*again));
    expectSame(*again, *source, 0, 0, "unpacked again");
}

// A step counts fourteen bits of pixels; the widest block there is needs more.
TEST_F(PackedPixelsTest, RowsWiderThanAStepCanCountComeBackWhole) {
    auto wide = make<Pixels>(16384, 3, true, 0);
    wide->fillRect({0, 1, 16384, 1}, 0xff336699);
    wide->setPixel32(16383, 2, 0xffffffff);
    Ref<Pixels> back = make<PackedPixels>(*wide, Rect{0, 0, 16384, 3})->pixels();
    for (auto [x, y] : {std::pair{16382, 0}, {16383, 0}, {16383, 1}, {0, 2}, {16382, 2}, {16383, 2}})
        EXPECT_EQ(back->getPixel32(x, y), wide->getPixel32(x, y)) << x << ", " << y;
}

TEST_F(PackedPixelsTest, ClearPixelsAndRunsOfOneColourTakeNoRoom) {
    auto figure = make<Pixels>(200, 100, true, 0);
    figure->fillRect({80, 10, 40, 80}, 0xff336699);
    const std::size_t unpacked = 200 * 100 * 4;
    EXPECT_LT(make<PackedPixels>(*figure, Rect{0, 0, 200, 100})->bytes(), unpacked / 50);
    auto noise = make<Pixels>(200, 100, false, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) noise->setPixel32(x, y, static_cast<std::uint32_t>(x * 7919 + y * 104729));
    EXPECT_GE(make<PackedPixels>(*noise, Rect{0, 0, 200, 100})->bytes(), unpacked) << "copied pixels went missing";
}
