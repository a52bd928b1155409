#pragma once

#include <vector>

#include "platform/core/Value.h"

namespace game {

/// A map that keeps its keys in the order of their first `put`. A key whose value is null does not count as
/// present. Values are compared with conversion, so 1 equals "1".
class HashMap {
public:
    /// The value the key held before, or null.
    Value put(const Value& key, Value value);
    Value getValue(const Value& key) const;
    bool containsKey(const Value& key) const { return !getValue(key).isNone(); }
    bool containsValue(const Value& value) const;
    Value getKeyByValue(const Value& value) const;
    Value remove(const Value& key);
    /// Removes every key whose value equals it exactly.
    void removeByValue(const Value& value);
    void putAll(const HashMap& other);
    void putAllByArr(const Value::List& list);
    unsigned size() const { return static_cast<unsigned>(keys_.size()); }
    bool isEmpty() const { return keys_.empty(); }
    const std::vector<Value>& keys() const { return keys_; }
    Value::List values() const;
    void clear();

private:
    static bool loose(const Value& a, const Value& b);
    std::vector<std::pair<Value, Value>>::iterator slot(const Value& key);
    std::vector<std::pair<Value, Value>>::const_iterator slot(const Value& key) const;

    std::vector<std::pair<Value, Value>> table_;
    std::vector<Value> keys_;
};

}  // namespace game
