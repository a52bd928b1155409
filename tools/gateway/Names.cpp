/*
 * Rolls names for new heroes and judges names by their characters. A roll joins a surname to a
 * given name and puts the result to the caller's test, so whether a name is free rests wholly on
 * that test. Both judging functions first turn the UTF-8 bytes into code points through the same
 * decoder, so they agree on which text is malformed.
 */
#include "Names.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {
constexpr int TRIES = 50;
constexpr int FEMALE = 2;
// More than the 3 bytes that may follow a lead byte, so the range test in codePoints also refuses
// a byte that cannot start a character.
constexpr std::size_t NOT_A_LEAD = 9;

const std::array<const char*, 24> SURNAMES = {"李", "王", "张",   "刘",   "陈",   "杨",   "赵",   "黄",
                                              "周", "吴", "林",   "萧",   "叶",   "沈",   "苏",   "秦",
                                              "顾", "楚", "慕容", "欧阳", "上官", "司马", "南宫", "独孤"};
const std::array<const char*, 20> MALE = {"逸风", "子墨", "天行", "云飞", "承宇", "浩然", "景行",
                                          "少卿", "长歌", "无忌", "青云", "惊鸿", "凌霄", "寒川",
                                          "星河", "问天", "玄策", "怀瑾", "北辰", "一刀"};
const std::array<const char*, 20> FEMALE_NAMES = {"清瑶", "若雪", "婉儿", "灵犀", "紫嫣", "语嫣", "映雪",
                                                  "月华", "书瑶", "凝霜", "晚晴", "素衣", "红袖", "念慈",
                                                  "采薇", "如烟", "挽歌", "倾城", "梦蝶", "含香"};

// The code points of a UTF-8 text; nothing when it is not well formed.
std::optional<std::vector<std::uint32_t>> codePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = lead < 0x80           ? 0
                            : (lead >> 5) == 0x6  ? 1
                            : (lead >> 4) == 0xE  ? 2
                            : (lead >> 3) == 0x1E ? 3
                                                  : NOT_A_LEAD;
        if (extra > 3 || i + extra >= text.size()) return std::nullopt;
        // Keeps the lead byte's payload bits. For 李, bytes E6 9D 8E, two bytes follow, so the mask
        // is 0x0F and leaves 6; the loop then shifts in 0x1D and 0x0E, giving 0x674E.
        std::uint32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

bool isLetterOrDigit(std::uint32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The common Chinese characters and their first extension.
bool isChinese(std::uint32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
}  // namespace

namespace names {

std::string random(int sex, std::mt19937& random, const std::function<bool(const std::string&)>& taken) {
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        std::string name = SURNAMES[std::uniform_int_distribution<std::size_t>(0, SURNAMES.size() - 1)(random)];
        // One index serves both lists of given names, so they must stay the same length: a shorter
        // female list would be read past its end.
        std::size_t given = std::uniform_int_distribution<std::size_t>(0, MALE.size() - 1)(random);
        name += sex == FEMALE ? FEMALE_NAMES[given] : MALE[given];
        if (!taken(name)) return name;
    }
    return {};
}

int length(const std::string& name) {
    auto points = codePoints(name);
    return points ? int(points->size()) : -1;
}

// An empty name passes, having no character to refuse; its length has to be judged separately.
bool plain(const std::string& name) {
    auto points = codePoints(name);
    if (!points) return false;
    for (auto c : *points)
        if (!isLetterOrDigit(c) && !isChinese(c)) return false;
    return true;
}

}  // namespace names
