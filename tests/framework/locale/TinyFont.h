/*
 * Builds font files in memory, byte by byte, for tests that need a font library. A face is a
 * directory followed by the tables it points to; tables() makes the contents and face() lays them
 * out. A collection puts a header with one offset per face in front. Table offsets count from the
 * start of the whole file, so each face must be told where it will stand.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The smallest TrueType fonts a font database accepts: one empty glyph under a family name, alone or several in a
/// collection, so that font libraries can be tested without shipping a font.
class TinyFont {
public:
    static std::string font(const std::string& family) { return face(family, 0); }

    static std::string collection(const std::vector<std::string>& families) {
        // The header takes 12 bytes and 4 more for each face's offset, so with two families the
        // first face starts at 12 + 8 = 20.
        std::uint32_t offset = 12 + 4 * static_cast<std::uint32_t>(families.size());
        std::string out = "ttcf";
        u32(out, 0x00010000);
        u32(out, static_cast<std::uint32_t>(families.size()));
        std::vector<std::string> faces;
        for (const std::string& family : families) {
            u32(out, offset);
            faces.push_back(face(family, offset));
            // A face's length is a multiple of 4, because its directory is and its tables are
            // padded, so the next face starts aligned too.
            offset += static_cast<std::uint32_t>(faces.back().size());
        }
        for (const std::string& f : faces) out += f;
        return out;
    }

private:
    // Writes the high byte first, as font files require on any machine: 0x0409 becomes 04 09.
    static void u16(std::string& out, std::uint32_t v) {
        out += static_cast<char>((v >> 8) & 0xFF);
        out += static_cast<char>(v & 0xFF);
    }
    static void u32(std::string& out, std::uint32_t v) {
        u16(out, v >> 16);
        u16(out, v & 0xFFFF);
    }

    // The tables in the order of their tags, as a font's directory lists them.
    static std::vector<std::pair<std::string, std::string>> tables(const std::string& family) {
        // glyf is never filled: the only glyph has no outline, but the table still needs its
        // directory entry.
        std::string cmap, glyf, head, hhea, hmtx, loca, maxp, name, post;
        for (std::uint32_t v : {0u, 1u, 3u, 1u}) u16(cmap, v);
        // The subtable starts behind the 4-byte header and one 8-byte record, 4 + 8 = 12.
        u32(cmap, 12);
        // One segment that maps nothing but the closing 0xFFFF.
        for (std::uint32_t v : {4u, 24u, 0u, 2u, 2u, 0u, 0u, 0xFFFFu, 0u, 0xFFFFu, 1u, 0u}) u16(cmap, v);

        for (std::uint32_t v : {0x00010000u, 0x00010000u, 0u, 0x5F0F3CF5u}) u32(head, v);
        for (std::uint32_t v : {0x000Bu, 1000u}) u16(head, v);
        for (int i = 0; i < 4; ++i) u32(head, 0);  // created, modified
        for (std::uint32_t v : {0u, 0u, 1000u, 1000u, 0u, 8u, 2u, 0u, 0u}) u16(head, v);

        u32(hhea, 0x00010000);
        // 0xFF38 is -200 as a signed 16-bit number, the depth below the baseline. The closing 1 is
        // the number of width entries, which has to agree with the one pair in hmtx.
        for (std::uint32_t v : {800u, 0xFF38u, 0u, 500u, 0u, 0u, 0u, 1u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 1u}) u16(hhea, v);
        for (std::uint32_t v : {500u, 0u}) u16(hmtx, v);
        // One glyph needs two offsets, its start and its end; equal values mean that it is empty.
        for (std::uint32_t v : {0u, 0u}) u16(loca, v);
        u32(maxp, 0x00010000);
        for (std::uint32_t v : {1u, 0u, 0u, 0u, 0u, 2u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u}) u16(maxp, v);

        nameTable(name, family);
        u32(post, 0x00030000);
        for (int i = 0; i < 7; ++i) u32(post, 0);
        return {{"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
                {"loca", loca}, {"maxp", maxp}, {"name", name}, {"post", post}};
    }

    static void nameTable(std::string& out, const std::string& family) {
        const std::pair<std::uint32_t, std::string> names[] = {{1, family}, {2, "Regular"}, {4, family}, {6, family}};
        std::string strings;
        u16(out, 0);
        u16(out, 4);
        // The strings start behind the 6-byte header and four records of 12 bytes, at 54. This and
        // the count above must change together with the names array.
        u16(out, 6 + 12 * 4);
        for (const auto& [id, text] : names) {
            std::string utf16;
            for (char c : text) u16(utf16, static_cast<unsigned char>(c));  // ASCII names only
            // The last two values are the text's length and its start among the strings, both in
            // bytes. For "LiShu" the first record has 10 and 0, and "Regular" follows with 14 and
            // 10.
            for (std::uint32_t v : {3u, 1u, 0x0409u, id, static_cast<std::uint32_t>(utf16.size()),
                                    static_cast<std::uint32_t>(strings.size())})
                u16(out, v);
            strings += utf16;
        }
        out += strings;
    }

    static std::string face(const std::string& family, std::uint32_t base) {
        auto all = tables(family);
        std::string out;
        u32(out, 0x00010000);
        // The search values follow from nine tables: 128 is 16 times 8, the largest power of two
        // within nine, 3 is its exponent, and 144 - 128 = 16 is the rest. They are fixed numbers,
        // so another table means changing them.
        for (std::uint32_t v : {static_cast<std::uint32_t>(all.size()), 128u, 3u, 16 * 9u - 128u}) u16(out, v);
        std::uint32_t offset = base + 12 + 16 * static_cast<std::uint32_t>(all.size());
        std::string data;
        for (auto& [tag, bytes] : all) {
            out += tag;
            u32(out, 0);  // checksums are not checked
            u32(out, offset + static_cast<std::uint32_t>(data.size()));
            // The length leaves out the padding that is added below.
            u32(out, static_cast<std::uint32_t>(bytes.size()));
            data += bytes;
            // Fills up to a multiple of 4; the outer % 4 adds nothing when the data already fits.
            // After head the data has 36 + 54 = 90 bytes, so two zeros follow.
            data.append((4 - data.size() % 4) % 4, '\0');
        }
        return out + data;
    }
};
