/*
 * Turns byte strings into digests and into text. Both hashes share the padding, then work through
 * 64-byte blocks, adding each block's result to a running state that is written out as raw bytes
 * at the end. HMAC is built from SHA-1 passes, while hex and Base64 take whatever bytes they are
 * given. Nothing is kept between calls.
 */
#include "Digest.h"

#include <array>
#include <cstdint>

namespace digest {
namespace {
constexpr std::size_t BLOCK = 64;

// n must stay between 1 and 31, since a shift by 32 is undefined; the amounts used below all do.
std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Both digests pad alike: a one bit, zeros, and the length in bits, big-endian for SHA-1, little-endian for MD5.
std::string padded(std::string_view bytes, bool bigEndian) {
    std::string data(bytes);
    std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The one bit is added even when the text already fills a block. A 3-byte text gets 52 zeros
    // and ends at 64 bytes; a 56-byte one has no room left for the length and runs on to 128.
    data.push_back(static_cast<char>(0x80));
    while (data.size() % BLOCK != BLOCK - 8) data.push_back('\0');
    for (int i = 0; i < 8; ++i) {
        // Big-endian shifts run from 56 down to 0, little-endian ones from 0 up to 56.
        int shift = bigEndian ? 56 - 8 * i : 8 * i;
        data.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    return data;
}

// Without the unsigned cast a byte of 0x80 or more could sign-extend and spoil the word it is
// joined into.
std::uint32_t byteAt(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
}  // namespace

std::string sha1(std::string_view bytes) {
    std::array<std::uint32_t, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string data = padded(bytes, true);
    for (std::size_t block = 0; block < data.size(); block += BLOCK) {
        std::array<std::uint32_t, 80> w{};
        for (int i = 0; i < 16; ++i) {
            std::size_t at = block + 4 * i;
            w[i] =
                byteAt(data, at) << 24 | byteAt(data, at + 1) << 16 | byteAt(data, at + 2) << 8 | byteAt(data, at + 3);
        }
        for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        // These are copies, so h still holds the state from before this block when the sums below
        // need it.
        auto [a, b, c, d, e] = h;
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f = 0, k = 0;
            if (i < 20)
                f = (b & c) | (~b & d), k = 0x5A827999;
            else if (i < 40)
                f = b ^ c ^ d, k = 0x6ED9EBA1;
            else if (i < 60)
                f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
            else
                f = b ^ c ^ d, k = 0xCA62C1D6;
            std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
            // The order matters: each register takes its neighbour's old value before that
            // neighbour is overwritten.
            e = d, d = c, c = rotl(b, 30), b = a, a = t;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
    }
    std::string out;
    for (std::uint32_t v : h)
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
    return out;
}

std::string hmacSha1(std::string_view key, std::string_view message) {
    // A key of exactly 64 bytes is used as it is; a longer one shrinks to its 20-byte digest, and
    // whatever is then shorter than a block is filled up with zeros.
    std::string k = key.size() > BLOCK ? sha1(key) : std::string(key);
    k.resize(BLOCK, '\0');
    std::string inner = k, outer = k;
    for (std::size_t i = 0; i < BLOCK; ++i) inner[i] ^= 0x36, outer[i] ^= 0x5C;
    // The inner digest goes in as 20 raw bytes, not as hex.
    return sha1(outer + sha1(inner + std::string(message)));
}

std::string md5(std::string_view bytes) {
    static constexpr std::array<int, 64> shifts{7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    static constexpr std::array<std::uint32_t, 64> sines{
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    std::array<std::uint32_t, 4> h{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::string data = padded(bytes, false);
    for (std::size_t block = 0; block < data.size(); block += BLOCK) {
        std::array<std::uint32_t, 16> m{};
        for (int i = 0; i < 16; ++i) {
            std::size_t at = block + 4 * i;
            m[i] =
                byteAt(data, at) | byteAt(data, at + 1) << 8 | byteAt(data, at + 2) << 16 | byteAt(data, at + 3) << 24;
        }
        auto [a, b, c, d] = h;
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f = 0;
            // g picks the message word. Each group of 16 steps reads all 16 words once in its own
            // order: step 16 reads word 1, step 17 word 6.
            int g = 0;
            if (i < 16)
                f = (b & c) | (~b & d), g = i;
            else if (i < 32)
                f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
            else if (i < 48)
                f = b ^ c ^ d, g = (3 * i + 5) % 16;
            else
                f = c ^ (b | ~d), g = (7 * i) % 16;
            // This needs the old a and b, so it is worked out before the registers move along.
            std::uint32_t next = b + rotl(a + f + sines[i] + m[g], shifts[i]);
            a = d, d = c, c = b, b = next;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d;
    }
    std::string out;
    // MD5 writes the low byte of each word first, where SHA-1 writes the high one.
    for (std::uint32_t v : h)
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
    return out;
}

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 0xF]};
    return out;
}

std::string base64(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four 6-bit digits; missing bytes count as zero, and
        // digits made only of them become "=". The single byte 0x4D gives digits 19 and 16, so
        // "TQ==".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}
}  // namespace digest
