/*
 * Checks that FileLoad reads files and PictureDecode turns PNG and GIF bytes into Pixels, with
 * answers arriving on a turn after start. The PNGs are assembled in memory, so a test picks their
 * size, colour and density text. A test starts its load inside turn(), pumps until a listener has
 * logged a line or collected a picture, and then compares; warnings are looked up in the fixture's
 * traced lines.
 */
#include <algorithm>

#include "RuntimeTest.h"
#include "TempFolder.h"
#include "platform/codec/PictureDecode.h"
#include "platform/codec/Zlib.h"
#include "platform/net/EventPump.h"
#include "platform/storage/FileLoad.h"

namespace {
constexpr int patienceMs = 5000;

// Writes what a load answers into the test's log; the loads alone may hold it.
class Heard : public Object {
public:
    explicit Heard(std::vector<std::string>& log) : log_(log) {}
    void bytes(const std::string& b) { log_.push_back("bytes " + b); }
    void failed(const std::string& why) { log_.push_back("error " + why); }

private:
    // Being a reference, it lets the test read what was heard after the listener itself is gone.
    std::vector<std::string>& log_;
};

// Holds the decoded pictures until a test clears the list; an empty list therefore means that the
// answer is still to come.
class Pictures : public Object {
public:
    void picture(const Ref<Pixels>& p) { pictures.push_back(p); }
    std::vector<Ref<Pixels>> pictures;
};

// The CRC-32 that PNG asks for, computed bit by bit: it starts from all ones and is inverted at
// the end. 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the mask applies
// the polynomial without a branch.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (char c : bytes) {
        // Without the cast, a byte above 0x7F would be sign-extended where char is signed, and
        // would flip the upper bits of crc.
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// PNG stores integers with the highest byte first: 8 becomes 00 00 00 08.
std::string bigEndian(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

// The length counts the data alone, while the checksum covers type and data. An empty IEND chunk
// therefore has length 0 and still a checksum over its four letters.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(data.size()) + type + data + bigEndian(crc32(type + data));
}

// A PNG of one colour (0xAARRGGBB), made on the spot so that the repository holds no binaries.
std::string png(int width, int height, std::uint32_t colour, const std::string& density = "") {
    // Moves alpha from the front to the back, as PNG stores its pixels: 0x80FF0000 becomes FF 00
    // 00 80.
    std::string rgba = {char(colour >> 16), char(colour >> 8), char(colour), char(colour >> 24)};
    std::string rows;
    // A row is one filter byte plus four bytes a pixel, so a 4 × 3 picture gives 3 × 17 = 51 bytes
    // before compression.
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < width; ++x) rows += rgba;
    }
    // Bit depth 8 and colour type 6, which is RGBA, then three zeros for compression, filter and
    // interlace. The explicit length keeps those zeros, at which a plain literal would end.
    std::string head = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    // A tEXt chunk separates keyword and value with a zero byte, hence 8 for the seven letters of
    // "density". With no density given there is no chunk, and the tests expect such a picture to
    // report 1.
    std::string text = density.empty() ? "" : chunk("tEXt", std::string("density\0", 8) + density);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", head) + text + chunk("IDAT", Zlib::compress(rows)) + chunk("IEND", "");
}

// The smallest GIF: one transparent pixel.
const std::string gif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);
}  // namespace

