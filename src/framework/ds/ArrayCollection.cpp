#include "ArrayCollection.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

void ArrayCollection::checkIndex(int index, int bound) {
    if (index > bound || index < 0)
        throw std::out_of_range(
            fmt::format("DataProvider index ({}) is not in acceptable range (0 - {})", index, bound));
}

void ArrayCollection::changed(const char* kind, Items items) { dispatch(CollectionEvent(kind, std::move(items))); }

void ArrayCollection::setSource(Source source) {
    source_ = source ? std::move(source) : std::make_shared<Items>();
    changed(CollectionEventKind::RESET, *source_);
}

void ArrayCollection::addItem(Ref<Object> item) {
    source_->push_back(item);
    changed(CollectionEventKind::ADD, {item});
}

void ArrayCollection::addItemAt(Ref<Object> item, int index) {
    checkIndex(index, static_cast<int>(length()));
    source_->insert(source_->begin() + index, item);
    changed(CollectionEventKind::ADD, {item});
}

void ArrayCollection::addItems(const Items& items) {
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
    changed(CollectionEventKind::REPLACE, {newItem});
    return newItem;
}

void ArrayCollection::sort(const Less& less) {
    std::stable_sort(source_->begin(), source_->end(), less);
    changed(CollectionEventKind::REFRESH, *source_);
}
