/*
 * Checks the hashing, Base64 and id helpers against known answers and a fixed shape. Strings serve
 * as byte containers here, so keys, messages and decoded data may hold zeros and unprintable
 * bytes, and digests are compared as lower-case hex.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Uid.h"

TEST(Crypto, HmacSha1MeetsTheStandardsVectors) {
    std::string counting;
    // Builds the 25-byte key 0x01, 0x02 and so on up to 0x19.
    for (char c = 1; c <= 25; ++c) counting += c;
    struct Case {
        std::string key, message, digest;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {counting, std::string(50, '\xcd'), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    // The 80-byte keys exceed SHA-1's 64-byte block, so HMAC first hashes them down to 20 bytes;
    // the last message, 73 bytes long, also spans more than one block.
    for (const Case& c : cases) EXPECT_EQ(Crypto::hex(Crypto::hmacSha1(c.key, c.message)), c.digest) << c.message;
    EXPECT_EQ(Crypto::hex(Crypto::sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Base64, EncodesAndDecodesTheStandardsVectors) {
    struct Case {
        std::string bytes, text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {std::string("\xfb\xff\x00", 3), "+/8A"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes) << c.text;
    }
    // 100 bytes become 34 groups of four, 136 characters, well past the 76 at which MIME encoders
    // break lines.
    EXPECT_EQ(Base64::encode(std::string(100, 'x')).find('\n'), std::string::npos);
    // Decoding is strict: it refuses absent padding, characters outside the alphabet, white space
    // even at the end, and the URL-safe letters - and _.
    for (const char* broken : {"Zm9", "Zg", "Zm9v!A==", "Zm 9v", "Zm9v\n", "-_8A"})
        EXPECT_FALSE(Base64::decode(broken)) << broken;
}

TEST(Uid, IdsAreUpperCaseHexInFiveGroupsAndDoNotRepeat) {
    std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string id = Uid::create();
        ASSERT_TRUE(std::regex_match(id, shape)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so a single repeated id would leave 999.
    EXPECT_EQ(seen.size(), 1000u);
}
