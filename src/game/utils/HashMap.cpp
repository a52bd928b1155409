/*
 * Stores the pairs in a flat vector searched from the front, with a separate key list that sets
 * the order of `values` and of lookups by value. Keys are matched with plain ==, while
 * `containsValue` and `getKeyByValue` match through `loose`. Code that adds or removes a pair has
 * to update both vectors, as `put` and `remove` do.
 */
#include "HashMap.h"

#include <algorithm>

namespace game {

// Values of different kinds are compared as numbers, so 1 matches "1". A none on either side skips
// that conversion and goes to the plain ==.
bool HashMap::loose(const Value& a, const Value& b) {
    if (a.kind() == b.kind() || a.isNone() || b.isNone()) return a == b;
    return a.toNumber() == b.toNumber();
}

std::vector<std::pair<Value, Value>>::iterator HashMap::slot(const Value& key) {
    return std::find_if(table_.begin(), table_.end(), [&](const auto& e) { return e.first == key; });
}

std::vector<std::pair<Value, Value>>::const_iterator HashMap::slot(const Value& key) const {
    return std::find_if(table_.begin(), table_.end(), [&](const auto& e) { return e.first == key; });
}

Value HashMap::put(const Value& key, Value value) {
    bool present = containsKey(key);
    auto found = slot(key);
    Value previous = found == table_.end() ? Value(nullptr) : found->second;
    if (found == table_.end())
        table_.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
    if (present) return previous;
    keys_.push_back(key);
    return nullptr;
}

Value HashMap::getValue(const Value& key) const {
    auto found = slot(key);
    return found == table_.end() ? Value() : found->second;
}

bool HashMap::containsValue(const Value& value) const {
    return std::any_of(table_.begin(), table_.end(), [&](const auto& e) { return loose(e.second, value); });
}

Value HashMap::getKeyByValue(const Value& value) const {
    // Walks the ordered keys, so when several hold a matching value the earliest one is returned.
    for (const auto& key : keys_)
        if (loose(getValue(key), value)) return key;
    return {};
}

Value HashMap::remove(const Value& key) {
    if (!containsKey(key)) return nullptr;
    auto found = slot(key);
    Value removed = found->second;
    table_.erase(found);
    keys_.erase(std::remove(keys_.begin(), keys_.end(), key), keys_.end());
    return removed;
}

void HashMap::removeByValue(const Value& value) {
    // Keys are collected first because `remove` erases from `table_`, which would invalidate the
    // iterators of the loop over it.
    std::vector<Value> holding;
    for (const auto& [key, held] : table_)
        if (held == value) holding.push_back(key);
    for (const auto& key : holding) remove(key);
}

void HashMap::putAll(const HashMap& other) {
    // Replaces the old contents; nothing is merged.
    clear();
    for (const auto& key : other.keys_) put(key, other.getValue(key));
}

void HashMap::putAllByArr(const Value::List& list) {
    clear();
    // Each item is both key and value, so a repeated non-null item is kept once, at its first
    // place.
    for (const auto& item : list) put(item, item);
}

Value::List HashMap::values() const {
    Value::List out;
    for (const auto& key : keys_) out.push_back(getValue(key));
    return out;
}

void HashMap::clear() {
    table_.clear();
    keys_.clear();
}

}  // namespace game
