/*
 * Checks and converts single values of a server reply, and throws RefusedReply through `refuse` as
 * soon as one does not fit. Readers nest these calls, `fill` applies them to a whole record by its
 * declared field kinds, and `deliver` catches the exception around the callback. Nothing is rolled
 * back, so a callback should read everything before it stores anything.
 */
#include "ReplyReader.h"

#include <cmath>

#include "CommandFailure.h"
#include "ServerManager.h"
#include "framework/utils/Debug.h"
#include "platform/core/Utf8.h"

std::int32_t ReplyReader::number(const Value& value, Range range, std::string_view what) {
    if (!value.isNone() && !value.isNumber() && !value.isText()) refuse(what, "is not a number");
    // The fraction goes before the range check, so 2.9 becomes 2 and -0.5 passes as 0 in COUNT.
    const double n = value.isNone() ? 0 : std::trunc(value.toNumber());
    if (std::isnan(n)) refuse(what, "is not a number");
    // Compared as doubles before the cast, because casting a double that does not fit 32 bits is
    // undefined. Infinity is refused here too.
    if (n < range.low || n > range.high) refuse(what, "is out of its range");
    return static_cast<std::int32_t>(n);
}

double ReplyReader::real(const Value& value, std::string_view what, double missing) {
    if (value.isNone()) return missing;
    if (!value.isNumber() && !value.isText()) refuse(what, "is not a number");
    const double n = value.toNumber();
    // Text is accepted above, so this also stops text that converts to NaN or infinity.
    if (!std::isfinite(n)) refuse(what, "is not a finite number");
    return n;
}

std::string ReplyReader::text(const Value& value, std::size_t most, std::string_view what) {
    if (value.isNone()) return {};
    if (value.isNumber()) return value.toText();
    if (!value.isText()) refuse(what, "is not a text");
    // A text within the bound in bytes is within it in characters; only a longer one is counted.
    if (value.text().size() > most && utf8::length(value.text()) > most) refuse(what, "is too long");
    return value.text();
}

const Value::List& ReplyReader::list(const Value& value, std::size_t most, std::string_view what) {
    if (!value.isNone() && !value.isList()) refuse(what, "is not a list");
    if (value.size() > most) refuse(what, "is too long");
    return value.items();
}

// Passes a missing value through, where `record` refuses it. Both return their argument itself, so
// the result lives only as long as that value.
const Value& ReplyReader::object(const Value& value, std::string_view what) {
    if (!value.isNone() && !value.isObject()) refuse(what, "is not an object");
    return value;
}

const Value& ReplyReader::record(const Value& value, std::string_view what) {
    if (!value.isObject()) refuse(what, "is not a record");
    return value;
}

// Sets fields one after another, so a refusal midway leaves the earlier ones changed; fill a new
// record and store it afterwards.
void ReplyReader::fill(Record& into, const Value& entry, std::string_view what) {
    using K = RecordField::Kind;
    const RecordType& type = into.recordType();
    for (const auto& [key, value] : record(entry, what).entries()) {
        const RecordField* field = type.field(key);
        // Keys the record does not declare are ignored, whatever they hold.
        if (!field) continue;
        switch (field->kind()) {
            case K::Int: field->set(into, number(value, AMOUNT, what)); break;
            case K::UInt: field->set(into, number(value, COUNT, what)); break;
            case K::Int64:
            case K::Number: field->set(into, real(value, what)); break;
            case K::Text: field->set(into, text(value, TEXT_CHARS, what)); break;
            case K::List: field->set(into, Value(list(value, ENTRIES, what))); break;
            case K::Record:
            // Needs no break, since `refuse` never returns.
            case K::Records: refuse(what, "names records");
            case K::Flag:
            // Stored as it came, with no check of type or size.
            case K::Any: field->set(into, value); break;
        }
    }
}

void ReplyReader::refuse(std::string_view what, std::string_view why) {
    throw RefusedReply(std::string(what) + " " + std::string(why));
}

bool ReplyReader::deliver(const Callback<const Value&>& callback, const Value& reply, bool tell) {
    try {
        callback(reply);
        return true;
    } catch (const RefusedReply& refused) {
        Debug::warn("a reply is refused: {0}", {}, std::string(refused.what()));
        if (tell) CommandFailure::toast(ServerManager::CONNECT_FAILED);
        return false;
    }
}
