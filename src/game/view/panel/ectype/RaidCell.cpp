#include "RaidCell.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "platform/display/Graphics.h"

namespace {

// An elite chapter's id is its normal chapter's plus this.
constexpr std::int32_t ELITE_OFFSET = 1000;

}  // namespace

RaidCell::RaidCell(std::int32_t raidId, std::int32_t icon) : raidId(raidId), eliteRaidId(raidId + ELITE_OFFSET) {
    // The cell takes taps on its whole box, also before its pictures have come.
    Graphics& box = graphics();
    box.beginFill(0, 0);
    box.drawRect(0, 0, WIDTH, HEIGHT);
    box.endFill();
    normal_ = addChild(make<IconLoader>(Assets::raidCell(std::to_string(icon) + "_1")));
    selected_ = addChild(make<IconLoader>(Assets::raidCell(std::to_string(icon) + "_2")));
}

void RaidCell::change(int look) {
    look_ = look;
    normal_->setVisible(look == NORMAL);
    selected_->setVisible(look == SELECTED);
}
