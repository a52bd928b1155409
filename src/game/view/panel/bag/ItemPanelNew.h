#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/State.h"

class Clip;
class DisplayObject;
class CustomTab;
class Grid;
class List;
class Main;
class MouseEvent;
class Record;
class SoundButton;
class Tween;

/// The bag: the player's stacks or unworn equipment in 64 cells on four pages, seen one page at a time and turned
/// by a swipe up or down. A tap on a cell opens its tip; the tips change the store and, through it, the cells.
/// Built anew at each opening, on the items page.
class ItemPanelNew : public State {
public:
    // Page kinds.
    static constexpr int ITEMS = 1;
    static constexpr int EQUIPMENT = 2;
    static constexpr int CARDS = 3;

    static constexpr int PAGES = 4;
    static constexpr int CELLS_A_PAGE = 16;
    static constexpr double PAGE_HEIGHT = 490;
    /// Where the strip stands on the first page, and the window it is seen through.
    static constexpr double STRIP_X = 35;
    static constexpr double STRIP_Y = 150;
    static constexpr double GLIDE_SECONDS = 0.8;
    /// A finger that moves further than this from its press is swiping, and its tap opens nothing.
    static constexpr double DRAG_MARK = 20;
    /// A release nearer than this to its press turns no page.
    static constexpr double TURN_DISTANCE = 10;
    static constexpr double MARKER_STEP = 105;
    static constexpr double MARKER_TOP = 4;

    ItemPanelNew();

    /// The newbie guide's hook for the steps of this screen.
    void bagGuideBtn(const std::string& buttonName);

    int pageKind() const { return pageKind_; }
    int pageIndex() const { return pageIndex_; }
    const Ref<Clip>& skin() const { return skin_; }
    /// The cell at a bag index 1 … 64.
    const Ref<Grid>& grid(int bagIndex) const { return grids_.at(std::size_t(bagIndex - 1)); }

    /// The record whose tip the last cell tap opened, empty until one did.
    const Ref<Record>& tipped() const { return tipped_; }

    bool isGuide = false;
    bool isGuideNow = false;

private:
    void buildCells();
    void fill(int kind);
    void fillItems();
    void fillEquipment();
    void fillCards();
    void clearCells();

    void onTab(const Ref<Clip>& tab);
    void onCollate();
    void onClose();
    void onCellTap(MouseEvent& e);
    /// Whether a tip opened.
    bool openTip(const Ref<Record>& held);
    void guideFirstCell(Main& main);
    void showFirstPage(int kind);

    void onStripPress(MouseEvent& e);
    void onFingerMove(MouseEvent& e);
    void onFingerUp(MouseEvent& e);
    void stopFollowing();
    void glideTo(int page);
    void onGlided();
    void showPage(int page);
    static double stripY(int page) { return STRIP_Y - PAGE_HEIGHT * page; }

    Ref<Clip> skin_;
    Ref<Clip> strip_;
    Ref<DisplayObject> marker_;
    Ref<List> list_;
    Ref<CustomTab> tab_;
    Ref<SoundButton> collateBtn_;
    Ref<SoundButton> closeBtn_;
    std::array<Ref<Grid>, PAGES * CELLS_A_PAGE> grids_;
    Ref<Tween> glide_;
    Ref<Record> tipped_;

    int pageKind_ = ITEMS;
    int pageIndex_ = 0;
    int glideTarget_ = 0;
    double pressY_ = 0;
    bool dragged_ = false;
    bool following_ = false;
};
