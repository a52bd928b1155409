#pragma once

#include "../core/State.h"

class Clip;

/// The login screen: the title scene, with the app's version in its corner. Each time it is shown it starts the
/// operator's login and plays the world map's music.
class Welcome : public State {
public:
    void initialize() override;

private:
    void shown();

    Ref<Clip> skin_;
};
