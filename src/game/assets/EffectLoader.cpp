#include "EffectLoader.h"

#include "Assets.h"
#include "LoadManager.h"
#include "game/utils/Utils.h"

EffectLoader::EffectLoader(std::string url) {
    url_ = std::move(url);
    if (!url_.empty()) request();
}

void EffectLoader::setUrl(std::string url) {
    if (url == url_) return;
    clear();
    url_ = std::move(url);
    request();
}

void EffectLoader::request() { Assets::loadManager().load(Assets::validatePath(url_), {this, &EffectLoader::arrive}); }

void EffectLoader::arrive(const Loaded& loaded) {
    // An answer to a path the view has since left is not ours to show.
    if (!loaded.movie || loaded.url != Assets::validatePath(url_)) return;
    movie_ = loaded.movie;
    addChildAt(movie_, 0);
    Utils::playClips(*movie_);
    dispatch(EFFECT_LOAD_COMPLETE);
}

void EffectLoader::clear() {
    removeChildren();
    if (movie_) {
        Utils::stopClips(*movie_);
        movie_.reset();
    }
    if (url_.empty()) return;
    Assets::loadManager().withdraw(Assets::validatePath(url_), this);
    url_.clear();
}
