#include "HashMap.h"

#include <stdexcept>

std::string HashMap::keyOf(const Value& key) {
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
    table_.clear();
    values_->removeAll();
}

std::vector<Value> HashMap::keys() const {
    std::vector<Value> out;
    for (const auto& [k, entry] : table_) out.push_back(entry.first);
    return out;
}
