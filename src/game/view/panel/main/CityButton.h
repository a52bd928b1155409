#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/clip/Clip.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

class Event;

/// Prepares a city of the world map with the small raid icons drawn inside it, "fbBtnSmall_1" on, one for each
/// raid of the city's row in cfg_city. The icons stand still on their first frame and take no taps of their own:
/// a tap on one reaches the city around it. The object is never shown; it works on the clip it is given, and
/// sends "FB_CLICK" {cityId, fbId} from itself, with the city clip as skin, should an icon ever be tapped.
class CityButton : public EventDispatcher {
public:
    CityButton(Ref<Clip> skin, std::int32_t cityId);

    /// One pass over the small icons: each pass flips between still icons and playing, tappable ones.
    void switchButtons();
    /// Lights up the first small icon for the newbie guide, on the world map; without the icon or the map nothing.
    void guide();
    /// Which way the next pass goes: true stills the icons.
    bool BtnCondition = true;
    /// Cleared by a tap on a small icon.
    bool isCenter = true;

    static constexpr const char* FB_CLICK = "FB_CLICK";
    static constexpr const char* SMALL_BUTTON = "fbBtnSmall_";

private:
    void onFrame(Event& e);
    void onTap(Event& e);

    Ref<Clip> skin_;
    std::int32_t cityId_;
    Value::List raids_;
    std::map<std::string, Value> raidOf_;
};
