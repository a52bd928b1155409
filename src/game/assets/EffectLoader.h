#pragma once

#include <string>

#include "Loaded.h"
#include "platform/display/Container.h"

/// Shows and plays an effect movie by its path, fetched through the shared load queue. Views of one path share
/// one movie: the one that receives it last shows it.
class EffectLoader : public Container {
public:
    static constexpr const char* EFFECT_LOAD_COMPLETE = "EFFECT_LOAD_COMPLETE";

    explicit EffectLoader(std::string url = "");

    const std::string& url() const noexcept { return url_; }
    /// Shows the movie at this path; the same path again changes nothing. Sends EFFECT_LOAD_COMPLETE once the
    /// movie has arrived and started; a movie that could not be loaded sends nothing.
    void setUrl(std::string url);
    const Ref<Clip>& movie() const noexcept { return movie_; }

    /// Stops and removes the movie and lets the queue forget the path.
    void clear();

    /// Sets the grade of the view's star clip, which is made with the view but never shown: star k turns red
    /// from a grade of k + 5, gold from k, and is empty below.
    void setStar(int value);
    const Ref<Clip>& starClip() const noexcept { return stars_; }

    static constexpr const char* STAR_SYMBOL = "BigStars";

    /// A frame counter that belongs to the view's user.
    int currentFarm = 0;

private:
    void request();
    void arrive(const Loaded& loaded);

    std::string url_;
    Ref<Clip> movie_;
    Ref<Clip> stars_;
};
