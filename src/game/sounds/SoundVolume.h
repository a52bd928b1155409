#pragma once

#include <string_view>

#include "platform/core/Animatable.h"
#include "platform/core/Object.h"
#include "platform/sound/SoundItem.h"

/// A sound's volume as a number a tween can move.
class SoundVolume : public Object, public Animatable {
public:
    static constexpr const char* VOLUME = "volume";

    explicit SoundVolume(Ref<SoundItem> item) : item_(std::move(item)) {}

    double animated(std::string_view name) const override;
    void animate(std::string_view name, double value) override;

private:
    Ref<SoundItem> item_;
};
