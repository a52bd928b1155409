/*
 * Couples a map dragged sideways to its page indicator through the two move events, both heard on
 * the map clip. The position counts from 0 and the indicator from 1, so position 1 lights page 2.
 */
#include "MapPager.h"

#include "framework/ui/controls/MainContent.h"
#include "framework/ui/controls/PageIcon.h"
#include "platform/clip/Clip.h"

namespace {
constexpr std::int32_t VIEW_WIDTH = 640;
constexpr std::int32_t VIEW_HEIGHT = 960;
}  // namespace

MapPager::MapPager(Ref<Clip> map, Ref<Clip> indicator) : map_(std::move(map)) {
    content_ = UIComponent::create<MainContent>(map_);
    content_->dragDirction = DragBase::HORIZONTAL;
    content_->setScrollWidth(VIEW_WIDTH);
    content_->setScrollHeight(VIEW_HEIGHT);
    pages_ = UIComponent::create<PageIcon>(std::move(indicator), BEAD_SYMBOL);
    pages_->setTotalPage(PAGES);
    pages_->setCurrentPage(content_->currentPosi + 1);
    map_->on(MainContent::POSI_CHANGE_START, this, &MapPager::onMoveStart);
    map_->on(MainContent::POSI_CHANGE_END, this, &MapPager::onMoveEnd);
}

void MapPager::onMoveStart(Event&) { map_->setMouseChildren(false); }

void MapPager::onMoveEnd(Event&) {
    // This undoes onMoveStart; without it the cities would stay deaf to taps after the first
    // slide.
    map_->setMouseChildren(true);
    pages_->setCurrentPage(content_->currentPosi + 1);
}
