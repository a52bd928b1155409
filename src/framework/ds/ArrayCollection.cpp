/*
 * Implements an observable list over a shared vector. Edits by index check the index before
 * touching the array, so a bad one throws with the list unchanged and no event sent. Edits by
 * object look up the index and hand over to the index form, or return empty when the object is not
 * found. Changes to the list end in changed(), which sends one CollectionEvent, while itemUpdated
 * builds its own to carry the property details.
 */
#include "ArrayCollection.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Record.h"

// The bound is inclusive. Insertions pass the length, so in a list of 3 index 3 appends; access
// passes length - 1, so index 3 throws. On an empty list that bound is -1 and every index fails.
void ArrayCollection::checkIndex(int index, int bound) {
    if (index > bound || index < 0)
        throw std::out_of_range(
            fmt::format("DataProvider index ({}) is not in acceptable range (0 - {})", index, bound));
}

void ArrayCollection::changed(const char* kind, Items items) { dispatch(CollectionEvent(kind, std::move(items))); }

void ArrayCollection::setSource(Source source) {
    // A null source becomes a new empty array, so source_ can be dereferenced everywhere without a
    // check.
    source_ = source ? std::move(source) : std::make_shared<Items>();
    changed(CollectionEventKind::RESET, *source_);
}

void ArrayCollection::addItem(Ref<Object> item) {
    // Pushes into the shared array, so whoever else holds it sees the new item too.
    source_->push_back(item);
    changed(CollectionEventKind::ADD, {item});
}

void ArrayCollection::addItemAt(Ref<Object> item, int index) {
    checkIndex(index, static_cast<int>(length()));
    source_->insert(source_->begin() + index, item);
    changed(CollectionEventKind::ADD, {item});
}

void ArrayCollection::addItems(const Items& items) {
    // Builds a joined copy instead of appending in place: the array that was shared until now
    // keeps its old items, and later edits of this list no longer reach it.
    auto joined = std::make_shared<Items>(*source_);
    joined->insert(joined->end(), items.begin(), items.end());
    source_ = std::move(joined);
    changed(CollectionEventKind::ADD, items);
}

void ArrayCollection::addItemsAt(const Items& items, int index) {
    checkIndex(index, static_cast<int>(length()));
    source_->insert(source_->begin() + index, items.begin(), items.end());
    changed(CollectionEventKind::ADD, items);
}

const Ref<Object>& ArrayCollection::getItemAt(int index) const {
    checkIndex(index, static_cast<int>(length()) - 1);
    return (*source_)[static_cast<std::size_t>(index)];
}

// Compares object addresses, not contents: an equal but separate object gives -1.
int ArrayCollection::getItemIndex(const Object* item) const {
    auto found =
        std::find_if(source_->begin(), source_->end(), [item](const Ref<Object>& i) { return i.get() == item; });
    return found == source_->end() ? -1 : static_cast<int>(found - source_->begin());
}

void ArrayCollection::itemUpdated(Ref<Object> item, std::string property, Value oldValue, Value newValue) {
    CollectionEvent e(CollectionEventKind::UPDATE, {item});
    e.updates.push_back(
        PropertyChangeEvent::createUpdateEvent(item, std::move(property), std::move(oldValue), std::move(newValue)));
    dispatch(e);
}

void ArrayCollection::removeAll() {
    // Moves the items out of the shared vector, so its other holders see it empty, and they travel
    // on in the "remove" event. The list then takes a fresh array.
    Items former = std::move(*source_);
    source_ = std::make_shared<Items>();
    changed(CollectionEventKind::REMOVE, std::move(former));
}

Ref<Object> ArrayCollection::removeItem(const Object* item) {
    int index = getItemIndex(item);
    return index < 0 ? Ref<Object>() : removeItemAt(index);
}

Ref<Object> ArrayCollection::removeItemAt(int index) {
    checkIndex(index, static_cast<int>(length()) - 1);
    // Takes its own reference before the erase, which would otherwise drop the list's hold on the
    // item that the event and the caller still need.
    Ref<Object> removed = (*source_)[static_cast<std::size_t>(index)];
    source_->erase(source_->begin() + index);
    changed(CollectionEventKind::REMOVE, {removed});
    return removed;
}

Ref<Object> ArrayCollection::replaceItem(Ref<Object> newItem, const Object* oldItem) {
    int index = getItemIndex(oldItem);
    return index < 0 ? Ref<Object>() : replaceItemAt(std::move(newItem), index);
}

Ref<Object> ArrayCollection::replaceItemAt(Ref<Object> newItem, int index) {
    checkIndex(index, static_cast<int>(length()) - 1);
    (*source_)[static_cast<std::size_t>(index)] = newItem;
    // The event and the return value carry the new item; the replaced one is not reported.
    changed(CollectionEventKind::REPLACE, {newItem});
    return newItem;
}

void ArrayCollection::sort(const Less& less) {
    // Stable, so items that compare equal keep their present order.
    std::stable_sort(source_->begin(), source_->end(), less);
    changed(CollectionEventKind::REFRESH, *source_);
}

namespace {
// An item's field as the sort reads it.
Value sortKey(const Ref<Object>& item, const std::string& name) {
    const auto* record = dynamic_cast<const Record*>(item.get());
    const RecordField* field = record ? record->recordType().field(name) : nullptr;
    return field ? field->get(*record) : Value("");
}

// Gives -1, 0 or 1. As text "10" comes before "9"; with NUMERIC 9 comes before 10, and
// CASEINSENSITIVE is then not looked at.
int compareKeys(const Value& a, const Value& b, int options) {
    if (options & ArrayCollection::NUMERIC) {
        double x = a.toNumber(), y = b.toNumber();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    std::string x = a.toText(), y = b.toText();
    if (options & ArrayCollection::CASEINSENSITIVE) {
        auto lower = [](std::string& s) {
            // The unsigned char parameter matters: std::tolower is undefined for negative values,
            // which bytes above 127 can be in a plain char.
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        };
        lower(x);
        lower(y);
    }
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}
}  // namespace

void ArrayCollection::sortOn(const std::vector<std::string>& names, int options) {
    sort([&](const Ref<Object>& a, const Ref<Object>& b) {
        for (const auto& name : names) {
            int order = compareKeys(sortKey(a, name), sortKey(b, name), options);
            // Descending turns the test round, not the sorted result, so full ties keep their
            // order here as well. Options 18 (16 + 2) sort numbers from high to low.
            if (order != 0) return (options & DESCENDING) ? order > 0 : order < 0;
        }
        return false;
    });
}

AmfValue ArrayCollection::writeExternal() const {
    AmfValue::Array array;
    for (const auto& item : *source_) {
        Ref<Record> record = item.as<Record>();
        array.dense.push_back(record ? AmfValue::record(record) : AmfValue::null());
    }
    return AmfValue::array(std::move(array));
}

void ArrayCollection::readExternal(const AmfValue& value) {
    if (value.kind() != AmfValue::Kind::Array) throw std::invalid_argument("a collection reads only an array");
    // The new array is filled completely before setSource swaps it in, so listeners get one
    // "reset" and no event per item.
    auto items = std::make_shared<Items>();
    for (auto& record : value.asRecords()) items->push_back(std::move(record));
    setSource(std::move(items));
}
