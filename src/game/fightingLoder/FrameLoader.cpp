#include "FrameLoader.h"

#include <map>
#include <tuple>

#include "framework/utils/Debug.h"
#include "platform/codec/PictureDecode.h"

namespace {
constexpr std::uint32_t OPAQUE_WHITE = 0xffffffff;
}

FrameLoader::FrameLoader(Ref<ActionData> entry, AnimationFile file)
    : entry_(std::move(entry)), file_(std::move(file)) {}

void FrameLoader::start(Callback<> done) {
    if (!decodes()) {
        entry_->fill(file_.offX, file_.offY, {}, {});
        return;
    }
    done_ = std::move(done);
    auto decode = make<PictureDecode>(std::move(file_.atlas), entry_->name + "/" + std::to_string(entry_->action));
    decode->onComplete({this, &FrameLoader::cut}).onError({this, &FrameLoader::failed}).start();
}

// Each frame becomes a picture of its own, so that playing is only a change of picture. The baker packs a frame
// that repeats once, and its records share one rectangle: they share one picture too.
void FrameLoader::cut(const Ref<Pixels>& atlas) {
    std::string why;
    if (!file_.fits(atlas->width(), atlas->height(), why)) return failed(why);
    std::map<std::tuple<double, double, double, double>, Ref<Pixels>> cut;
    std::vector<Ref<Pixels>> pictures;
    pictures.reserve(file_.frames.size());
    for (const ActionData::Frame& f : file_.frames) {
        Ref<Pixels>& picture = cut[{f.rect.x, f.rect.y, f.rect.width, f.rect.height}];
        if (!picture) {
            picture = make<Pixels>(static_cast<int>(f.rect.width), static_cast<int>(f.rect.height), true, OPAQUE_WHITE,
                                   atlas->density());
            picture->copyPixels(*atlas, f.rect, {0, 0});
        }
        pictures.push_back(picture);
    }
    entry_->fill(file_.offX, file_.offY, std::move(file_.frames), std::move(pictures));
    finish();
}

void FrameLoader::failed(const std::string& why) {
    Debug::warn("the atlas of {0} action {1} cannot be cut: {2}", this, entry_->name, entry_->action, why);
    entry_->empty();
    finish();
}

void FrameLoader::finish() {
    Callback<> done = std::move(done_);
    done();
}
