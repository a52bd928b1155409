#include "AnmationdataManger.h"

#include <charconv>

#include "AnimationFile.h"
#include "FightingLink.h"
#include "FrameLoader.h"
#include "framework/utils/Debug.h"
#include "platform/clip/Library.h"
#include "platform/core/Memory.h"
#include "platform/core/Runtime.h"
#include "platform/storage/ByteQueue.h"
#include "platform/time/Delay.h"

namespace {
constexpr const char* ROOT = "ftData/";
constexpr const char* ENDING = ".dat";
// One atlas at a time: a decoded atlas and its cut frames are both held until the cut ends, and a battle's files
// all arrive within a moment. Decoding takes a few milliseconds an atlas, so the loading bar hardly notices.
constexpr int CUTS_AT_ONCE = 1;

// The files lie beside "assets/", in the application's folder.
std::string appFolder() { return Library::current().root() + "/.."; }

std::string idOf(const ActionData& data) { return data.category + "/" + data.name + "/" + std::to_string(data.action); }

struct Id {
    std::string category;
    std::string name;
    int action = -1;
};

// Set names hold no "/", categories may.
Id split(const std::string& id) {
    std::size_t last = id.rfind('/');
    std::size_t before = last == std::string::npos || last == 0 ? std::string::npos : id.rfind('/', last - 1);
    if (before == std::string::npos) return {};
    Id parts{id.substr(0, before), id.substr(before + 1, last - before - 1)};
    std::string_view action = std::string_view(id).substr(last + 1);
    if (std::from_chars(action.data(), action.data() + action.size(), parts.action).ec != std::errc())
        parts.action = -1;
    return parts;
}

/// Gives back the pages of a battle's frames once they have gone.
class FreedFrames : public Object {
public:
    void giveBack() { giveBackFreeMemory(); }
};

bool known(int action) { return action >= 0 && action < static_cast<int>(AnmationdataManger::actionlable.size()); }
}  // namespace

AnmationdataManger::AnmationdataManger() : queue_(make<ByteQueue>(appFolder())) {
    queue_->setHandlers({this, &AnmationdataManger::onFile}, {this, &AnmationdataManger::onFailed});
}

AnmationdataManger::~AnmationdataManger() { queue_->clear(); }

AnmationdataManger& AnmationdataManger::inst() { return Runtime::current().single<AnmationdataManger>(); }

Ref<ActionData> AnmationdataManger::getAnmationData(const std::string& category, const std::string& name, int action) {
    Ref<ActionData>& entry = cache_[name][action];
    if (!entry) entry = make<ActionData>(category, name, action);
    return entry;
}

std::string AnmationdataManger::path(const std::string& name, int action, const std::string& folder) {
    std::string path = ROOT;
    if (!folder.empty()) path += folder + "/";
    return path + name + "/" + std::string(actionlable.at(action)) + ENDING;
}

void AnmationdataManger::load(const Ref<ActionData>& data, const std::string& folder) {
    if (!data || data->loaded) return;
    if (!known(data->action)) {
        Debug::warn("{0} has no action {1}", this, data->name, data->action);
        data->empty();
        return;
    }
    queue_->add(idOf(*data), path(data->name, data->action, folder));
}

void AnmationdataManger::setAnimation(const std::string& category, const std::string& name, int action,
                                      const std::string& bytes) {
    Ref<ActionData> entry = getAnmationData(category, name, action);
    entry->loaded = true;
    entry->ready = false;
    std::string why;
    std::optional<AnimationFile> file = AnimationFile::read(bytes, why);
    if (!file) {
        Debug::warn("the animation {0}/{1} action {2} cannot be read: {3}", this, category, name, action, why);
        entry->empty();
        return;
    }
    auto loader = make<FrameLoader>(entry, std::move(*file));
    if (!loader->decodes()) return loader->start();
    toCut_.push_back(std::move(loader));
    cutNext();
}

void AnmationdataManger::cutNext() {
    while (cutting_ < CUTS_AT_ONCE && !toCut_.empty()) {
        Ref<FrameLoader> next = std::move(toCut_.front());
        toCut_.pop_front();
        ++cutting_;
        next->start({this, &AnmationdataManger::onCut});
    }
}

void AnmationdataManger::onCut() {
    --cutting_;
    cutNext();
}

void AnmationdataManger::reLoad() { queue_->clear(); }

void AnmationdataManger::clearAnmation() {
    cache_.clear();
    toCut_.clear();
    // The frames go at the end of this turn, with the sprites that showed them; their pages go back on the next.
    Delay::call(0, make<FreedFrames>(), &FreedFrames::giveBack);
}

void AnmationdataManger::onFile(const std::string& id, const std::string& bytes) {
    FightingLink::inst().progressLength();
    Id parts = split(id);
    if (parts.action < 0) return;
    setAnimation(parts.category, parts.name, parts.action, bytes);
}

// A missing file plays as an action without frames, so that nothing waits for it; it stays unloaded, and once the
// queue is emptied the next request fetches it again.
void AnmationdataManger::onFailed(const std::string& id) {
    FightingLink::inst().progressLength();
    Id parts = split(id);
    if (parts.action < 0) return;
    Debug::warn("the animation {0} is missing", this, id);
    getAnmationData(parts.category, parts.name, parts.action)->empty();
}
