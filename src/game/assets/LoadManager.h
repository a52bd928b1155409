#pragma once

#include <string>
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
    void load(const std::string& url, MyLoader::Answer callBack);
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
    void moveOn();

    List waiting_;
    List loading_;
    List loaded_;  // an emptied slot stays as null
    int maxLoad_ = MAX_LOAD;
};
