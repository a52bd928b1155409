/*
 * Fills records from loose objects and tells subscribers about property changes. Each subscription
 * gets a number, and dispatch walks a copy of the list, so one removed during a dispatch is still
 * told in that round, and one added has to wait for the next.
 */
#include "Model.h"

#include <algorithm>

#include "framework/utils/ObjectUtil.h"

void Model::copyFrom(const Value& data) { ObjectUtil::cloneProperties(data, *this); }

void Model::notify(const std::string& prop, const Value& oldValue, const Value& newValue) {
    dispatch(prop, oldValue, newValue);
}

void Model::dispatch(const std::string& prop, const Value& oldValue, const Value& newValue) {
    // A snapshot: a listener may subscribe or unsubscribe while it is told.
    auto snapshot = listeners_;
    // One-time listeners are taken out before the calls, so a listener that notifies again cannot
    // trigger them twice.
    std::erase_if(listeners_, [](const Subscription& s) { return s.once; });
    for (const auto& s : snapshot)
        if (!s.listener(*this, prop, oldValue, newValue)) remove(s.id);
}

int Model::add(Listener listener) { return subscribe(std::move(listener), false); }

int Model::addOnce(Listener listener) { return subscribe(std::move(listener), true); }

int Model::subscribe(Listener listener, bool once) {
    // Numbers only go up, so an old one cannot remove a newer subscription.
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener), once});
    return id;
}

bool Model::remove(int subscription) {
    return std::erase_if(listeners_, [subscription](const Subscription& s) { return s.id == subscription; }) > 0;
}

void Model::removeAll() { listeners_.clear(); }

std::vector<std::string> Model::valueClasses() const { return {recordClass().name(), "String", "*", "*"}; }
