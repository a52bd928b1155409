/*
 * Checks the request signing, the header parsing, the MD5 digest and the packing by direct calls,
 * with no gateway running. The signing cases pair inputs with both the intermediate text and the
 * final signature, so a mismatch shows which stage went wrong. The other tests compare against
 * fixed digests, or send text through packing and back.
 */
#include <gtest/gtest.h>

#include "Digest.h"
#include "Packing.h"
#include "Signing.h"

namespace {
// The members carry the expected signature along with the signed values. It does not appear in the
// signing text, so the same object serves as input and as answer.
struct SigningCase {
    const char* name;
    Authorization members;
    const char* body;
    const char* signingText;
};

// The client's own worked examples: the login with its empty token, a chat body with Chinese, blanks and reserved
// characters, and a token with a blank and no body at all. The secret is "example-only".
const SigningCase CASES[] = {
    {"login",
     {"example-client", "0.41286", "1798243200", "", "LMVxB2l4+l2QD06p59ROrAIOHXk="},
     R"({"eventType":1,"command":"","data":{"account":"player","packetId":3}})",
     "oauth_consumer_key%3Dexample-client%26oauth_nonce%3D0.41286%26oauth_timestamp%3D1798243200%26oauth_token%3D&"
     "%7B%22eventType%22%3A1%2C%22command%22%3A%22%22%2C%22data%22%3A%7B%22account%22%3A%22player%22%2C%22packetId%"
     "22%3A3%7D%7D"},
    {"chat",
     {"example-client", "0.072310", "1798243200", "t-1", "3SIKjhZXKBX+CBm9skbcHLnXZHE="},
     R"({"eventType":2,"command":"CHAT","data":{"content":"你好 a+b & 100% (ok)!*~'\"","packetId":1}})",
     "oauth_consumer_key%3Dexample-client%26oauth_nonce%3D0.072310%26oauth_timestamp%3D1798243200%26oauth_token%3Dt-"
     "1&%7B%22eventType%22%3A2%2C%22command%22%3A%22CHAT%22%2C%22data%22%3A%7B%22content%22%3A%22%E4%BD%A0%E5%A5%BD+"
     "a%2Bb+%26+100%25+(ok)!*~'%5C%22%22%2C%22packetId%22%3A1%7D%7D"},
    {"no body",
     {"example-client", "0.90000", "1798243200", "a b=c", "MUfh6NhIj7wCtxAn4XTPXguSSrc="},
     "",
     "oauth_consumer_key%3Dexample-client%26oauth_nonce%3D0.90000%26oauth_timestamp%3D1798243200%26oauth_token%3Da%"
     "20b%3Dc"},
};
}  // namespace

TEST(Signing, TheClientsWorkedExamplesVerify) {
    for (const auto& c : CASES) {
        // The members and the body are encoded differently: the blank in the token "a b=c" becomes
        // %20, while blanks in the chat body become +. An unescaped & joins the two parts, and
        // with no body it is left out.
        EXPECT_EQ(signing::signingText(c.members, c.body), c.signingText) << c.name;
        EXPECT_EQ(signing::sign("example-only", c.members, c.body), c.members.signature) << c.name;
    }
}

TEST(Signing, AHeaderNeedsAllFiveTexts) {
    EXPECT_TRUE(Authorization::parse(R"({"oauth_consumer_key":"k","oauth_nonce":"0.1","oauth_timestamp":"1",
                                         "oauth_token":"","oauth_signature":"s"})"));
    // The timestamp is a bare number here, and that alone makes the header fail: all members must
    // be JSON strings.
    EXPECT_FALSE(Authorization::parse(R"({"oauth_consumer_key":"k","oauth_nonce":"0.1","oauth_timestamp":1,
                                          "oauth_token":"","oauth_signature":"s"})"));
    EXPECT_FALSE(Authorization::parse("oauth_consumer_key=k"));
    EXPECT_FALSE(Authorization::parse(""));
}

TEST(Digest, Md5MatchesItsKnownValuesAcrossBlocks) {
    // The lengths are 0, 43 and 80 bytes. With padding the first two fit one 64-byte block, while
    // 80 runs into a second and so tests the state carried between blocks.
    EXPECT_EQ(digest::hex(digest::md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(digest::hex(digest::md5("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(
        digest::hex(digest::md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
        "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Packing, AStreamRoundTripsAndAnythingElseDoesNotUnpack) {
    // The long run packs far smaller than it unpacks, so the unpacked size cannot be judged from
    // the packed one; the Chinese ending adds bytes outside ASCII.
    std::string text(50000, 'x');
    text += "青锋剑";
    std::string packed = packing::compress(text);
    EXPECT_EQ(packing::decompress(packed), text);
    // Half a stream must give no value at all, not the part that could be unpacked.
    EXPECT_FALSE(packing::decompress(packed.substr(0, packed.size() / 2))) << "cut short";
    EXPECT_FALSE(packing::decompress("{\"code\":200}")) << "not packed at all";
    EXPECT_FALSE(packing::decompress(""));
}
