#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "game/data/market/AuctionBaseSO.h"
#include "platform/clip/Clip.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Event;

/// A market list the hero keeps, paged here three at a time: the goods waiting to be collected or the hero's own
/// listings. It asks for the whole list when made and after every fetch; each row has one button, and a tap on a
/// row's picture opens the look-only tip.
class ShelfList : public Sprite {
public:
    ~ShelfList() override;

    const Ref<Clip>& skin() const { return skin_; }
    const std::vector<Ref<AuctionBaseSO>>& listings() const { return listings_; }
    std::size_t curPage() const { return curPage_; }
    std::size_t totalPage() const { return totalPage_; }

protected:
    /// `button` names the button of each row of the skin; `command` the list's command.
    ShelfList(const char* skin, const char* button, const char* command);

    void ask();
    /// Draws what the row shows beyond the goods, the price and the time left.
    virtual void drawExtra(Clip& row, const AuctionBaseSO& listing) = 0;
    virtual void onButton(const AuctionBaseSO& listing) = 0;
    /// A fetch's reward reaches the store and `toast`, when given, shows; while the list is shown it goes back to
    /// page 1 and is asked again.
    void fetched(const Value& reply, const char* what, const char* toast);
    void drawPage();

    Ref<Clip> skin_;

private:
    void onList(const Value& reply);
    void onButtonTap(Event& e);
    void onPictureTap(Event& e);
    void onLeft();
    void onRight();
    const AuctionBaseSO* listingOf(Event& e) const;

    const char* command_;
    std::vector<Ref<Clip>> rows_;
    SoundButtons buttons_;
    Ref<SoundButton> left_, right_;
    std::vector<Ref<AuctionBaseSO>> listings_;
    std::size_t curPage_ = 1;
    std::size_t totalPage_ = 1;
};
