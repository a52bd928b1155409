#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/State.h"
#include "game/data/Role/OtherRoleVo.h"

class Clip;
class Event;
class Grid;
class IconLoader;
class MouseEvent;
class SoundButton;
class TextField;
class UpdateChangeEvent;

/// The character screen: a hero's name and level, its picture among the eight equipment parts, and on a second
/// page its attribute values. Made without a record it shows the player's own hero from the store, whose cells
/// open the equipment tip or, when empty, equipment change; made with another player's record it only shows
/// what the server sent, and lies on the document object outside the panel slot.
class RolePanelNew : public State {
public:
    /// The player's own hero, for the panel slot.
    RolePanelNew();
    /// Another player's hero, read-only.
    explicit RolePanelNew(Ref<OtherRoleVo> other);

    /// The newbie guide's steps on this screen: "armsGrid", "tipsTakeOffBtn" and "closeBtn".
    void roleGuideBtn(const std::string& button);

    /// The tribulation opens from this hero level on.
    static constexpr int TRIBULATION_LEVEL = 35;
    static constexpr int PARTS = 8;

private:
    void lightClose();
    void build();
    Ref<SoundButton> button(const Ref<Clip>& in, const char* name, void (RolePanelNew::*handler)());
    void buildOwnCells();
    void buildOtherCells();
    Ref<Grid> newCell(int part);
    void showName();
    void showPictures();
    void listenToLabels();

    void askPower();
    void onPower(std::int32_t power);
    void onPowerChanged(UpdateChangeEvent& e);
    void onRemoved(Event& e);
    void ignorePower(std::int32_t) {}

    void onOwnCell(MouseEvent& e);
    void onOtherCell(MouseEvent& e);
    Ref<Grid> cellOf(const MouseEvent& e) const;
    void showAttributes();
    void fillOwnAttributes();
    void fillOtherAttributes();
    void setText(const char* name, const std::string& text);
    void showEquipment();
    void onTribulation();
    void close();
    void onCloseBtn();

    void onLabelDown(MouseEvent& e);
    void onLabelUp(MouseEvent& e);
    void hideTip();

    Ref<OtherRoleVo> other_;
    Ref<Clip> skin_;
    Ref<Clip> page_;
    Ref<Clip> page1_;
    Ref<Clip> page2_;
    Ref<SoundButton> closeBtn_;
    Ref<SoundButton> shuxingBtn_;
    Ref<SoundButton> equipBtn_;
    Ref<SoundButton> dujieBtn_;
    std::vector<Ref<Grid>> cells_;
    Ref<IconLoader> picture_;
    Ref<IconLoader> attributePicture_;
    Ref<DisplayObject> tip_;
    bool isGuide_ = false;
};
