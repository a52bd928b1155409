#pragma once

#include <map>
#include <optional>
#include <string>

#include "ArrayCollection.h"

/// A map of keys to counted values whose values also stand in a live list, for the stores that paged lists show.
/// Keys are numbers or texts, by value. The list holds each value object once: storing a value the list already
/// holds leaves the list alone.
class HashMap : public Object {
public:
    explicit HashMap(bool weekKeys = false) : weekKeys_(weekKeys) {}

    /// A null or absent key fails with "A HashMap key can't be null".
    void putItem(const Value& key, Ref<Object> value);
    /// Key assignment: `putItem`, then a "replace" on the list when the key held a value before.
    void setItem(const Value& key, Ref<Object> value);
    Ref<Object> getItem(const Value& key) const;
    bool containsKey(const Value& key) const;
    bool contains(const Object* value) const { return values_->getItemIndex(value) >= 0; }
    void removeItem(const Value& key);
    void clear();
    bool isEmpty() const { return values_->length() == 0; }
    /// The length of the list, not the number of keys.
    int size() const { return static_cast<int>(values_->length()); }
    /// The live list of values, the same one every time.
    const Ref<ArrayCollection>& toArrayCollection() const { return values_; }
    /// A snapshot of the keys.
    std::vector<Value> keys() const;
    bool weekKeys() const { return weekKeys_; }

    /// The key table as one AMF3 value, a dictionary of key to value: records as typed objects, other values as
    /// null.
    AmfValue writeExternal() const;
    /// Takes one AMF3 dictionary or object as the key table and lists each of its records with `addItem`; a
    /// value that is no record leaves its key out. `std::invalid_argument` for any other value, leaving the map
    /// as it was.
    void readExternal(const AmfValue& value);

private:
    static std::string keyOf(const Value& key);

    bool weekKeys_;
    std::map<std::string, std::pair<Value, Ref<Object>>> table_;
    Ref<ArrayCollection> values_ = make<ArrayCollection>();
};
