/*
 * Encodes a `Value` or a `Record` as JSON text once, in the constructor, and keeps it in
 * `result_`. `convertTo` and `recordTo` call themselves for nested data and hand finished key and
 * text pairs to `objectTo`. Null values, empty maps and empty records come out as an empty text.
 */
#include "ObjectEncoder.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/codec/Json.h"

namespace {
constexpr const char* emptyText = "\"\"";
}

ObjectEncoder::ObjectEncoder(const Value& value, bool orderd) : orderd_(orderd) { result_ = convertTo(value); }

ObjectEncoder::ObjectEncoder(const Record& record, bool orderd, std::vector<const RecordType*> complexType)
    : orderd_(orderd), complexType_(std::move(complexType)) {
    // `recordTo` asks `keeps`, which reads `complexType_`, so the list must be filled by then.
    result_ = recordTo(record);
}

std::string ObjectEncoder::quote(std::string_view text) { return Json::quote(text); }

std::string ObjectEncoder::convertTo(const Value& value) const {
    switch (value.kind()) {
        case Value::Kind::Text: return quote(value.text());
        case Value::Kind::Number:
            return std::isfinite(value.toNumber()) ? Value::numberToText(value.toNumber()) : "NaN";
        case Value::Kind::Flag: return value.toBool() ? "true" : "false";
        case Value::Kind::List: {
            std::string out = "[";
            // A length above 1 means an item already follows the bracket, so the comma is left out
            // only before the first. An empty list gives `[]`, unlike an empty map.
            for (const auto& item : value.items()) out += (out.size() > 1 ? "," : "") + convertTo(item);
            return out + "]";
        }
        case Value::Kind::Map: {
            std::vector<std::pair<std::string, std::string>> pairs;
            for (const auto& [key, item] : value.entries()) pairs.emplace_back(key, convertTo(item));
            return objectTo(std::move(pairs));
        }
        default: return emptyText;
    }
}

// Compares addresses, so the list must hold the very type objects that the fields return.
bool ObjectEncoder::keeps(const RecordType& type) const {
    return std::find(complexType_.begin(), complexType_.end(), &type) != complexType_.end();
}

std::string ObjectEncoder::recordTo(const Record& record) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& f : record.recordType().fields()) {
        if (!f->holdsRecords()) {
            pairs.emplace_back(f->name(), convertTo(f->get(record)));
            continue;
        }
        // A field whose record type is not listed is left out entirely, key included.
        if (!keeps(*f->recordType())) continue;
        auto held = f->records(record);
        if (f->kind() == RecordField::Kind::Record) {
            // A single record that is not set keeps its key, with an empty text as its value.
            pairs.emplace_back(f->name(), held.empty() ? emptyText : recordTo(*held.front()));
        } else {
            std::string out = "[";
            for (const auto& item : held) out += (out.size() > 1 ? "," : "") + recordTo(*item);
            pairs.emplace_back(f->name(), out + "]");
        }
    }
    return objectTo(std::move(pairs));
}

std::string ObjectEncoder::objectTo(std::vector<std::pair<std::string, std::string>> pairs) const {
    if (pairs.empty()) return emptyText;
    // Each pair is already encoded, so sorting moves whole members: `b` then `a` becomes
    // `{"a":2,"b":1}`. Otherwise they stay in the order they were added.
    if (orderd_) std::sort(pairs.begin(), pairs.end());
    std::string out = "{";
    for (const auto& [key, text] : pairs) out += (out.size() > 1 ? "," : "") + quote(key) + ":" + text;
    return out + "}";
}
