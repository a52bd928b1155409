/*
 * Sets fields through the virtual record type, so a derived record's own fields are reached.
 */
#include "CustomVo.h"

void CustomVo::updateTo(const Value& data) {
    if (!data.isObject()) return;
    const RecordType& type = recordType();
    for (const auto& [key, value] : data.entries())
        if (const RecordField* f = type.field(key)) f->set(*this, value);
}
