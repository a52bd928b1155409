#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../core/Callback.h"
#include "../core/Object.h"

class FileLoad;

/// Fetches raw files, several at a time, each under an id of the caller's. An id is taken once: while the queue
/// remembers it (waiting, loading, arrived or given up) asking for it again starts nothing, whatever the path. A
/// file that cannot be read is tried again, and given up after its last try. Answers come on later turns, to the
/// handlers, which the queue holds weakly.
///
///     queue->setHandlers({this, &Cache::onFile}, {this, &Cache::onFailed});
///     queue->add("myLoad/5001/0", "ftData/monster/5001/breath.dat");
class ByteQueue : public Object {
public:
    static constexpr int PARALLEL = 12;
    static constexpr int TRIES = 3;

    /// Relative paths are taken from `root`.
    explicit ByteQueue(std::string root, int parallel = PARALLEL, int tries = TRIES);
    ~ByteQueue() override;

    /// `arrived` gets the id and the bytes; `failed` the id of a file given up.
    void setHandlers(WeakCallback<const std::string&, const std::string&> arrived,
                     WeakCallback<const std::string&> failed);

    /// Queues the file under `id`; false, and nothing starts, when the id is held already.
    bool add(const std::string& id, const std::string& path);
    /// Stops what is loading and forgets every id, so each may be asked for again.
    void clear();

    std::size_t loading() const noexcept { return loading_; }
    std::size_t waiting() const noexcept { return waiting_.size(); }

private:
    enum class State { Waiting, Loading, Arrived, Failed };
    struct Item {
        std::string path;
        State state = State::Waiting;
        int tries = 0;
        Weak<FileLoad> file;
    };
    class Fetch;

    void moveOn();
    void start(const std::string& id, Item& item);
    void arrive(const std::string& id, const std::string& bytes);
    void miss(const std::string& id);

    std::string root_;
    int parallel_;
    int tries_;
    std::map<std::string, Item> items_;
    std::vector<std::string> waiting_;
    std::size_t loading_ = 0;
    // Counts the emptyings, so that a load that slipped through one reports to nobody.
    std::uint64_t round_ = 0;
    WeakCallback<const std::string&, const std::string&> arrived_;
    WeakCallback<const std::string&> failed_;
};
