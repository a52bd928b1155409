#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"
#include "game/data/Model.h"

/// One auction listing.
class AuctionBaseSO : public CustomVo {
public:
    std::int32_t recordId = 0;
    std::int32_t price = 0;
    std::int32_t amount = 0;
    /// 1 item, 2 equipment, 3 card: the table `id` is looked up in.
    std::int32_t type = 0;
    std::int32_t secondType = 0;
    std::int32_t id = 0;
    /// Server time in milliseconds at which the listing leaves the shelf.
    double lastTime = NOT_A_NUMBER;
    /// Server time in milliseconds at which the goods were listed.
    double auctionTime = NOT_A_NUMBER;
    std::int32_t level = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<AuctionBaseSO>(
            "com.velkor.data.market::AuctionBaseSO", CustomVo::recordClass(),
            field("recordId", &AuctionBaseSO::recordId), field("price", &AuctionBaseSO::price),
            field("amount", &AuctionBaseSO::amount), field("type", &AuctionBaseSO::type),
            field("secondType", &AuctionBaseSO::secondType), field("id", &AuctionBaseSO::id),
            field("lastTime", &AuctionBaseSO::lastTime), field("auctionTime", &AuctionBaseSO::auctionTime),
            field("level", &AuctionBaseSO::level));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
