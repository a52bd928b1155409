#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "../core/Object.h"

class Artwork;
struct RasterJob;

/// The threads that rasterise drawings off the event thread, each with painters of its own; the event thread only
/// takes the finished pictures. None run until `start`: until then a drawing is rasterised at once where it is
/// asked for, as the stepped clock of the tests and the driver wants. The window's client starts them.
class RasterWorkers : public Object {
public:
    static RasterWorkers& current();
    RasterWorkers();
    ~RasterWorkers() override;

    /// Starts `threads` workers; 0 takes one for each core the machine has beside the event thread, at most four.
    void start(int threads = 0);
    bool running() const { return !threads_.empty(); }

    /// Jobs not yet begun wait until `resume`, so that a test can look at the screen while pictures are being made.
    void pause();
    void resume();
    /// Waits until no job is being made and none is queued (but those that `pause` holds back).
    void finish();

private:
    friend class Artwork;

    /// Queues the job; the artwork takes the picture on the event thread once it is done (see `expect`).
    void post(std::shared_ptr<RasterJob> job, Artwork& art);
    /// Looks at the artwork's jobs now and then on the event thread, until it has none left, so that a picture
    /// that arrives while nothing else changes still shows.
    void expect(Artwork& art);
    void look();
    void work();

    std::vector<std::thread> threads_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<RasterJob>> queue_;
    int busy_ = 0;
    bool paused_ = false;
    bool stopping_ = false;

    // The event thread's side only.
    std::vector<Weak<Artwork>> waiting_;
    std::uint64_t look_ = 0;
};
