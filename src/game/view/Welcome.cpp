#include "Welcome.h"

#include "platform/app/LaunchOptions.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

void Welcome::initialize() {
    State::initialize();
    skin_ = Library::current().create("welcome");
    addChild(skin_);
    skin_->part<TextField>("versionNumber")->setText(LaunchOptions::version());
}
