/*
 * Turns the raw bytes of an animation file into a checked frame table and the undecoded atlas
 * bytes. read walks the data once through Reader, testing sizes before it consumes them, and sane
 * tests each frame by itself. The atlas's real size is unknown at that point, so fits must be
 * called once it is known and before frames are cut.
 */
#include "AnimationFile.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

namespace {
constexpr std::size_t HEAD = 8;
constexpr std::size_t FRAME_RECORD = 12;
constexpr std::size_t ATLAS_LENGTH = 4;

// Reads big-endian numbers and never past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t left() const { return bytes_.size() - at_; }
    // Going through uint16 and then int16 restores the sign: the bytes FF FE give 65534, then -2.
    // Offsets can therefore be negative.
    int int16() {
        std::uint16_t n = static_cast<std::uint16_t>((byte(0) << 8) | byte(1));
        at_ += 2;
        return static_cast<std::int16_t>(n);
    }
    std::int64_t int32() {
        std::uint32_t n = (std::uint32_t(byte(0)) << 24) | (std::uint32_t(byte(1)) << 16) |
                          (std::uint32_t(byte(2)) << 8) | std::uint32_t(byte(3));
        at_ += 4;
        return static_cast<std::int32_t>(n);
    }
    // substr shortens the part when fewer than n bytes are left, so at_ moves by what was really
    // taken.
    std::string_view take(std::size_t n) {
        std::string_view part = bytes_.substr(at_, n);
        at_ += part.size();
        return part;
    }

private:
    // at() throws beyond the end; read tests left() first so that a short file yields a reason
    // instead of an exception.
    unsigned byte(std::size_t i) const { return static_cast<unsigned char>(bytes_.at(at_ + i)); }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

bool sane(const ActionData::Frame& f, std::string& why) {
    const Rect& r = f.rect;
    if (r.width <= 0 || r.height <= 0) {
        why = fmt::format("a frame of {} x {}", r.width, r.height);
        return false;
    }
    if (r.width > AnimationFile::MAX_SIDE || r.height > AnimationFile::MAX_SIDE) {
        why = fmt::format("a frame of {} x {} is larger than any atlas", r.width, r.height);
        return false;
    }
    if (r.x < 0 || r.y < 0) {
        why = fmt::format("a frame at {}, {} starts outside the atlas", r.x, r.y);
        return false;
    }
    return true;
}
}  // namespace

std::optional<AnimationFile> AnimationFile::read(std::string_view bytes, std::string& why) {
    Reader in(bytes);
    if (in.left() < HEAD) {
        why = fmt::format("{} bytes are too few for the head", bytes.size());
        return std::nullopt;
    }
    AnimationFile file;
    in.int16();  // not used
    file.offX = in.int16();
    file.offY = in.int16();
    // A negative count is treated as no frames.
    int count = std::max(in.int16(), 0);
    // Covers the whole table and the atlas length in one test, so the reads below cannot run out:
    // 2 frames need 2 * 12 + 4 = 28 bytes after the head. It also keeps reserve within what the
    // file can really hold.
    if (in.left() < count * FRAME_RECORD + ATLAS_LENGTH) {
        why = fmt::format("{} frames do not fit in {} bytes", count, bytes.size());
        return std::nullopt;
    }
    // Wide enough for the largest table: 32767 frames of 4096 x 4096 would overflow an int.
    long long pixels = 0;
    file.frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        ActionData::Frame f;
        f.rect.width = in.int16();
        f.rect.height = in.int16();
        f.ox = in.int16();
        f.oy = in.int16();
        f.rect.x = in.int16();
        f.rect.y = in.int16();
        if (!sane(f, why)) return std::nullopt;
        pixels += static_cast<long long>(f.rect.width) * static_cast<long long>(f.rect.height);
        file.frames.push_back(f);
    }
    if (pixels > MAX_PIXELS) {
        why = fmt::format("the frames hold {} pixels", pixels);
        return std::nullopt;
    }
    std::int64_t length = in.int32();
    if (length < 0 || static_cast<std::uint64_t>(length) > in.left()) {
        why = fmt::format("an atlas of {} bytes where {} are left", length, in.left());
        return std::nullopt;
    }
    file.atlas = std::string(in.take(length == 0 ? in.left() : static_cast<std::size_t>(length)));
    // A file with no frames may do without an atlas.
    if (count > 0 && file.atlas.empty()) {
        why = "no atlas";
        return std::nullopt;
    }
    return file;
}

// An edge equal to the atlas size is still inside: x 90 with width 10 fits a width of 100.
bool AnimationFile::fits(int width, int height, std::string& why) const {
    for (const ActionData::Frame& f : frames) {
        if (f.rect.right() > width || f.rect.bottom() > height) {
            why = fmt::format("a frame of {} x {} at {}, {} lies outside the atlas of {} x {}", f.rect.width,
                              f.rect.height, f.rect.x, f.rect.y, width, height);
            return false;
        }
    }
    return true;
}
