#pragma once

#include "platform/core/Object.h"

class Clip;
class Event;
class MainContent;
class PageIcon;

/// The world map as two pages side by side: a finger slides the map layer from one to the other, the page
/// indicator lights the page that is shown, and the cities take no taps while the map is moving, so that a slide
/// never opens one. The map is drawn as a single page today, so nothing makes a pager yet.
class MapPager : public Object {
public:
    /// `map` is the map layer, two pages wide; `indicator` a skin with the end parts `left` and `right`.
    MapPager(Ref<Clip> map, Ref<Clip> indicator);

    const Ref<MainContent>& content() const { return content_; }
    const Ref<PageIcon>& pages() const { return pages_; }

    static constexpr int PAGES = 2;
    static constexpr const char* BEAD_SYMBOL = "mapPages/bead";

private:
    void onMoveStart(Event& e);
    void onMoveEnd(Event& e);

    Ref<Clip> map_;
    Ref<MainContent> content_;
    Ref<PageIcon> pages_;
};
