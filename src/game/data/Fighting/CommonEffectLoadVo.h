#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One entry of the battle preload queue.
class CommonEffectLoadVo : public Model {
public:
    /// The animation id.
    std::string name;
    /// The animation kind, such as "skillEffect".
    std::string url;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CommonEffectLoadVo>(
            "com.velkor.data.Fighting::CommonEffectLoadVo", Model::recordClass(),
            field("name", &CommonEffectLoadVo::name), field("url", &CommonEffectLoadVo::url));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
