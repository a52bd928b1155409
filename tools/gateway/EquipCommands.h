#pragma once

#include "Call.h"
#include "Context.h"

/// Putting on and taking off equipment. A piece of type 1 to 4 goes to the part of its number, a ring to part 5
/// or 6, a bracelet to part 7 or 8; putting a piece on binds it, and the piece the part held goes back to the bag.
///
///   EQUIP {equipmentId, part}         → {equipmentId, part}
///   EQUIP_REMOVE {equipmentId, part}  → {equipmentId, part}
class EquipCommands {
public:
    explicit EquipCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Whether a piece of this cfg_equipment type may go to this part.
    static bool fits(int type, int part);

private:
    nlohmann::json wear(const Call& call);
    nlohmann::json takeOff(const Call& call);

    Context context_;
};
