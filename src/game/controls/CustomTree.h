#pragma once

#include <string>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

/// A two-level chooser: foldable nodes (the `treeItem` symbol, frame 1 closed, 2 open) over rows of text. The
/// data is an object whose keys, in order, are the node captions and whose values are objects again: their keys
/// are the row captions and their values what "treeChange" (a CustomEvent) reports when a row is chosen. At most
/// one node is open; opening one chooses its first row.
class CustomTree : public Container {
public:
    static constexpr const char* TREE_CHANGE = "treeChange";

    explicit CustomTree(Value treeData);

    /// The node clips, in the data's order.
    const std::vector<Ref<Clip>>& nodes() const { return nodeList_; }
    /// The rows of the open node; none while every node is closed.
    const std::vector<Ref<TextField>>& rows() const { return txtsList_; }
    int openIndex() const { return curClickIndex_; }

private:
    void onNodeClick(MouseEvent& event);
    void openRows();
    void closeRows();
    void onRowClick(MouseEvent& event);
    void choose(const TextField& row);
    void layout();

    Value treeData_;
    int curClickIndex_ = -1;
    std::string curClickName_;
    Ref<Sprite> txtsSp_;
    std::vector<Ref<Clip>> nodeList_;
    std::vector<std::string> nodeKeys_;
    std::vector<Ref<TextField>> txtsList_;
};
