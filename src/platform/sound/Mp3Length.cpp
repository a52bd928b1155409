/*
 * Finds the playing time of an MP3 stream without decoding it, by adding up the duration of each
 * layer III frame. The scan starts after a leading tag, jumps from one frame to the next by the
 * size worked out from its header, and moves byte by byte where no whole frame is found.
 */
#include <array>

#include "Mp3LengthPrivate.h"

namespace {
constexpr std::size_t headerSize = 4;
constexpr std::size_t id3HeaderSize = 10;

// Kilobits a second by bitrate index, for layer III.
constexpr std::array<int, 16> mpeg1Rates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> mpeg2Rates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<int, 3> mpeg1Hz{44100, 48000, 32000};

struct Frame {
    std::size_t bytes;
    int samples;
    int hz;
};

std::uint8_t at(std::string_view b, std::size_t i) { return static_cast<std::uint8_t>(b[i]); }

// A layer III frame header at `i`, or none.
std::optional<Frame> frameAt(std::string_view b, std::size_t i) {
    // The first test keeps all four header bytes within the buffer; the others look for the eleven
    // set bits that open a frame.
    if (i + headerSize > b.size() || at(b, i) != 0xFF || (at(b, i + 1) & 0xE0) != 0xE0) return std::nullopt;
    int version = (at(b, i + 1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    int layer = (at(b, i + 1) >> 1) & 3;    // 1: III
    int rateIndex = at(b, i + 2) >> 4;
    int hzIndex = (at(b, i + 2) >> 2) & 3;
    int padding = (at(b, i + 2) >> 1) & 1;
    if (version == 1 || layer != 1 || hzIndex == 3) return std::nullopt;
    bool mpeg1 = version == 3;
    int kbps = (mpeg1 ? mpeg1Rates : mpeg2Rates)[rateIndex];
    // Rate indexes 0 and 15 map to 0 in both tables; they give no usable frame size.
    if (kbps == 0) return std::nullopt;
    int hz = mpeg1Hz[hzIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    int samples = mpeg1 ? 1152 : 576;
    // For 1152 samples at 128 kbit/s and 44100 Hz: 144 * 128 * 1000 / 44100 = 417 bytes, or 418
    // with padding.
    auto bytes = static_cast<std::size_t>(samples / 8 * kbps * 1000 / hz + padding);
    return Frame{bytes, samples, hz};
}

// Skips a leading ID3v2 tag, whose size is kept in 7-bit bytes.
std::size_t afterTag(std::string_view b) {
    if (b.size() < id3HeaderSize || b.substr(0, 3) != "ID3") return 0;
    std::size_t size = 0;
    // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the scan starts at 267.
    for (std::size_t i = 6; i < id3HeaderSize; ++i) size = size << 7 | (at(b, i) & 0x7F);
    return id3HeaderSize + size;
}
}  // namespace

std::optional<std::int64_t> mp3Length(std::string_view bytes) {
    double seconds = 0;
    int frames = 0;
    for (std::size_t i = afterTag(bytes); i + headerSize <= bytes.size();) {
        auto frame = frameAt(bytes, i);
        // A last frame that is cut short fails the size test and adds no time.
        if (!frame || i + frame->bytes > bytes.size()) {
            ++i;  // not a frame here: look for the next one
            continue;
        }
        seconds += static_cast<double>(frame->samples) / frame->hz;
        ++frames;
        i += frame->bytes;
    }
    if (frames == 0) return std::nullopt;
    // Rounds to the nearest millisecond: 100 frames of 1152 samples at 44100 Hz last 2612.2 ms and
    // give 2612.
    return static_cast<std::int64_t>(seconds * 1000 + 0.5);
}
