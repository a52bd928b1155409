#include "FrameLoader.h"

#include "framework/utils/Debug.h"
#include "platform/codec/PictureDecode.h"

namespace {
constexpr std::uint32_t OPAQUE_WHITE = 0xffffffff;
}

FrameLoader::FrameLoader(Ref<ActionData> entry, AnimationFile file)
    : entry_(std::move(entry)), file_(std::move(file)) {}

void FrameLoader::start() {
    if (file_.frames.empty()) {
        entry_->fill(file_.offX, file_.offY, {}, {});
        return;
    }
    auto decode = make<PictureDecode>(std::move(file_.atlas), entry_->name + "/" + std::to_string(entry_->action));
    decode->onComplete({this, &FrameLoader::cut}).onError({this, &FrameLoader::failed}).start();
}

// Each frame becomes a picture of its own, so that playing is only a change of picture.
void FrameLoader::cut(const Ref<Pixels>& atlas) {
    std::string why;
    if (!file_.fits(atlas->width(), atlas->height(), why)) return failed(why);
    std::vector<Ref<Pixels>> pictures;
    pictures.reserve(file_.frames.size());
    for (const ActionData::Frame& f : file_.frames) {
        auto picture = make<Pixels>(static_cast<int>(f.rect.width), static_cast<int>(f.rect.height), true, OPAQUE_WHITE,
                                    atlas->density());
        picture->copyPixels(*atlas, f.rect, {0, 0});
        pictures.push_back(std::move(picture));
    }
    entry_->fill(file_.offX, file_.offY, std::move(file_.frames), std::move(pictures));
}

void FrameLoader::failed(const std::string& why) {
    Debug::warn("the atlas of {0} action {1} cannot be cut: {2}", this, entry_->name, entry_->action, why);
    entry_->empty();
}
