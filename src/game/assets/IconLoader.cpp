#include "IconLoader.h"

#include "Assets.h"
#include "LoadManager.h"

namespace {
// Red, green and blue each become this mix of the three; alpha stays.
constexpr double GREY_RED = 0.5;
constexpr double GREY_GREEN = 0.5;
constexpr double GREY_BLUE = 0.082;
}  // namespace

IconLoader::IconLoader(std::string url) : picture_(make<Picture>()) {
    addChild(picture_);
    setUrl(std::move(url));
}

void IconLoader::setUrl(std::string url) {
    if (url == url_) return;
    url_ = std::move(url);
    request();
}

void IconLoader::request() { Assets::loadManager().load(Assets::validatePath(url_), {this, &IconLoader::arrive}); }

void IconLoader::arrive(const Loaded& loaded) {
    // An answer to a path the view has since left is not ours to show.
    if (loaded.url != Assets::validatePath(url_)) return;
    picture_->setPixels(loaded.pixels);
    if (loaded.pixels) {
        picture_->setSmoothing(true);
        if (isDay) changeFilters();
    }
    dispatch(LOAD_COMPLETE);
}

void IconLoader::clear() {
    id = 0;
    Assets::loadManager().withdraw(Assets::validatePath(url_), this);
    url_.clear();
    picture_->setPixels({});
}

void IconLoader::changeFilters() {
    isDay = false;
    const Ref<Pixels>& pixels = picture_->pixels();
    if (!pixels) return;
    ColorMatrixFilter grey;
    grey.m = {GREY_RED, GREY_GREEN, GREY_BLUE, 0, 0, GREY_RED, GREY_GREEN, GREY_BLUE, 0, 0,
              GREY_RED, GREY_GREEN, GREY_BLUE, 0, 0, 0,        0,          0,         1, 0};
    pixels->applyColorMatrix({0, 0, double(pixels->width()), double(pixels->height())}, grey);
}

// Shows a picture that nothing provides: the view is empty.
void IconLoader::restore() { picture_->setPixels({}); }
