#include "ByteQueue.h"

#include <algorithm>

#include "FileLoad.h"

/// One try at one file: the load holds it while it reads, and it tells the queue, if the queue is still there and
/// has not been emptied since.
class ByteQueue::Fetch : public Object {
public:
    Fetch(ByteQueue& queue, std::string id, std::uint64_t round) : queue_(&queue), id_(std::move(id)), round_(round) {}

    void bytes(const std::string& bytes) {
        if (Ref<ByteQueue> queue = current()) queue->arrive(id_, bytes);
    }
    void failed(const std::string&) {
        if (Ref<ByteQueue> queue = current()) queue->miss(id_);
    }

private:
    Ref<ByteQueue> current() const {
        Ref<ByteQueue> queue = queue_.lock();
        return queue && queue->round_ == round_ ? queue : Ref<ByteQueue>();
    }

    Weak<ByteQueue> queue_;
    std::string id_;
    std::uint64_t round_;
};

ByteQueue::ByteQueue(std::string root, int parallel, int tries)
    : root_(std::move(root)), parallel_(std::max(parallel, 1)), tries_(std::max(tries, 1)) {}

ByteQueue::~ByteQueue() = default;

void ByteQueue::setHandlers(WeakCallback<const std::string&, const std::string&> arrived,
                            WeakCallback<const std::string&> failed) {
    arrived_ = std::move(arrived);
    failed_ = std::move(failed);
}

bool ByteQueue::add(const std::string& id, const std::string& path) {
    if (items_.contains(id)) return false;
    items_.emplace(id, Item{path});
    waiting_.push_back(id);
    moveOn();
    return true;
}

void ByteQueue::clear() {
    for (auto& [id, item] : items_)
        if (Ref<FileLoad> file = item.file.lock()) file->cancel();
    items_.clear();
    waiting_.clear();
    loading_ = 0;
    ++round_;
}

void ByteQueue::moveOn() {
    while (loading_ < static_cast<std::size_t>(parallel_) && !waiting_.empty()) {
        std::string id = waiting_.front();
        waiting_.erase(waiting_.begin());
        auto found = items_.find(id);
        if (found == items_.end()) continue;
        ++loading_;
        start(id, found->second);
    }
}

void ByteQueue::start(const std::string& id, Item& item) {
    item.state = State::Loading;
    ++item.tries;
    auto fetch = make<Fetch>(*this, id, round_);
    auto file = make<FileLoad>(item.path, root_);
    file->onComplete({fetch, &Fetch::bytes}).onError({fetch, &Fetch::failed}).start();
    item.file = file;
}

void ByteQueue::arrive(const std::string& id, const std::string& bytes) {
    auto found = items_.find(id);
    if (found == items_.end() || found->second.state != State::Loading) return;
    found->second.state = State::Arrived;
    found->second.file = nullptr;
    --loading_;
    Ref<ByteQueue> self(this);  // a handler may let go of the queue
    arrived_(id, bytes);
    moveOn();
}

// The try failed: the same file goes again at once, keeping its place among those loading, until its tries are used.
void ByteQueue::miss(const std::string& id) {
    auto found = items_.find(id);
    if (found == items_.end() || found->second.state != State::Loading) return;
    Item& item = found->second;
    if (item.tries < tries_) return start(id, item);
    item.state = State::Failed;
    item.file = nullptr;
    --loading_;
    Ref<ByteQueue> self(this);
    failed_(id);
    moveOn();
}
