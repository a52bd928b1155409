#include <map>

#include "../DocumentFixture.h"
#include "game/data/inst/EquipmentData.h"
#include "game/manager/EquipParts.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ReplyReader.h"
#include "platform/codec/Json.h"

namespace {
constexpr int RING = EquipParts::RING;
constexpr int BRACELET = EquipParts::BRACELET;
}  // namespace

class EquipPartsTest : public DocumentFixture {
protected:
    void wearing(std::map<int, std::int32_t> worn) { HeroManager::inst().equipeDownDic = std::move(worn); }
};

TEST_F(EquipPartsTest, ARingOrBraceletFillsTheFirstFreeOfItsPairAndElseReplacesTheSecond) {
    struct Case {
        std::map<int, std::int32_t> worn;
        int type;
        int part;
    };
    const Case cases[] = {
        {{}, 1, 1},
        {{{4, 70}}, 4, 4},
        {{}, RING, 5},
        {{{5, 0}, {6, 0}}, RING, 5},
        {{{6, 61}}, RING, 5},
        {{{5, 51}}, RING, 6},
        {{{5, 51}, {6, 61}}, RING, 6},
        {{{5, 51}}, BRACELET, 7},
        {{{7, 71}}, BRACELET, 8},
        {{{7, 71}, {8, 81}}, BRACELET, 8},
        // Outside the six types the type goes to the server as it is.
        {{}, 7, 7},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        wearing(c.worn);
        EXPECT_EQ(EquipParts::wearPart(c.type), c.part) << "type " << c.type << ", " << c.worn.size() << " worn";
    }
}

TEST_F(EquipPartsTest, TakingOffFindsTheRingOrBraceletByItsIdTheLastPartWinning) {
    wearing({{1, 10}, {5, 51}, {6, 61}, {7, 71}, {8, 51}});
    struct Case {
        int type;
        std::int32_t id;
        int part;
    };
    const Case cases[] = {
        {1, 10, 1},
        {3, 999, 3},
        {RING, 61, 6},
        {BRACELET, 71, 7},
        // The same id in two parts, as the server never sends: the later part is the one left.
        {RING, 51, 8},
        {RING, 404, 0},
        // An empty part holds 0, which no piece's id is.
        {RING, 0, 0},
        {9, 10, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(EquipParts::takeOffPart(c.type, c.id), c.part) << c.type << " " << c.id;
}

TEST_F(EquipPartsTest, AnEmptyPartAsksForItsOwnType) {
    const int wanted[] = {0, 1, 2, 3, 4, RING, RING, BRACELET, BRACELET, 0};
    for (int part = 0; part <= 9; ++part) EXPECT_EQ(EquipParts::typeOfPart(part), wanted[part]) << part;
}

TEST_F(EquipPartsTest, APiecesTypeComesFromItsRowAndIsZeroWithoutOne) {
    tables({{"cfg_equipment", Value::list({Value::object({{"cfgEquipmentId", 3501}, {"type", RING}})})}});
    auto ring = make<EquipmentData>();
    ring->cfgEquipmentId = 3501;
    EXPECT_EQ(EquipParts::typeOf(*ring), RING);
    ring->cfgEquipmentId = 9999;
    EXPECT_EQ(EquipParts::typeOf(*ring), 0);
}

// A wear or take-off reply names a piece and one of the eight parts, or it is refused and nothing is worn or
// taken off.
TEST_F(EquipPartsTest, AGarbledOrOutOfRangeExchangeIsRefused) {
    wearing({{1, 501}});
    const Value replies[] = {
        Value{{"equipmentId", "sword"}, {"part", 1}},
        Value{{"equipmentId", 502}, {"part", 9}},
        Value{{"equipmentId", 502}, {"part", 2147483648.0}},
        Value{{"equipmentId", -502}, {"part", 1}},
    };
    for (const Value& reply : replies) {
        EXPECT_THROW(EquipParts::wear(reply, true), RefusedReply) << Json::write(reply);
        EXPECT_THROW(EquipParts::takeOff(reply), RefusedReply) << Json::write(reply);
    }
    EXPECT_EQ(HeroManager::inst().equipeDownDic, (std::map<int, std::int32_t>{{1, 501}}));
}
