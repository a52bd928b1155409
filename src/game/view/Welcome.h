#pragma once

#include "../core/State.h"

class Clip;
class TextField;

/// The login screen: the title scene, with the app's version in its corner.
class Welcome : public State {
public:
    void initialize() override;

private:
    Ref<Clip> skin_;
};
