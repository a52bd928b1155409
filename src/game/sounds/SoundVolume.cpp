/*
 * Lets a tween read and write a sound item's volume through the Animatable interface, and throws
 * MissingError for any property name but VOLUME.
 */
#include "SoundVolume.h"

#include <fmt/format.h>

namespace {
void expectVolume(std::string_view name) {
    if (name != SoundVolume::VOLUME) throw MissingError(fmt::format("a sound has no number '{}'", name));
}
}  // namespace

double SoundVolume::animated(std::string_view name) const {
    expectVolume(name);
    return item_->volume();
}

void SoundVolume::animate(std::string_view name, double value) {
    expectVolume(name);
    item_->setVolume(value);
}
