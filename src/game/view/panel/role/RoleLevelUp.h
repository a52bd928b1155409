#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class MouseEvent;

/// The pop-up of the older player model that tells a rise in level: attack, defence and life before and after,
/// over a dark veil that takes every tap, and the level's reward claimed from the server. It slides in from the
/// left when shown and out to the right at a tap. One for the whole run.
class RoleLevelUp : public Sprite {
public:
    static constexpr const char* SKIN = "RoleUpLevelFace";
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 960;
    static constexpr double VEIL_ALPHA = 0.6;

    static RoleLevelUp& instance();
    RoleLevelUp();

    /// Shows the rise from the first level of `levels` to the second, both taken off the list, and claims the
    /// new level's reward.
    void setData(std::vector<std::int32_t>& levels);

    const Ref<Clip>& face() const { return face_; }

private:
    void onAdded();
    void onTap(MouseEvent& e);
    void onSlidOut();
    void onReward(const Value& reply);

    Ref<Clip> face_;
    bool leaving_ = false;
};
