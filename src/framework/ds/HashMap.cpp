/*
 * Keeps values in two places: a table from tagged key text to the original key and its value, and
 * an ArrayCollection that listeners can watch. Look-ups by key use the table; contains, size and
 * isEmpty ask the list. The list sends the events, the table sends none.
 */
#include "HashMap.h"

#include <stdexcept>

#include "platform/core/Record.h"

std::string HashMap::keyOf(const Value& key) {
    // The prefix keeps the two sorts of key apart in one string table: the text "1" becomes "t1",
    // the number 1 becomes "n1".
    if (key.isNone()) throw std::invalid_argument("A HashMap key can't be null");
    // Numbers and texts are different keys: 1 is not "1".
    return (key.isText() ? "t" : "n") + key.toText();
}

void HashMap::putItem(const Value& key, Ref<Object> value) {
    auto& slot = table_[keyOf(key)];
    Ref<Object> previous = std::exchange(slot.second, value);
    slot.first = key;
    if (contains(value.get())) return;
    if (previous) values_->removeItem(previous.get());
    values_->addItem(std::move(value));
}

void HashMap::setItem(const Value& key, Ref<Object> value) {
    Ref<Object> previous = getItem(key);
    putItem(key, value);
    if (previous) values_->replaceItem(std::move(value), previous.get());
}

Ref<Object> HashMap::getItem(const Value& key) const {
    // Reading with a null key counts as a miss and does not reach the throw in keyOf. An empty
    // result can also be a stored null; containsKey tells the two apart.
    if (key.isNone()) return {};
    auto found = table_.find(keyOf(key));
    return found == table_.end() ? Ref<Object>() : found->second.second;
}

bool HashMap::containsKey(const Value& key) const { return !key.isNone() && table_.count(keyOf(key)); }

void HashMap::removeItem(const Value& key) {
    if (key.isNone()) return;
    auto found = table_.find(keyOf(key));
    if (found == table_.end()) return;
    if (found->second.second) values_->removeItem(found->second.second.get());
    table_.erase(found);
}

void HashMap::clear() {
    // The table goes first, so the keys are already gone when the list sends its "remove".
    table_.clear();
    values_->removeAll();
}

std::vector<Value> HashMap::keys() const {
    std::vector<Value> out;
    // Comes in the order of the tagged texts: numbers before texts, and 10 before 9, because "n10"
    // sorts before "n9".
    for (const auto& [k, entry] : table_) out.push_back(entry.first);
    return out;
}

AmfValue HashMap::writeExternal() const {
    AmfValue::Dictionary table;
    table.weakKeys = weekKeys_;
    for (const auto& [k, entry] : table_) {
        Ref<Record> record = entry.second.as<Record>();
        table.entries.emplace_back(AmfValue::from(entry.first), record ? AmfValue::record(record) : AmfValue::null());
    }
    return AmfValue::dictionary(std::move(table));
}

void HashMap::readExternal(const AmfValue& value) {
    // Everything is decoded into this buffer first, so a value of the wrong kind throws before the
    // table is cleared.
    std::vector<std::pair<Value, Ref<Record>>> entries;
    if (value.kind() == AmfValue::Kind::Dictionary) {
        for (const auto& [key, item] : value.asDictionary().entries)
            entries.emplace_back(key.toValue(), item.asRecord());
    } else if (value.kind() == AmfValue::Kind::Object) {
        const auto& object = value.asObject();
        for (const auto* part : {&object.sealed, &object.members})
            for (const auto& [key, item] : *part) entries.emplace_back(Value(key), item.asRecord());
    } else {
        throw std::invalid_argument("a map reads only a dictionary or an object");
    }
    table_.clear();
    for (auto& [key, record] : entries) {
        // A null key is skipped here because keyOf would throw with the table half filled.
        if (key.isNone() || !record) continue;
        table_[keyOf(key)] = {key, record};
        values_->addItem(std::move(record));
    }
}
