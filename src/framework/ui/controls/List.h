#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "CellRenderer.h"
#include "DragBase.h"
#include "framework/ds/ArrayCollection.h"
#include "platform/core/Value.h"

class RadioButtonGroup;
class RadionCellRenderer;
class Sprite;

/// A paged list. Its skin holds one clip per visible cell in the part `listHolder`; the list wraps each in a cell
/// of the chosen class, fills the cells with one page of a collection, reports pointer actions on cells as
/// `ListEvent`s from itself and, with radio cells, keeps one cell selected.
class List : public DragBase {
public:
    using CellClass = std::function<Ref<CellRenderer>(Ref<Clip>)>;

    /// With `specificOlder` the cell skins are the parts "cell0", "cell1" … instead of the children in order; with
    /// `inCellEvent` the list lays invisible buttons of its own over the cells and hears the pointer there.
    List(Made made, Ref<Clip> skin, bool specificOlder = false, bool inCellEvent = false)
        : DragBase(made, std::move(skin)), specificOlder_(specificOlder), inCellEvent_(inCellEvent) {}

    virtual const CellClass& cellRenderer() const { return cellClass_; }
    /// All cells are made anew at the next draw.
    virtual void setCellRenderer(CellClass cellClass);
    template <class T>
    void setCellRenderer() {
        setCellRenderer([](Ref<Clip> skin) -> Ref<CellRenderer> { return UIComponent::create<T>(std::move(skin)); });
    }
    virtual const Ref<ArrayCollection>& dataProvider() const { return dataProvider_; }
    /// Back to page 1; an empty one does nothing.
    virtual void setDataProvider(Ref<ArrayCollection> collection);
    void setEnabled(bool value) override;
    /// The selection follows at the next draw.
    virtual void setSelectedIndex(std::int32_t value);
    virtual std::int32_t selectedIndex() const { return selectedIndex_; }
    /// The skin of cell i, or empty.
    virtual Ref<Clip> getCellRendererByIndex(std::int32_t index) const;
    virtual void setSelectable(bool value);
    virtual bool selectable() const { return selectable_; }
    virtual std::int32_t pageSize() const { return pageSize_; }
    virtual std::int32_t currentPage() const { return currentPage_; }
    /// Only pages from 1 to `totalPage` are taken.
    virtual void setCurrentPage(std::int32_t value);
    virtual std::int32_t totalPage() const { return totalPage_; }
    virtual std::int32_t scrollSize() const { return scrollSize_; }
    /// The items a page advances; the page count stays as it was until the collection changes.
    virtual void setScrollSize(std::int32_t value);
    virtual const Ref<Object>& selectedItem() const { return selectedItem_; }
    /// Measure the content again from the visible cells at every data change.
    virtual void setResize(bool value) { resize_ = value; }
    virtual bool resize() const { return resize_; }

    /// Free for the list's owner; the list never reads it.
    Value data;

protected:
    void construct() override;
    virtual void handleDataChange(CollectionEvent& event);
    virtual void handleCellRendererClick(Event& event);
    /// Sends "itemDoubleClick" for the cell; no cell's double click is routed here yet.
    virtual void handleCellRendererDoubleClick(Event& event);
    virtual void handleCellRendererMouseEvent(Event& event);
    void draw() override;

private:
    void calculatePage();
    void onSelectChange(Event& event);
    void updateChildren();
    void makeCells();
    void listenOnCell(EventDispatcher& at);
    Ref<Sprite> hitButtonOver(const Ref<Clip>& cellSkin);
    Ref<Clip> cellSkin(const Ref<Container>& holder, std::int32_t index) const;
    CellRenderer* cellOf(Event& event) const;
    /// The group of the first cell, when the cells are radio cells in a group.
    Ref<RadioButtonGroup> cellGroup() const;
    void fitWindow(bool toStart);

    std::vector<Ref<CellRenderer>> cellRenderers_;
    CellClass cellClass_;
    Ref<ArrayCollection> dataProvider_;
    std::int32_t pageSize_ = 0;
    std::int32_t scrollSize_ = 0;
    std::int32_t currentPage_ = 1;
    std::int32_t totalPage_ = 1;
    bool specificOlder_;
    bool inCellEvent_;
    bool resize_ = false;
    std::map<const EventDispatcher*, Weak<CellRenderer>> hitToCell_;
    std::vector<Ref<Sprite>> sbs_;
    std::int32_t selectedIndex_ = 0;
    Ref<Object> selectedItem_;
    bool selectable_ = false;
};
