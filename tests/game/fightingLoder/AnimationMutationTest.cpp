/*
 * Feeds the cache randomly damaged copies of one valid three-frame file and checks that no entry
 * is left hanging or half filled. mutate() breaks each copy in one of three ways: flipped bits, a
 * cut-off end, or an extreme number in a known field. The test then waits for all entries together
 * and compares each frame table with its pictures.
 */
#include <random>

#include "AnimationFixture.h"

using namespace animation;

namespace {
constexpr int MUTATIONS = 500;
// A fixed seed repeats the same damage on each run with one standard library;
// std::uniform_int_distribution may draw differently in another.
constexpr std::uint32_t SEED = 20260105;

// Where the numbers of a file lie: the head, the frame records and the atlas length.
std::vector<std::size_t> lengthFields(int frames) {
    // Offsets 2, 4 and 6 are offX, offY and the count; the records follow from 8, twelve bytes
    // each. With 3 frames the last offset is 8 + 2 × 17 = 42, and the four-byte atlas length at 44
    // is left to mutate().
    std::vector<std::size_t> at = {2, 4, 6};
    for (int i = 0; i < frames * 6; ++i) at.push_back(8 + 2 * i);
    return at;
}

std::string mutate(std::string bytes, int frames, std::mt19937& random) {
    // `n` must be above 0, since n - 1 would wrap around.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    switch (pick(3)) {
        case 0:
            for (std::size_t flips = 1 + pick(8); flips > 0; --flips) bytes[pick(bytes.size())] ^= char(1 << pick(8));
            break;
        // The new size is at least one byte below the old, so this always cuts something and may
        // leave nothing.
        case 1: bytes.resize(pick(bytes.size())); break;
        default: {
            static constexpr std::array<int, 6> extremes = {0, 1, -1, 32767, -32768, 255};
            std::size_t atlasLength = 8 + 12 * static_cast<std::size_t>(frames);
            if (pick(4) == 0) {
                const std::array<std::string, 4> lengths = {bigEndian32(0), bigEndian32(0x7fffffff),
                                                            bigEndian32(0x80000000), bigEndian32(0xffffffff)};
                bytes.replace(atlasLength, 4, lengths[pick(lengths.size())]);
            } else {
                std::vector<std::size_t> at = lengthFields(frames);
                bytes.replace(at[pick(at.size())], 2, bigEndian16(extremes[pick(extremes.size())]));
            }
        }
    }
    return bytes;
}
}  // namespace

class AnimationMutation : public RuntimeTest {};

// Whatever a file holds, reading and cutting it ends with a ready entry whose table and pictures agree.
TEST_F(AnimationMutation, MutatedFilesAlwaysEndReadyAndConsistent) {
    constexpr int frames = 3;
    std::string valid = strip(frames);
    std::mt19937 random(SEED);
    AnmationdataManger& cache = AnmationdataManger::inst();
    std::vector<Ref<ActionData>> entries;
    for (int i = 0; i < MUTATIONS; ++i) {
        std::string name = "mutant" + std::to_string(i);
        cache.setAnimation("myLoad", name, 0, mutate(valid, frames, random));
        entries.push_back(cache.getAnmationData("myLoad", name, 0));
    }
    ASSERT_TRUE(awaitReady(entries));
    int intact = 0;
    for (const Ref<ActionData>& e : entries) {
        ASSERT_EQ(e->bitarr.size(), e->itmerect.size()) << e->name;
        ASSERT_EQ(static_cast<std::size_t>(e->itmelen), e->bitarr.size()) << e->name;
        for (std::size_t f = 0; f < e->bitarr.size(); ++f) {
            EXPECT_EQ(e->bitarr[f]->width(), e->itmerect[f].rect.width) << e->name;
            EXPECT_EQ(e->bitarr[f]->height(), e->itmerect[f].rect.height) << e->name;
        }
        // A changed anchor or an atlas length of 0 still leaves three frames, so such mutants
        // count as intact.
        intact += e->itmelen == frames;
    }
    EXPECT_GT(intact, 0) << "no mutation left a playable file: the mutations say nothing about reading";
    EXPECT_LT(intact, MUTATIONS) << "no mutation broke a file";
}
