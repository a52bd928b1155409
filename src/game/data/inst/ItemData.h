#pragma once

#include <cstdint>

#include "game/data/Model.h"
#include "game/data/cfg/CfgItem.h"

/// One item stack the player owns.
class ItemData : public Model {
public:
    std::int32_t amount = 0;
    std::int32_t cfgItemId = 0;
    std::int32_t itemId = 0;
    bool isBand = false;
    /// Only the older item collection fills it; not a declared field, so filling and encoding pass it by.
    Ref<CfgItem> cfg;

    static const RecordType& recordClass() {
        static const RecordType t =
            RecordType::derived<ItemData>("com.velkor.data.inst::ItemData", Model::recordClass(),
                                          field("amount", &ItemData::amount), field("cfgItemId", &ItemData::cfgItemId),
                                          field("itemId", &ItemData::itemId), field("isBand", &ItemData::isBand));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
