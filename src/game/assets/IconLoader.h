#pragma once

#include <string>

#include "Loaded.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"

/// Shows a picture by its path, fetched through the shared load queue. Every view of one path shows the same
/// pixels.
class IconLoader : public Container {
public:
    static constexpr const char* LOAD_COMPLETE = "LOAD_COMPLETE";

    explicit IconLoader(std::string url = "");

    const std::string& url() const noexcept { return url_; }
    /// Shows the picture at this path; the same path again changes nothing. Sends LOAD_COMPLETE when the load
    /// has ended, with or without a picture.
    void setUrl(std::string url);
    Picture& content() const { return *picture_; }

    /// Empties the view and lets the queue forget the path.
    void clear();
    /// Turns the picture grey: its pixels are shared, so every view of the path turns grey with it.
    void changeFilters();
    void restore();

    /// A free tag for the view's user.
    int id = 0;
    /// The next picture to arrive is turned grey.
    bool isDay = false;

private:
    void request();
    void arrive(const Loaded& loaded);

    Ref<Picture> picture_;
    std::string url_;
};
