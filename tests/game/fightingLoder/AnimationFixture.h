#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "RuntimeTest.h"
#include "game/fightingLoder/ActionData.h"
#include "game/fightingLoder/AnmationdataManger.h"
#include "game/fightingLoder/FightingLink.h"
#include "platform/codec/Zlib.h"
#include "platform/net/EventPump.h"

namespace animation {

constexpr int patienceMs = 10000;

inline std::string bigEndian32(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }
inline std::string bigEndian16(int n) { return {char((n >> 8) & 0xff), char(n & 0xff)}; }

inline std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian32(data.size()) + type + data + bigEndian32(crc32(type + data));
}

/// A PNG whose pixel (x, y) is `colour(x, y)` in 0xAARRGGBB, made on the spot: the repository holds no binaries.
inline std::string png(int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = colour(x, y);
            rows += {char(c >> 16), char(c >> 8), char(c), char(c >> 24)};
        }
    }
    std::string head = bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", head) + chunk("IDAT", Zlib::compress(rows)) + chunk("IEND", "");
}

/// The colour of column `x` of an atlas of frames side by side, opaque and told apart by their red.
inline std::uint32_t columnColour(int x, int) { return 0xff000000u | (std::uint32_t(x * 16 + 15) << 16) | 0x40; }

struct Frame {
    int width, height, ox, oy, x, y;
};

/// An animation file: the head, the frame records, the atlas length (`atlasLength` < 0: the atlas's own), the atlas.
inline std::string datFile(int offX, int offY, const std::vector<Frame>& frames, const std::string& atlas,
                           long long atlasLength = -1, int count = -1) {
    std::string out = bigEndian16(7) + bigEndian16(offX) + bigEndian16(offY);
    out += bigEndian16(count < 0 ? static_cast<int>(frames.size()) : count);
    for (const Frame& f : frames)
        for (int n : {f.width, f.height, f.ox, f.oy, f.x, f.y}) out += bigEndian16(n);
    out += bigEndian32(static_cast<std::uint32_t>(atlasLength < 0 ? atlas.size() : atlasLength));
    return out + atlas;
}

/// `n` frames of 2 × 3 side by side in one atlas, frame i (from 0) with anchor (i, 10 + i).
inline std::string strip(int n, int offX = 4, int offY = 50) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) frames.push_back({2, 3, i, 10 + i, 2 * i, 0});
    return datFile(offX, offY, frames, png(2 * n, 3, columnColour));
}

/// Writes down what the animations tell the battle; the speed and the action flag still go to the battle manager.
class Reports : public FightingLink {
public:
    void progressLength() override { heard.push_back("progress"); }
    void skillActionOver(int type, int uId) override { heard.push_back(fmt::format("cast {} {}", type, uId)); }
    void attackActionOver(bool isEffect, bool isRecoverPoint) override {
        heard.push_back(fmt::format("attack {} {}", isEffect, isRecoverPoint));
    }
    void effectDisplacementM(int uId) override { heard.push_back(fmt::format("knock {}", uId)); }
    void effectActionOver() override { heard.push_back("last"); }

    std::vector<std::string> heard;
};

/// Waits for entries to be cut, as the event loop brings the decoded atlases.
inline bool awaitReady(const std::vector<Ref<ActionData>>& entries) {
    return EventPump::runUntil(
        [&] {
            for (const auto& e : entries)
                if (!e->ready) return false;
            return true;
        },
        patienceMs);
}

}  // namespace animation
