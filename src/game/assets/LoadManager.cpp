#include "LoadManager.h"

#include <algorithm>

LoadManager::List::iterator LoadManager::find(List& list, const std::string& url) {
    auto found =
        std::find_if(list.rbegin(), list.rend(), [&url](const Ref<MyLoader>& l) { return l && l->url() == url; });
    return found == list.rend() ? list.end() : std::next(found).base();
}

void LoadManager::load(const std::string& url, MyLoader::Answer callBack) {
    if (auto kept = find(loaded_, url); kept != loaded_.end()) return (*kept)->load(std::move(callBack));
    for (List* pending : {&loading_, &waiting_})
        if (auto joined = find(*pending, url); joined != pending->end()) return (*joined)->load(std::move(callBack));
    auto loader = make<MyLoader>(url);
    loader->setManager(this);
    loader->load(std::move(callBack));
    waiting_.push_back(loader);
    moveOn();
}

// The newest request goes first: the screen just opened gets its pictures before those already left.
void LoadManager::moveOn() {
    while (static_cast<int>(loading_.size()) < maxLoad_ && !waiting_.empty()) {
        Ref<MyLoader> next = waiting_.back();
        waiting_.pop_back();
        loading_.push_back(next);
        next->startLoad();
    }
}

void LoadManager::loadComplete(MyLoader& loader) {
    auto found = std::find(loading_.begin(), loading_.end(), Ref<MyLoader>(&loader));
    if (found == loading_.end()) return;
    loaded_.push_back(*found);
    loading_.erase(found);
    moveOn();
}

void LoadManager::unLoadAndStop(const std::string& url) {
    for (List* list : {&loaded_, &loading_, &waiting_}) {
        auto found = find(*list, url);
        if (found == list->end()) continue;
        Ref<MyLoader> loader = *found;
        list->erase(found);
        loader->unLoadAndStop();
        if (list == &loading_) moveOn();
        return;
    }
}

void LoadManager::clearList(const std::string& url) {
    if (auto kept = find(loaded_, url); kept != loaded_.end()) kept->reset();
}

void LoadManager::withdraw(const std::string& url, const Object* owner) {
    if (find(loaded_, url) != loaded_.end()) return clearList(url);
    for (List* pending : {&loading_, &waiting_}) {
        auto found = find(*pending, url);
        if (found == pending->end()) continue;
        (*found)->unLoad(owner);
        if ((*found)->waiting() == 0) unLoadAndStop(url);
        return;
    }
}

void LoadManager::setMaxLoad(int n) {
    maxLoad_ = n;
    moveOn();
}
