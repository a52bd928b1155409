#include "GuidePanel.h"

#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"

GuidePanel::GuidePanel() { skin_ = addChild(Library::current().create("guidePanel")); }
