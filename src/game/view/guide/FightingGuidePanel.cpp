#include "FightingGuidePanel.h"

#include <string>

#include "GuidePanel.h"
#include "GuideTalk.h"
#include "game/assets/IconLoader.h"
#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "platform/clip/Clip.h"
#include "platform/events/InputEvents.h"

namespace {
std::string cardPicture(std::int32_t id) { return "assets/guide/" + std::to_string(id) + ".png"; }
}  // namespace

FightingGuidePanel::FightingGuidePanel(std::int32_t guideCfgId) : id_(guideCfgId) {
    auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(id_);
    if (id_ == OPENING_CARD) shade_ = addChild(make<GuidePanel>());
    if (id_ != SKILL_CARD) picture_ = addChild(make<IconLoader>(cardPicture(id_)));
    // The card shows its line as it stands, even the table's "0".
    std::string line = step && !step->spirit.empty() ? step->spirit.front().toText() : "";
    talk_ = addChild(GuideTalk::show(line));
    on(MouseEvent::CLICK, this, &FightingGuidePanel::onTap);
}

// The skill card waits for the player to choose a skill; the battle takes it away then.
void FightingGuidePanel::onTap(MouseEvent&) {
    if (id_ == SKILL_CARD) return;
    off(MouseEvent::CLICK, this, &FightingGuidePanel::onTap);
    removeFromParent();
    if (id_ == OPENING_CARD)
        GuideManager::inst().guideManeger();
    else
        FightingManager::inst().fightingGoon(id_);
}
