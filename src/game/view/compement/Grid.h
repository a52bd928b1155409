#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class Clip;
class EquipmentData;
class IconLoader;
class MouseEvent;
class TextField;

/// One inventory cell of the bag and of the character screen: a 100 × 100 well that shows one record's picture,
/// its quality frame, amount, strengthening level, a lock when bound and a badge on fragments.
class Grid : public Sprite {
public:
    // The kinds of record a cell shows.
    static constexpr int ITEM = 1;
    static constexpr int EQUIPMENT = 2;
    static constexpr int CARD = 3;
    static constexpr double SIZE = 100;

    Grid();

    /// Shows a record of `type` by its table id; `onlyId` is the stored id. A row missing from its table leaves
    /// the cell empty. Callers fill only cells that show nothing.
    void setIcon(std::int32_t cfgItemId, std::int32_t amount, int type, std::int32_t onlyId = 0, bool isband = false);
    /// Shows another player's piece as it was sent, not as the store holds it; such a cell answers no press.
    void setOtherRoleEqpIcon(const EquipmentData& eqp);
    /// Shows nothing; with `isRemoveLoad` the pictures are released from the load queue too.
    void removeIcon(bool isRemoveLoad = false);
    /// Writes the amount, visible even when it is 1 or 0.
    void updataAmount(std::int32_t amount);

    bool hasIcon() const { return hasIcon_; }
    std::int32_t cfgId() const { return cfgId_; }
    /// The shown parts, for the screens and tests that read them.
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<IconLoader>& picture() const { return picture_; }
    const Ref<IconLoader>& frame() const { return frame_; }

    /// The equipment part when the cell belongs to the character screen; 0 in the bag.
    int index = 0;
    /// The amount given when the icon was set.
    std::int32_t amount = 0;
    /// The stored id of the record shown, 0 when empty.
    std::int32_t itemId = 0;

private:
    struct Look {
        int picture = 0;
        bool equipPicture = false;
        int quality = 0;
        bool fragment = false;
    };

    bool lookUp(std::int32_t cfgId, int type, Look& look) const;
    void show(const Look& look, int type, std::int32_t cfgId, std::int32_t shownAmount, bool bound);
    void showLevel(std::int32_t level);
    void onPress(MouseEvent& e);

    Ref<Clip> skin_;
    Ref<Clip> face_;
    Ref<TextField> level_;
    Ref<TextField> amount_;
    Ref<Clip> lock_;
    Ref<Clip> fragment_;
    Ref<IconLoader> picture_;
    Ref<IconLoader> frame_;
    std::int32_t cfgId_ = 0;
    bool hasIcon_ = false;
    bool answersPress_ = true;
};
