#include "FrameLoader.h"

#include <map>
#include <tuple>

#include "framework/utils/Debug.h"
#include "platform/codec/PictureDecode.h"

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

// Each frame is packed on its own, so that playing is only a change of picture and a frame off screen keeps no more
// than its runs. The baker packs a frame that repeats once, and its records share one rectangle: they share one
// packed frame too.
void FrameLoader::cut(const Ref<Pixels>& atlas) {
    std::string why;
    if (!file_.fits(atlas->width(), atlas->height(), why)) return failed(why);
    std::map<std::tuple<double, double, double, double>, Ref<PackedPixels>> cut;
    std::vector<Ref<PackedPixels>> pictures;
    pictures.reserve(file_.frames.size());
    for (const ActionData::Frame& f : file_.frames) {
        Ref<PackedPixels>& picture = cut[{f.rect.x, f.rect.y, f.rect.width, f.rect.height}];
        if (!picture) picture = make<PackedPixels>(*atlas, f.rect);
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
