#pragma once

#include <cstdint>
#include <string>

#include "MarketShelfView.h"

/// The market's search view: a page of three listings whose goods' names hold the searched text, asked at once.
/// A reply's `sumPage` of 0 leaves no page to move to.
class MarketSearchView : public MarketShelfView {
public:
    explicit MarketSearchView(std::string name);

    const std::string& searched() const { return name_; }

private:
    void ask() override;
    std::int32_t pagesOf(std::int32_t sumPage) const override { return sumPage; }

    std::string name_;
};
