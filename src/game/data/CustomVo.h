#pragma once

#include "platform/core/Record.h"
#include "platform/core/Value.h"

/// The base of the records that screens fill from the rows of server replies.
class CustomVo : public Record {
public:
    /// Copies each key of `data` that the record declares, in the row's order; other keys are ignored and
    /// declared fields the row lacks keep what they hold. A value a field cannot take raises `FieldError`, the
    /// keys before it staying copied.
    virtual void updateTo(const Value& data);

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::of<CustomVo>("com.velkor.data::CustomVo");
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
