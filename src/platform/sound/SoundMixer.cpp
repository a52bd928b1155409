/*
 * Links the sound items to the audio device and applies the master settings to them. Items enlist
 * themselves and are held weakly, so the list does not keep them alive. Loads finish on the
 * device's worker, and a clock timer polls for them, so that items get their results on the event
 * thread. The timer runs only while loads are outstanding.
 */
#include "SoundMixer.h"

#include <algorithm>

#include "../core/Runtime.h"
#include "AudioDevicePrivate.h"
#include "SoundItem.h"

namespace {
// Loads are handed over on the frame tick.
constexpr std::int64_t pollMs = 1000 / 30;
}  // namespace

struct SoundMixer::PendingLoad {
    Ref<SoundItem> item;  // a load keeps its item until it has ended
    std::shared_ptr<LoadResult> result;
};

SoundMixer::SoundMixer() : device_(std::make_unique<AudioDevice>()) {}

SoundMixer::~SoundMixer() {
    // The timer must not outlast the mixer, but its clock can be reached only while the runtime
    // exists.
    if (pending_ && Runtime::exists()) Runtime::current().clock().cancel(pending_);
}

SoundMixer& SoundMixer::current() { return Runtime::current().single<SoundMixer>(); }

void SoundMixer::setMasterVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    refreshAll();
}

void SoundMixer::setMasterMuted(bool muted) {
    muted_ = muted;
    refreshAll();
}

void SoundMixer::setGlobalVolume(double volume) {
    global_ = std::clamp(volume, 0.0, 1.0);
    refreshAll();
}

bool SoundMixer::audible() const { return device_->open(); }

void SoundMixer::waitForLoads() { device_->waitForLoads(); }

void SoundMixer::load(SoundItem& item) {
    loads_.push_back(std::make_unique<PendingLoad>(PendingLoad{Ref<SoundItem>(&item), device_->load(item.source())}));
    wake();
}

void SoundMixer::enlist(SoundItem& item) {
    // Dead entries are swept out here, at each new item, which keeps the list from growing for
    // ever.
    std::erase_if(items_, [](const Weak<SoundItem>& w) { return !w.alive(); });
    items_.emplace_back(&item);
}

void SoundMixer::refreshAll() {
    // Works on a copy, so the loop stays valid should `items_` change meanwhile.
    const auto items = items_;
    for (const auto& weak : items)
        if (auto item = weak.lock()) item->refreshOutput();
}

void SoundMixer::wake() {
    // One timer serves all loads; a second load while it is pending joins the same poll.
    if (pending_ || loads_.empty()) return;
    Weak<SoundMixer> self(this);
    pending_ = Runtime::current().clock().after(pollMs, [self] {
        if (auto mixer = self.lock()) mixer->poll();
    });
}

void SoundMixer::poll() {
    // Cleared first, or `wake` below would take the timer that just fired for a pending one and
    // never poll again.
    pending_ = 0;
    std::vector<std::unique_ptr<PendingLoad>> ended;
    for (auto& load : loads_)
        if (load->result->done.load(std::memory_order_acquire)) ended.push_back(std::move(load));
    // The ended loads were moved out and left null pointers behind, which the next poll would
    // dereference.
    std::erase(loads_, nullptr);
    // The next poll is set before any listener runs, so the loads still under way do not depend on
    // what listeners do.
    wake();
    // Each on its own, so that one listener that fails does not keep the others from their sounds.
    for (const auto& load : ended)
        Runtime::current().turn([&] { load->item->loadEnded(load->result->data, load->result->error); });
}
