#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/inst/EquipmentData.h"
#include "game/data/inst/ItemData.h"

class Clip;
class CustomEvent;
class CustomList;
class DisplayObject;

/// What the forge's four views share: their cells (a picture holder `sp`, a quality frame, a level and a count text
/// and a badge layer `topLayer`), the cells of their strips, and the preview of a piece's attributes.
class ForgeCells {
public:
    ForgeCells() = delete;

    /// The strip under each view, and where it lies on the view's skin.
    static constexpr double LIST_X = 39;
    static constexpr double LIST_Y = 428;
    static constexpr int LIST_WIDTH = 550;
    static constexpr int LIST_HEIGHT = 200;
    static constexpr int LIST_GAP = 10;
    static constexpr double CELL_SIZE = 100;
    /// The count of a cell that holds less than is needed.
    static constexpr const char* SHORT_COLOUR = "#ff0000";
    static constexpr int FRAGMENT = 9;

    /// Takes the pictures, badges and texts out of a cell and hides its quality frame.
    static void empty(Clip& cell);
    /// A piece's picture, quality frame and "+level"; nothing but the level for a piece the table lacks.
    static void showEquipment(Clip& cell, const EquipmentData& eqp);
    /// The picture and quality frame of a table's piece.
    static void showEquipmentRow(Clip& cell, const CfgEquipment& row);
    /// An item's picture and quality frame; a fragment shows the piece it makes and the fragment badge.
    static void showItem(Clip& cell, const CfgItem& row);
    /// "have/need", red while short.
    static void showCount(Clip& cell, std::int64_t have, std::int64_t need);
    static bool holdsPicture(const Clip& cell);

    /// A strip cell named by its index, showing a piece (with its amount past 1) or a stack (with its amount past
    /// 1).
    static Ref<Clip> equipmentCell(const EquipmentData& eqp, std::size_t index);
    static Ref<Clip> itemCell(const ItemData& stack, std::size_t index);
    /// A horizontal strip laid on the skin at its place.
    static Ref<CustomList> strip(Clip& skin);
    /// The strip cell a tap on the strip landed in, or null.
    static Ref<Clip> tappedCell(const CustomList& list, CustomEvent& e);
    /// Greys the picked strip cell and ungreys the others.
    static void pick(const CustomList& list, DisplayObject& cell);

    // The preview: `goodName`, `att1`, `att2` and `addAtt1` … `addAtt3` of the skin.
    static void clearPreview(Clip& skin);
    /// The name, in its quality's colour.
    static void previewName(Clip& skin, const CfgEquipment& row);
    /// The rolled attributes of a piece: a value past 1 as a whole number, or exactly with `exact`; a share as a
    /// percentage to its last digit.
    static void previewRolled(Clip& skin, const EquipmentData& eqp, bool exact);
    /// The two base attributes scaled by `factor`: health as one number, the others as a range, hit and dodges
    /// as percentages. `wideHealth` pads the health label with one more blank.
    static void previewBases(Clip& skin, const CfgEquipment& row, double factor, bool wideHealth = false);
    /// A table's piece has no rolled attributes yet: two unknown lines.
    static void previewUnknownRolls(Clip& skin);

    /// The label of an attribute, padded with ideographic and plain blanks so that the labels line up; the empty
    /// text for an unknown one.
    static std::string getAttName(int attribute, bool wideHealth = false);

    static Ref<CfgEquipment> rowOf(const EquipmentData& eqp);
    static Ref<CfgItem> rowOf(const ItemData& stack);
    static std::string levelText(std::int32_t level);
};
