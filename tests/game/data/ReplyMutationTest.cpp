#include <random>

#include "RuntimeTest.h"
#include "framework/net/connector/FileConnector.h"
#include "framework/net/connector/JsonConnector.h"
#include "framework/utils/ObjectUtil.h"
#include "game/data/cfg/CfgItem.h"
#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"

namespace {
// The connectors read a reply as it came off the wire.
struct CommandReply : JsonConnector {
    using JsonConnector::JsonConnector;
    using JsonConnector::onCompleteHandler;
};
struct TableReply : FileConnector {
    using FileConnector::FileConnector;
    using FileConnector::onCompleteHandler;
};

// Flips bits, cuts the end, or splices in a run of another part of the bytes.
std::string mutated(const std::string& bytes, std::mt19937& random) {
    std::string out = bytes;
    std::uniform_int_distribution<std::size_t> at(0, out.size() - 1);
    switch (random() % 3) {
        case 0:
            for (int flips = 1 + random() % 4; flips > 0; --flips) out[at(random)] ^= char(1 << (random() % 8));
            break;
        case 1: out.resize(at(random)); break;
        default: {
            std::size_t from = at(random), to = at(random), length = 1 + random() % 16;
            out.replace(to, length, bytes.substr(from, length));
        }
    }
    return out;
}

const char* reply = R"({"code":200,"data":{"packetId":7,"roleData":{"roleId":12,"name":"青衫客","gold":500},
    "itemData":[{"id":1,"cfgItemId":10001,"amount":3}],"skills":[{"skillId":101,"level":2}]}})";
const char* table = R"([{"cfgItemId":10001,"name":"回春丹","desc":"以百年灵芝炼成。","icon":10001,"quality":1,
    "sellPrice":10,"price":100,"type":8,"value":200,"canSell":true,"maxCount":99},
    {"cfgItemId":10002,"name":"灵石","icon":10002,"quality":2,"price":"500","type":7}])";
}  // namespace

class ReplyMutation : public RuntimeTest {};

// What the gateway sends can be anything: a damaged reply or table is an ordinary failure, never a crash.
TEST_F(ReplyMutation, DamagedRepliesAndTablesFailCleanly) {
    const std::string replyBytes = Zlib::compress(reply);
    const std::string tableBytes = Zlib::compress(table);
    std::mt19937 random(20261229);
    int tablesRead = 0;
    for (int round = 0; round < 3000; ++round) {
        turn([&] {
            auto command = make<CommandReply>("ENTER_GAME");
            command->onCompleteHandler(mutated(replyBytes, random));

            auto file = make<TableReply>("CFG_FILE", Value{{"cfgFileName", "cfg_item"}});
            file->onCompleteHandler(mutated(tableBytes, random));

            // The rows that still read as JSON become records or are refused as a whole.
            auto inflated = Zlib::uncompress(mutated(tableBytes, random), 1 << 20);
            if (!inflated) return;
            Json::Result rows = Json::parse(inflated.bytes);
            if (!rows || !rows.value.isList()) return;
            try {
                for (const auto& row : rows.value.items())
                    if (row.isObject()) ObjectUtil::toRecord(row, CfgItem::recordClass());
                ++tablesRead;
            } catch (const std::exception&) {
            }
        });
    }
    EXPECT_GT(tablesRead, 0) << "some mutations leave a readable table";
}
