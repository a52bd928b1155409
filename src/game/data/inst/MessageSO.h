#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// One chat message of the world poll.
class MessageSO : public CustomVo {
public:
    /// 1 system, 2 world, 3 guild; 0 has no channel prefix
    std::int32_t channel = 0;
    std::string content;
    /// The sender; shown for the world and guild channels.
    std::string name;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<MessageSO>(
            "com.velkor.data.inst::MessageSO", CustomVo::recordClass(), field("channel", &MessageSO::channel),
            field("content", &MessageSO::content), field("name", &MessageSO::name));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
