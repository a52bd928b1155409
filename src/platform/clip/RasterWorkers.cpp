/*
 * Rasterises drawings on worker threads and brings the results back to the event thread. Posting
 * queues a job under the lock and wakes one worker, which draws the picture and marks the job
 * done. Meanwhile a repeating look on the clock lets each waiting artwork collect its pictures,
 * until it has none in the making.
 */
#include "RasterWorkers.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "../core/Runtime.h"
#include "../time/Clock.h"
#include "Artwork.h"
#include "RasterJob_p.h"

namespace {
// Workers beside the event thread; more would only take cores from the sound and the network.
constexpr int kMostWorkers = 4;
// How often the event thread looks for finished pictures while some are being made: a pass of the frame at most.
constexpr std::int64_t kLookEveryMs = 16;
}  // namespace

QImage RasterJob::rasterise(QSvgRenderer& renderer, const Rect& box, double scaleX, double scaleY) {
    int w = std::max(1, int(std::ceil(box.width * scaleX)));
    int h = std::max(1, int(std::ceil(box.height * scaleY)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The target keeps its fractional size though the image is rounded up: a box 10.5 pixels wide
    // is drawn 10.5 wide in 11, so the scale stays exact.
    renderer.render(&p, QRectF(0, 0, box.width * scaleX, box.height * scaleY));
    return image;
}

RasterWorkers& RasterWorkers::current() { return Runtime::current().single<RasterWorkers>(); }

RasterWorkers::RasterWorkers() = default;

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock, so that no worker can miss it between testing its condition and
        // going to sleep. Jobs still queued are dropped; one being drawn is finished before join
        // returns.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void RasterWorkers::start(int threads) {
    if (running()) return;
    // Eight cores give four workers. An unknown core count is reported as 0, which the clamp turns
    // into one.
    if (threads <= 0) threads = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers);
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

void RasterWorkers::pause() {
    std::lock_guard guard(lock_);
    paused_ = true;
}

void RasterWorkers::resume() {
    {
        std::lock_guard guard(lock_);
        paused_ = false;
    }
    wake_.notify_all();
}

void RasterWorkers::finish() {
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return busy_ == 0 && (queue_.empty() || paused_); });
}

void RasterWorkers::post(std::shared_ptr<RasterJob> job, Artwork& art) {
    {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    expect(art);
}

void RasterWorkers::expect(Artwork& art) {
    // An artwork with several jobs is listed once, since one collect serves them all.
    if (std::none_of(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.address() == &art; }))
        waiting_.emplace_back(&art);
    Clock& clock = Runtime::current().clock();
    if (look_ && clock.pending(look_)) return;
    look_ = clock.after(kLookEveryMs, [weak = Weak<RasterWorkers>(this)] {
        if (auto self = weak.lock()) self->look();
    });
}

// A drawing whose screen has closed lost its artwork: what was made for it is let go unseen.
void RasterWorkers::look() {
    look_ = 0;
    // The list is taken out first because expect adds to waiting_ during the loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& weak : waiting)
        if (Ref<Artwork> art = weak.lock()) {
            art->collect();
            if (art->making()) expect(*art);
        }
}

void RasterWorkers::work() {
    for (;;) {
        std::shared_ptr<RasterJob> job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return stopping_ || (!paused_ && !queue_.empty()); });
            if (stopping_) return;
            // Taking the job and counting it busy happen under one lock, so finish never sees an
            // empty queue while a job is in between.
            job = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
        }
        if (!job->dropped.load(std::memory_order_relaxed)) {
            QSvgRenderer renderer(job->svg);
            renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
            job->image = RasterJob::rasterise(renderer, job->box, job->scaleX, job->scaleY);
        }
        // The release store makes the image visible to a thread that reads done with acquire. A
        // skipped job is marked done too, with a null image.
        job->done.store(true, std::memory_order_release);
        // The worker lets go of its share before it counts as idle, so after finish it holds no
        // job.
        job.reset();
        {
            std::lock_guard guard(lock_);
            --busy_;
        }
        idle_.notify_all();
    }
}
