#include "SpaceTreasureAlert.h"

#include "SpacePrize.h"
#include "framework/utils/Debug.h"
#include "game/controls/SoundButton.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/view/compement/PopupDimming.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "spaceTreasureMC/spaceTreasureAlert";
// The dialog's own box; its plaque and close button reach past it.
constexpr double WIDTH = 420, HEIGHT = 420;
}  // namespace

SpaceTreasureAlert::SpaceTreasureAlert(std::int32_t index, Value reward) : reward_(std::move(reward)) {
    skin_ = addChild(Library::current().create(SKIN));
    SpacePrize::draw(*skin_->part<Clip>("item"), index);
    skin_->part<TextField>("txt")->setText(SpacePrize::name(index));
    okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
    okBtn_->on(MouseEvent::CLICK, this, &SpaceTreasureAlert::onDismiss);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &SpaceTreasureAlert::onDismiss);
}

void SpaceTreasureAlert::open() { openOverVeil(*this, WIDTH, HEIGHT, "the prize"); }

// The prize is credited as the pop-up goes, once, whichever button sends it.
void SpaceTreasureAlert::onDismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    removeFromParent();
    try {
        ItemCenter::inst().getReward(reward_);
    } catch (const RefusedReply& refused) {
        // The draw was answered long ago; what of its record cannot be read is only logged.
        Debug::warn("a prize that cannot be credited: {0}", "SpaceTreasureAlert", refused.what());
    }
}
