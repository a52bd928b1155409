#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CollectionEvent.h"
#include "platform/codec/Amf3.h"
#include "platform/events/EventDispatcher.h"

/// The observable list that stores and paged lists share. Each change sends one "collectionChange" after it is
/// made. The list wraps the array it is given, so its maker and the list see the same items until `addItems` or
/// `removeAll` gives the list an array of its own.
class ArrayCollection : public EventDispatcher {
public:
    using Items = std::vector<Ref<Object>>;
    using Source = std::shared_ptr<Items>;
    using Less = std::function<bool(const Ref<Object>&, const Ref<Object>&)>;

    explicit ArrayCollection(Source source = nullptr)
        : source_(source ? std::move(source) : std::make_shared<Items>()) {}

    const Source& source() const noexcept { return source_; }
    /// Wraps another array: a "reset".
    void setSource(Source source);
    unsigned length() const noexcept { return static_cast<unsigned>(source_->size()); }

    void addItem(Ref<Object> item);
    void addItemAt(Ref<Object> item, int index);
    void addItems(const Items& items);
    void addItemsAt(const Items& items, int index);
    const Ref<Object>& getItemAt(int index) const;
    /// The first index of that very item, or -1.
    int getItemIndex(const Object* item) const;
    /// Tells listeners that a property of the item changed; the list itself is unchanged.
    void itemUpdated(Ref<Object> item, std::string property = {}, Value oldValue = nullptr, Value newValue = nullptr);
    void removeAll();
    /// The item removed, or empty and no event when the list does not hold it.
    Ref<Object> removeItem(const Object* item);
    Ref<Object> removeItemAt(int index);
    Ref<Object> replaceItem(Ref<Object> newItem, const Object* oldItem);
    Ref<Object> replaceItemAt(Ref<Object> newItem, int index);
    /// Sorts in place: a "refresh" whose items are the list's own array.
    void sort(const Less& less);
    /// Sorts in place by the named fields of the items (the next name breaks a tie), in text order unless the
    /// options say otherwise: a "refresh" like `sort`. An item that is no record, or lacks the field, reads as "".
    void sortOn(const std::vector<std::string>& names, int options = 0);
    void sortOn(const std::string& name, int options = 0) { sortOn(std::vector<std::string>{name}, options); }
    Items toArray() const { return *source_; }
    Ref<ArrayCollection> clone() const { return make<ArrayCollection>(std::make_shared<Items>(*source_)); }

    /// Options of `sortOn`, which may be combined.
    static constexpr int CASEINSENSITIVE = 1;
    static constexpr int DESCENDING = 2;
    static constexpr int NUMERIC = 16;

    /// The name under which a collection goes into an AMF3 stream, writing itself as its array.
    static constexpr const char* CLASS_ALIAS = "ds.ArrayCollection";
    /// The whole collection as an AMF3 value of its alias.
    AmfValue toAmf() const { return AmfValue::external(CLASS_ALIAS, writeExternal()); }
    /// The array as one AMF3 value: records as typed objects; other items cannot be written and go as null.
    AmfValue writeExternal() const;
    /// Takes one AMF3 value, which must be an array, as the new array (a "reset"); its records become the
    /// items. `std::invalid_argument` for any other value, leaving the list as it was.
    void readExternal(const AmfValue& value);

    /// The range failure of an index: "DataProvider index (i) is not in acceptable range (0 - m)".
    static void checkIndex(int index, int bound);

private:
    void changed(const char* kind, Items items);

    Source source_;
};
