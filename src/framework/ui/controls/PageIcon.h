#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/core/UIComponent.h"

/// A page indicator: one two-frame icon per page between the end parts `left` and `right` of the skin, frame 2 for
/// the current page. The strip stands at the left, the middle or the right of where the skin stood at first.
class PageIcon : public UIComponent {
public:
    static constexpr std::int32_t POSITION_LEFT = 1;
    static constexpr std::int32_t POSITION_CENTER = 2;
    static constexpr std::int32_t POSITION_RIGHT = 3;

    /// `iconSymbol` names the clip made for each page; without one only the end parts are placed.
    PageIcon(Made made, Ref<Clip> skin, std::string iconSymbol = {})
        : UIComponent(made, std::move(skin)), iconSymbol_(std::move(iconSymbol)) {}

    std::int32_t totalPage() const { return totalPage_; }
    void setTotalPage(std::int32_t value);
    std::int32_t currentPage() const { return currentPage_; }
    /// Held within 1 and the page count.
    void setCurrentPage(std::int32_t value);
    std::int32_t position() const { return position_; }
    void setPosition(std::int32_t value);

protected:
    void configUI() override;
    void draw() override;

private:
    void layOut();
    void frameIcons();

    std::int32_t totalPage_ = 0;
    std::int32_t currentPage_ = 0;
    std::vector<Ref<Clip>> icons_;
    std::int32_t position_ = POSITION_CENTER;
    std::int32_t left_ = 0;
    std::int32_t right_ = 0;
    std::string iconSymbol_;
};
