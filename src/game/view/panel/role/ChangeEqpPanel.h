#pragma once

#include <string>
#include <vector>

#include "game/core/State.h"
#include "game/data/inst/EquipmentData.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomList;
class IconLoader;
class SoundButton;

/// Equipment change: the piece worn now on the left, the piece picked on the right, and below them a strip of
/// every unworn piece of the same type. The change button wears the picked piece; success and the close button
/// both lead back to the character screen. Made anew at each opening, in the panel slot.
class ChangeEqpPanel : public State {
public:
    /// `obj` is an equipment type 1 … 6 (a number: the left side stays empty), or a worn piece as
    /// {"equipmentId": id}, whose type the strip offers.
    explicit ChangeEqpPanel(const Value& obj = Value());

    /// What to open the screen with for a worn piece.
    static Value worn(std::int32_t equipmentId) { return Value::object({{"equipmentId", equipmentId}}); }

    /// The label of an attribute id, padded with ideographic and plain blanks so that the labels line up; the
    /// empty text for an unknown id.
    static std::string getAttName(int attribute);

    /// A share of 1 or less is a percentage; a larger value is a flat amount.
    static std::string rolledValue(double value);

    static constexpr double LIST_X = 46;
    static constexpr double LIST_Y = 550;
    static constexpr int LIST_WIDTH = 550;
    static constexpr int LIST_HEIGHT = 200;
    static constexpr int LIST_GAP = 10;

private:
    void resetCell(Clip& cell);
    void fillList(int type);
    Ref<Clip> listCell(const EquipmentData& eqp, std::size_t index);
    void showPiece(Clip& cell, const EquipmentData& eqp, Ref<IconLoader>& picture);
    void preview(const std::string& prefix, const EquipmentData& eqp);
    void baseLine(const std::string& prefix, int line, int type, double min, double max, double factor);

    void onPick(CustomEvent& e);
    void onChange();
    void wear(const Value& = {});
    void onWorn(const Value& reply);
    void onClose();
    void backToRole();

    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    Ref<SoundButton> changeBtn_;
    Ref<CustomList> list_;
    Ref<IconLoader> wornPicture_;
    Ref<IconLoader> pickedPicture_;
    Ref<EquipmentData> curEqp_;
    Ref<EquipmentData> switchEqp_;
    std::vector<Ref<EquipmentData>> eqpArr_;
    std::vector<Ref<Clip>> cells_;
};
