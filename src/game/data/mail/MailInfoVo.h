#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// One mail with one attachment.
class MailInfoVo : public CustomVo {
public:
    std::int32_t mailId = 0;
    std::string title;
    std::string content;
    /// Configuration id of the attachment for types 1 to 3.
    std::int32_t id = 0;
    /// 1 item, 2 equipment, 3 card, 4 silver, 5 ingots, 6 vouchers.
    std::int32_t type = 0;
    std::int32_t amount = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<MailInfoVo>(
            "com.velkor.data.mail::MailInfoVo", CustomVo::recordClass(), field("mailId", &MailInfoVo::mailId),
            field("title", &MailInfoVo::title), field("content", &MailInfoVo::content), field("id", &MailInfoVo::id),
            field("type", &MailInfoVo::type), field("amount", &MailInfoVo::amount));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
