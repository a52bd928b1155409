#pragma once

#include <cstdint>

#include "MarketShelfView.h"

class CustomEvent;
class CustomTree;

/// The market's buy view: the category tree beside a page of three listings. It asks nothing until a category is
/// chosen; a new category keeps the page shown. A reply's `sumPage` of 0 counts as one page.
class MarketBuyView : public MarketShelfView {
public:
    MarketBuyView();

    /// The categories in the tree's order: top nodes, then leaves with their {type, secondType}.
    static Value categories();

    const Ref<CustomTree>& tree() const { return tree_; }

private:
    void ask() override;
    std::int32_t pagesOf(std::int32_t sumPage) const override { return sumPage > 0 ? sumPage : 1; }
    void onTreeChange(CustomEvent& e);

    Ref<CustomTree> tree_;
    std::int32_t type_ = 0;
    std::int32_t secondType_ = 0;
};
