#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CollectionEvent.h"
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
    Items toArray() const { return *source_; }
    Ref<ArrayCollection> clone() const { return make<ArrayCollection>(std::make_shared<Items>(*source_)); }

    /// The range failure of an index: "DataProvider index (i) is not in acceptable range (0 - m)".
    static void checkIndex(int index, int bound);

private:
    void changed(const char* kind, Items items);

    Source source_;
};
