/*
 * Builds one clip per key of the data and unfolds the clicked node's rows beneath it. A node click
 * records which node it was, then opens or closes the rows, and finally lays out the whole column
 * again. Opening also chooses the first row, so listeners hear of a choice before the new layout
 * is in place. The sprite holding the rows exists only while a node is open, and layout relies on
 * that.
 */
#include "CustomTree.h"

#include "game/events/CustomEvent.h"
#include "platform/clip/Library.h"

namespace {

constexpr const char* kNodeSymbol = "treeItem";
constexpr int kClosed = 1, kOpen = 2;
constexpr double kNodeGap = 10;
constexpr double kRowWidth = 226, kRowHeight = 35, kRowPitch = 40;
constexpr std::uint32_t kRowColor = 0xDDC881, kChosenColor = 0x456095;
constexpr double kRowSize = 24;
constexpr const char* kRowFont = "微软雅黑";

}  // namespace

CustomTree::CustomTree(Value treeData) : treeData_(std::move(treeData)) {
    int i = 0;
    for (const std::string& key : treeData_.keys()) {
        Ref<Clip> node = Library::current().create(kNodeSymbol);
        node->gotoAndStop(kClosed);
        addChild(node);
        node->on(MouseEvent::CLICK, this, &CustomTree::onNodeClick);
        node->setName(key + std::to_string(i++));
        node->part<TextField>("label")->setText(key);
        nodeList_.push_back(node);
        nodeKeys_.push_back(key);
    }
    layout();
}

// A node is known by its place in the list, not by the digit at the end of its name, so any number of nodes
// works.
void CustomTree::onNodeClick(MouseEvent& event) {
    int index = -1;
    for (size_t i = 0; i < nodeList_.size(); ++i)
        if (nodeList_[i].get() == event.currentTarget()) index = static_cast<int>(i);
    if (index < 0) return;
    // Both fields must be set before openRows, which looks up the rows by this name, and before
    // layout, which places them by this index.
    curClickIndex_ = index;
    curClickName_ = nodeKeys_[index];
    const Ref<Clip>& node = nodeList_[index];
    if (node->currentFrame() == kClosed) {
        node->gotoAndStop(kOpen);
        openRows();
    } else {
        node->gotoAndStop(kClosed);
        closeRows();
    }
    layout();
}

void CustomTree::openRows() {
    // Drops the rows of a node opened earlier, so two sets never show together.
    closeRows();
    txtsSp_ = make<Sprite>();
    addChild(txtsSp_);
    const Value& rows = treeData_[curClickName_];
    int j = 0;
    for (const std::string& key : rows.keys()) {
        auto row = make<TextField>();
        row->setSelectable(false);
        row->setSize(kRowWidth, kRowHeight);
        row->setDefaultTextFormat({.font = kRowFont,
                                   .size = kRowSize,
                                   .color = kRowColor,
                                   .bold = false,
                                   .align = TextFormat::Align::Center});
        row->setName(key);
        row->setText(key);
        row->setY(kRowPitch * j++);
        row->on(MouseEvent::CLICK, this, &CustomTree::onRowClick);
        txtsSp_->addChild(row);
        txtsList_.push_back(row);
    }
    // A node without rows opens empty and reports nothing.
    if (!txtsList_.empty()) choose(*txtsList_.front());
}

// The index of the last clicked node stays; the empty sprite reference is what tells layout that
// nothing is open.
void CustomTree::closeRows() {
    if (txtsSp_) txtsSp_->removeFromParent();
    txtsSp_.reset();
    txtsList_.clear();
}

void CustomTree::onRowClick(MouseEvent& event) {
    for (const auto& row : txtsList_)
        if (row.get() == event.currentTarget()) return choose(*row);
}

void CustomTree::choose(const TextField& chosen) {
    for (const auto& row : txtsList_) {
        row->setBackground(row.get() == &chosen);
        row->setBackgroundColor(kChosenColor);
    }
    // The row's name is its key in the data, so it finds the value to report.
    dispatch(CustomEvent(TREE_CHANGE, treeData_[curClickName_][chosen.name()]));
}

// With nodes 30 high, the tops are 0, 40 and 80. If the first is open with rows 115 high, the rows
// start at 40 and the second node moves to 155.
void CustomTree::layout() {
    double y = 0;
    for (size_t i = 0; i < nodeList_.size(); ++i) {
        const Ref<Clip>& node = nodeList_[i];
        node->setY(y);
        y += node->height() + kNodeGap;
        const bool open = static_cast<int>(i) == curClickIndex_ && txtsSp_;
        if (open) {
            txtsSp_->setY(y);
            y += txtsSp_->height();
        }
        // This also folds the picture of a node that was open before another was clicked.
        node->gotoAndStop(open ? kOpen : kClosed);
    }
}
