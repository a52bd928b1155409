/*
 * Shows one movie loaded by path and sets the frames of a row of stars. A request goes to the
 * shared queue, and arrive shows the movie only if its address still matches url_; clear withdraws
 * the request and empties the view.
 */
#include "EffectLoader.h"

#include "Assets.h"
#include "LoadManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Library.h"

namespace {
constexpr int STAR_COUNT = 5;
// A grade runs to twice the stars: the second round colours them again.
constexpr int SECOND_ROUND = 5;
constexpr int GOLD_FRAME = 1;
constexpr int RED_FRAME = 2;
constexpr int EMPTY_FRAME = 3;
}  // namespace

EffectLoader::EffectLoader(std::string url) {
    url_ = std::move(url);
    if (!url_.empty()) request();
    if (Library::current().has(STAR_SYMBOL)) stars_ = Library::current().create(STAR_SYMBOL);
}

void EffectLoader::setStar(int value) {
    Ref<Clip> row = stars_ ? stars_->findPart<Clip>("mcStar") : nullptr;
    // Without the star symbol or its row, grades are silently ignored.
    if (!row) return;
    for (int k = 1; k <= STAR_COUNT; ++k) {
        Ref<Clip> star = row->findPart<Clip>("star" + std::to_string(k));
        if (!star) continue;
        // Grade 7 makes stars 1 and 2 red and the rest gold; grade 3 gives three gold and two
        // empty.
        star->gotoAndStop(value >= k + SECOND_ROUND ? RED_FRAME : value >= k ? GOLD_FRAME : EMPTY_FRAME);
    }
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
    // Index 0 puts the movie beneath any other children.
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
    // The withdrawal needs the old path, so url_ is emptied only afterwards.
    Assets::loadManager().withdraw(Assets::validatePath(url_), this);
    url_.clear();
}
