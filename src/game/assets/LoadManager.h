#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MyLoader.h"

/// The one queue through which pictures, movies and raw files are fetched: one file at a time, the newest request
/// first; requests for the same address join one fetch, and every result, failures included, is kept for the
/// run, so each address is fetched once and every view of it shares the same pixels.
class LoadManager : public Object {
public:
    static constexpr int MAX_LOAD = 1;

    /// Asks for `url` (a full address: `Assets::validatePath` of a path). The answer comes with the result, or
    /// with none when the load failed; at once, inside this call, when the result is kept already.
    void load(const std::string& url, MyLoader::Answer callBack, MyLoader::Progress progress = {},
              bool changeBitmap = false);
    /// As above, handing `target` back with the result. `changeBitmap` counts only for the first to ask for `url`:
    /// a movie's frames then come as pictures too.
    void load(const std::string& url, MyLoader::TargetAnswer callBack, Ref<Object> target,
              MyLoader::Progress progress = {}, bool changeBitmap = false);
    /// Withdraws the first answer of `owner` for `url`, and nothing else.
    void unload(const std::string& url, const Object* owner);
    /// Takes a kept loader out of the queue and stops it, as `unLoadAndStop` does; a loader not kept is left.
    void deleteMe(MyLoader& loader);
    /// The loader of `url`, kept, loading or waiting; null when the queue has none.
    Ref<MyLoader> loaderFor(const std::string& url);
    /// A new instance of the art library's symbol of that name, or null.
    static Ref<DisplayObject> getInstance(std::string_view className);
    /// Stops and forgets the loader of `url`.
    void unLoadAndStop(const std::string& url);
    /// Forgets the kept result of `url` without stopping anything; its next request fetches it again.
    void clearList(const std::string& url);
    /// Withdraws the answers of `owner` for `url`. A load that nobody waits for any longer is stopped; a kept
    /// result is forgotten as by `clearList`, so that the next request fetches a fresh copy.
    void withdraw(const std::string& url, const Object* owner);
    /// A loader has finished, with a result or without.
    void loadComplete(MyLoader& loader);

    int maxLoad() const noexcept { return maxLoad_; }
    void setMaxLoad(int n);
    /// Waiting, loading and kept entries together.
    std::size_t loadedLength() const noexcept { return waiting_.size() + loading_.size() + loaded_.size(); }

private:
    using List = std::vector<Ref<MyLoader>>;

    /// The newest loader of `url` in the list, skipping empty slots.
    static List::iterator find(List& list, const std::string& url);
    /// The loader of `url`, kept, loading or waiting; a new waiting one when there is none (`fresh` then true).
    MyLoader& loaderOf(const std::string& url, bool changeBitmap, bool& fresh);
    void moveOn();

    List waiting_;
    List loading_;
    List loaded_;  // an emptied slot stays as null
    int maxLoad_ = MAX_LOAD;
};
