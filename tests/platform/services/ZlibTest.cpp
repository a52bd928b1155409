/*
 * Checks that compressed bytes come back unchanged when the limit equals their size, and that
 * damaged, cut, extended or oversized streams give an error and no bytes.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/codec/Zlib.h"

namespace {
std::string noise(std::size_t size) {
    // The fixed seed gives the same bytes on every run; being random, they hardly compress, unlike
    // the long run of one letter.
    std::mt19937 random(7);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(random());
    return out;
}
}  // namespace

TEST(Zlib, BytesComeBackAsTheyWentInUpToTheirExactLimit) {
    for (const std::string& bytes : {std::string(), std::string("hello, hello, hello"), std::string(1 << 20, 'z'),
                                     noise(70000), std::string("a\0b", 3)}) {
        std::string packed = Zlib::compress(bytes);
        // The low four bits of a zlib stream's first byte name the method, and 8 is deflate.
        EXPECT_EQ(static_cast<unsigned char>(packed[0]) & 0x0F, 8) << "not a deflate stream with a zlib header";
        // The limit is the exact size, so reaching it must not count as passing it; for the empty
        // string it is 0.
        Zlib::Result unpacked = Zlib::uncompress(packed, bytes.size());
        ASSERT_TRUE(unpacked) << unpacked.error;
        EXPECT_EQ(unpacked.bytes, bytes);
    }
}

TEST(Zlib, BrokenOrOversizedStreamsFailPlainly) {
    std::string text = "the same words over and over, the same words over and over";
    std::string packed = Zlib::compress(text);
    std::string flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    std::string badCheck = packed;
    // A zlib stream ends with a checksum of its data, so here the data inflates correctly and only
    // the final comparison fails.
    badCheck.back() ^= 1;
    // Each error is a part of the message to look for. Cutting 5 bytes takes the four of the
    // checksum and one of the compressed data.
    struct Case {
        std::string stream;
        std::size_t limit;
        std::string error;
    } cases[] = {
        // A small stream that would fill memory: it must stop at the limit, not first inflate it all.
        {Zlib::compress(std::string(64 << 20, '\0')), 1 << 20, "past its limit of 1048576 bytes"},
        {packed, text.size() - 1, "past its limit"},
        {flipped, 1000, "broken zlib stream"},
        {badCheck, 1000, "incorrect data check"},
        {packed.substr(0, packed.size() - 5), 1000, "cut off"},
        {packed + "xyz", 1000, "3 bytes after the end"},
        {"", 1000, "cut off after 0 bytes"},
        {"plain text", 1000, "broken zlib stream at byte"},
    };
    for (const Case& c : cases) {
        Zlib::Result unpacked = Zlib::uncompress(c.stream, c.limit);
        EXPECT_FALSE(unpacked);
        EXPECT_NE(unpacked.error.find(c.error), std::string::npos) << unpacked.error;
        // A failure hands out no partial data, even when much was inflated before the limit or the
        // break.
        EXPECT_TRUE(unpacked.bytes.empty());
    }
}
