/*
 * Ties the numbered raid icons inside a city clip to the raids of the city's config row and turns
 * a tap on one into an event. The constructor runs a first pass that stills the icons, and a pass
 * that finds them all flips BtnCondition, so the next does the opposite. An icon that reaches its
 * last frame stops there and sets the flag back to stilling.
 */
#include "CityButton.h"

#include "game/data/cfg/CfgCity.h"
#include "game/events/CustomEvent.h"
#include "game/manager/ConfigManager.h"
#include "game/view/Main.h"
#include "platform/events/InputEvents.h"

// A city without a row in cfg_city has no raids, and so no small icons.
CityButton::CityButton(Ref<Clip> skin, std::int32_t cityId) : skin_(std::move(skin)), cityId_(cityId) {
    skin_->stop();
    if (auto row = ConfigManager::inst().getCFGById<CfgCity>(cityId)) raids_ = row->raids;
    BtnCondition = true;
    switchButtons();
}

// The pass stops at the first icon the clip lacks, and then leaves the direction as it was.
void CityButton::switchButtons() {
    // The map is rebuilt on each pass, so a gap cuts it short: with three raids but only icons 1
    // and 3 drawn, it holds fbBtnSmall_1 alone.
    raidOf_.clear();
    for (std::size_t n = 1; n <= raids_.size(); ++n) {
        Ref<Clip> icon = skin_->findPart<Clip>(SMALL_BUTTON + std::to_string(n));
        if (!icon) return;
        icon->on(Event::ENTER_FRAME, this, &CityButton::onFrame);
        if (BtnCondition) {
            icon->gotoAndStop(1);
            icon->off(MouseEvent::CLICK, this, &CityButton::onTap);
        } else {
            icon->play();
            icon->on(MouseEvent::CLICK, this, &CityButton::onTap);
        }
        raidOf_[icon->name()] = raids_[n - 1];
    }
    if (!raids_.empty()) BtnCondition = !BtnCondition;
}

void CityButton::onFrame(Event& e) {
    auto* icon = dynamic_cast<Clip*>(e.currentTarget());
    if (!icon || icon->currentFrame() != icon->totalFrames()) return;
    icon->off(Event::ENTER_FRAME, this, &CityButton::onFrame);
    icon->stop();
    BtnCondition = true;
}

void CityButton::onTap(Event& e) {
    auto* icon = dynamic_cast<Clip*>(e.currentTarget());
    if (!icon) return;
    std::string name = icon->name();
    isCenter = false;
    switchButtons();
    // The lookup follows the pass, which has just refilled the map; a name missing from it sends
    // an empty fbId.
    auto raid = raidOf_.find(name);
    Value fbId = raid == raidOf_.end() ? Value() : raid->second;
    dispatch(CustomEvent(FB_CLICK, Value::object({{"cityId", cityId_}, {"fbId", fbId}}), skin_));
}

void CityButton::guide() {
    Ref<Clip> first = skin_->findPart<Clip>(SMALL_BUTTON + std::string("1"));
    Ref<Main> main = Main::instance();
    if (first && main) main->guide(first);
}