class Loads : public RuntimeTest {
protected:
    bool traces(const std::string& part) const {
        return std::ranges::any_of(traced, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
    TempFolder folder;
    std::vector<std::string> log;
};

TEST_F(Loads, AFileArrivesOnALaterTurnAndItsLoadKeepsTheListenerAlive) {
    folder.put("ui/skin.xml", "<skin/>");
    struct Case {
        std::string path, root, expected;
    } cases[] = {
        {"ui/skin.xml", folder.path(), "bytes <skin/>"},
        {folder.path("ui/skin.xml"), "/elsewhere", "bytes <skin/>"},
        {"ui/none.xml", folder.path(), "error " + folder.path("ui/none.xml") + ": No such file or directory"},
    };
    // The relative paths are looked up under the root; the absolute one is read as it stands,
    // although its root is /elsewhere.
    for (const Case& c : cases) {
        log.clear();
        Weak<Heard> heard;
        turn([&] {
            auto owner = make<Heard>(log);
            heard = owner;
            // The test keeps neither the load nor a strong reference to the listener past this
            // turn, so the load has to stay alive by itself until it has answered.
            make<FileLoad>(c.path, c.root)->onComplete({owner, &Heard::bytes}).onError({owner, &Heard::failed}).start();
        });
        EXPECT_TRUE(log.empty()) << "answered inside start()";
        EXPECT_TRUE(heard.alive()) << "the load does not hold its listener";
        ASSERT_TRUE(EventPump::runUntil([&] { return !log.empty(); }, patienceMs)) << c.path;
        EXPECT_EQ(log, std::vector<std::string>{c.expected});
        EXPECT_FALSE(heard.alive()) << "the load still holds its listener after it ended";
    }
    EXPECT_TRUE(traces("WARN:[file] cannot read " + folder.path("ui/none.xml")));
}

TEST_F(Loads, NothingArrivesFromACancelledLoad) {
    folder.put("a.txt", "a");
    auto heard = make<Heard>(log);
    auto pictures = make<Pictures>();
    auto cancelled = make<FileLoad>("a.txt", folder.path());
    cancelled->onComplete({heard, &Heard::bytes});
    auto other = make<PictureDecode>(gif);
    other->onComplete({pictures, &Pictures::picture});
    turn([&] {
        cancelled->start();
        other->start();
        cancelled->cancel();
    });
    // A cancelled load gives no sign to wait for, so the picture's arrival shows that the pump
    // does deliver answers, and 20 ms more leave room for a late one.
    ASSERT_TRUE(EventPump::runUntil([&] { return !pictures->pictures.empty(); }, patienceMs));
    EventPump::runFor(20);
    EXPECT_TRUE(log.empty());
}

TEST_F(Loads, PicturesDecodeOnAWorkerAndCarryTheirDensity) {
    struct Case {
        std::string bytes;
        int width, height;
        double density;
        std::uint32_t corner;
        bool opaque;
    } cases[] = {
        {png(4, 3, 0x80FF0000, "2"), 4, 3, 2, 0x80FF0000, false},
        {png(5, 2, 0xFF00FF00), 5, 2, 1, 0xFF00FF00, true},
        {png(3, 3, 0xFF0000FF, "1.5"), 3, 3, 1.5, 0xFF0000FF, true},
        {png(2, 2, 0xFF0000FF, "nonsense"), 2, 2, 1, 0xFF0000FF, true},
        {gif, 1, 1, 1, 0, false},
    };
    auto heard = make<Pictures>();
    for (const Case& c : cases) {
        turn([&] { make<PictureDecode>(c.bytes)->onComplete({heard, &Pictures::picture}).start(); });
        EXPECT_TRUE(heard->pictures.empty()) << "answered inside start()";
        ASSERT_TRUE(EventPump::runUntil([&] { return !heard->pictures.empty(); }, patienceMs));
        const Pixels& picture = *heard->pictures.back();
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        EXPECT_EQ(picture.density(), c.density);
        // The density divides the pixel size: 4 pixels at density 2 are 2 units wide. Text that is
        // no number, such as "nonsense", counts as 1.
        EXPECT_EQ(picture.designWidth(), c.width / c.density);
        EXPECT_EQ(picture.getPixel32(0, 0), c.corner);
        // Column c.width is one past the right edge, where reading gives 0 and not a pixel of the
        // next row.
        EXPECT_EQ(picture.getPixel32(c.width, 0), 0u);
        EXPECT_EQ(picture.opaque(), c.opaque) << "whether all its pixels are opaque is known once decoded";
        // The next case waits for a non-empty list, so a picture left here would end that wait at
        // once.
        turn([&] { heard->pictures.clear(); });
    }
}

TEST_F(Loads, APictureForADenserScreenIsDecodedDownToTheScreenKeepingItsDesignSize) {
    struct Case {
        double screen;
        std::string density;
        int width, height;
    } cases[] = {
        {1.25, "2", 5, 4},    // 8 × 6 at 0.625
        {0.5, "2", 4, 3},     // never below one pixel a unit
        {1.25, "1.3", 8, 6},  // too close to be worth it
        {0, "2", 8, 6},       // the screen not known yet
    };
    auto heard = make<Pictures>();
    // The scale is screen over density: 1.25 / 2 = 0.625 makes 8 × 6 into 5 × 3.75, which comes
    // out as 5 × 4. A screen of 0.5 would give 0.25, but the picture stops at 1 / 2, so 4 × 3.
    // 1.25 / 1.3 is about 0.96 and leaves the size alone.
    for (const Case& c : cases) {
        turn([&] {
            Pixels::setScreenDensity(c.screen);
            make<PictureDecode>(png(8, 6, 0xFF336699, c.density))->onComplete({heard, &Pictures::picture}).start();
        });
        ASSERT_TRUE(EventPump::runUntil([&] { return !heard->pictures.empty(); }, patienceMs));
        const Pixels& picture = *heard->pictures.back();
        EXPECT_EQ(picture.width(), c.width) << c.screen << " " << c.density;
        EXPECT_EQ(picture.height(), c.height);
        // The design width follows from the size in the file, 8 / 2 = 4 units, whether 8, 5 or 4
        // pixels are kept.
        EXPECT_DOUBLE_EQ(picture.designWidth(), 8 / std::stod(c.density));
        // Scaling a picture of one colour must not change that colour, even in the last corner,
        // where mixing in anything from beyond the edge would show.
        EXPECT_EQ(picture.getPixel32(c.width - 1, c.height - 1), 0xFF336699u);
        turn([&] { heard->pictures.clear(); });
    }
}

TEST_F(Loads, ABrokenPictureIsAnOrdinaryFailureWithALogLine) {
    std::string whole = png(16, 16, 0xFF123456);
    // Cutting 20 bytes removes the 12-byte IEND chunk, the checksum of IDAT and its last four data
    // bytes, so the head is still whole and the damage lies in the pixel data. The empty string
    // covers input with no bytes at all.
    for (const std::string& bytes : {std::string("not a picture"), whole.substr(0, whole.size() - 20), std::string()}) {
        log.clear();
        auto heard = make<Heard>(log);
        turn([&] { make<PictureDecode>(bytes, "icon_7.png")->onError({heard, &Heard::failed}).start(); });
        ASSERT_TRUE(EventPump::runUntil([&] { return !log.empty(); }, patienceMs));
        // Leaves time for a second report, so that the size check proves the failure is told once.
        EventPump::runFor(10);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0].starts_with("error icon_7.png: ")) << log[0];
    }
    EXPECT_TRUE(traces("WARN:[picture] cannot decode icon_7.png"));
}
