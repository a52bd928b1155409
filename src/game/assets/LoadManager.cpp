/*
 * Keeps a MyLoader for each requested address and moves it from waiting_ to loading_ to loaded_.
 * Both load overloads find or create the loader, register the answer on it, and call moveOn only
 * for a new one. moveOn fills the free places up to maxLoad_; when a fetch ends, the loader calls
 * loadComplete, which files it under loaded_ and calls moveOn again. Taking a loader out of
 * loading_ must be followed by moveOn, or the waiting ones would stand still until another call
 * started them.
 */
#include "LoadManager.h"

#include <algorithm>

#include "platform/clip/Library.h"

LoadManager::List::iterator LoadManager::find(List& list, const std::string& url) {
    // Slots emptied by clearList are null, so the pointer is tested before its url is read.
    auto found =
        std::find_if(list.rbegin(), list.rend(), [&url](const Ref<MyLoader>& l) { return l && l->url() == url; });
    // A reverse iterator's base() is one element further on, so it is advanced first. With A, B, C
    // and B found, base() alone would point at C; after std::next it points at B.
    return found == list.rend() ? list.end() : std::next(found).base();
}

MyLoader& LoadManager::loaderOf(const std::string& url, bool changeBitmap, bool& fresh) {
    fresh = false;
    for (List* list : {&loaded_, &loading_, &waiting_})
        if (auto found = find(*list, url); found != list->end()) return **found;
    // The new loader is only queued here, not started, so the caller can register its answer
    // first.
    fresh = true;
    auto loader = make<MyLoader>(url);
    loader->setManager(this, changeBitmap);
    waiting_.push_back(loader);
    return *loader;
}

void LoadManager::load(const std::string& url, MyLoader::Answer callBack, MyLoader::Progress progress,
                       bool changeBitmap) {
    bool fresh = false;
    // The Ref keeps the loader alive through the call: a complete loader answers inside load, and
    // that answer may take it out of the queue.
    Ref<MyLoader> loader(&loaderOf(url, changeBitmap, fresh));
    loader->load(std::move(callBack), std::move(progress));
    // A loader that was already known is complete, loading or waiting its turn, so only a new one
    // calls for moveOn.
    if (fresh) moveOn();
}

void LoadManager::load(const std::string& url, MyLoader::TargetAnswer callBack, Ref<Object> target,
                       MyLoader::Progress progress, bool changeBitmap) {
    bool fresh = false;
    Ref<MyLoader> loader(&loaderOf(url, changeBitmap, fresh));
    loader->load(std::move(callBack), std::move(target), std::move(progress));
    if (fresh) moveOn();
}

void LoadManager::unload(const std::string& url, const Object* owner) {
    for (List* list : {&loaded_, &loading_, &waiting_})
        if (auto found = find(*list, url); found != list->end()) {
            (*found)->unLoadFirst(owner);
            return;
        }
}

Ref<MyLoader> LoadManager::loaderFor(const std::string& url) {
    for (List* list : {&loaded_, &loading_, &waiting_})
        if (auto found = find(*list, url); found != list->end()) return *found;
    return {};
}

void LoadManager::deleteMe(MyLoader& loader) {
    auto found = std::find(loaded_.begin(), loaded_.end(), Ref<MyLoader>(&loader));
    if (found == loaded_.end()) return;
    // Erasing drops the list's reference, so this one keeps the loader alive until it has been
    // stopped.
    Ref<MyLoader> kept = *found;
    loaded_.erase(found);
    kept->unLoadAndStop();
}

Ref<DisplayObject> LoadManager::getInstance(std::string_view className) {
    // The name is checked first, so a symbol the library does not have gives null and create is
    // not tried.
    if (!Library::current().has(className)) return {};
    return Library::current().create(className);
}

// The newest request goes first: the screen just opened gets its pictures before those already left.
void LoadManager::moveOn() {
    while (static_cast<int>(loading_.size()) < maxLoad_ && !waiting_.empty()) {
        Ref<MyLoader> next = waiting_.back();
        waiting_.pop_back();
        // The loader enters loading_ before it starts, because loadComplete looks for it there and
        // the loop counts that list against maxLoad_.
        loading_.push_back(next);
        next->startLoad();
    }
}

void LoadManager::loadComplete(MyLoader& loader) {
    auto found = std::find(loading_.begin(), loading_.end(), Ref<MyLoader>(&loader));
    // A loader that was taken out of the queue in the meantime is not filed as kept.
    if (found == loading_.end()) return;
    loaded_.push_back(*found);
    loading_.erase(found);
    // MyLoader::finish calls this before it gives its answers, so the next fetch starts before the
    // finished one is delivered.
    moveOn();
}

void LoadManager::unLoadAndStop(const std::string& url) {
    for (List* list : {&loaded_, &loading_, &waiting_}) {
        auto found = find(*list, url);
        if (found == list->end()) continue;
        // Holds the loader past the erase, so it can still be stopped.
        Ref<MyLoader> loader = *found;
        list->erase(found);
        loader->unLoadAndStop();
        // Only a loader that was loading frees a place; removing a kept or waiting one lets
        // nothing new start.
        if (list == &loading_) moveOn();
        return;
    }
}

void LoadManager::clearList(const std::string& url) {
    // The slot is set to null and not erased, so loadedLength still counts it while find passes
    // over it.
    if (auto kept = find(loaded_, url); kept != loaded_.end()) kept->reset();
}

void LoadManager::withdraw(const std::string& url, const Object* owner) {
    // For a kept result the owner plays no part: the path is forgotten for every later request,
    // whoever made the earlier ones.
    if (find(loaded_, url) != loaded_.end()) return clearList(url);
    for (List* pending : {&loading_, &waiting_}) {
        auto found = find(*pending, url);
        if (found == pending->end()) continue;
        (*found)->unLoad(owner);
        // With two views waiting for one address, the first to withdraw leaves one answer and the
        // fetch goes on; the second leaves none and it is stopped.
        if ((*found)->waiting() == 0) unLoadAndStop(url);
        return;
    }
}

void LoadManager::setMaxLoad(int n) {
    // A higher limit starts waiting loaders at once. A lower one stops nothing under way; it holds
    // back new starts until loading_ has shrunk below it. At zero nothing new starts.
    maxLoad_ = n;
    moveOn();
}
