#include "GuideManager.h"

#include "framework/utils/Debug.h"
#include "game/configs/DataName.h"
#include "game/configs/ServiceName.h"
#include "game/data/cfg/CfgGuide.h"
#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/forge/ForgeMainPanel.h"
#include "game/view/panel/mail/EmailPanel.h"
#include "game/view/panel/mall/MallPanel.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "game/view/panel/skill/SkillPanelNew.h"
#include "game/view/panel/spaceTreasure/SpaceTreasurePanel.h"
#include "platform/core/Runtime.h"

namespace {

constexpr const char* MODULE_DONE = "当前步骤引导完成！！";

// The open panel, when it is the screen a step names.
template <class Panel>
Ref<Panel> openPanel() {
    return UIManager::inst().getCurOpenPanel().as<Panel>();
}

}  // namespace

GuideManager& GuideManager::inst() { return Runtime::current().single<GuideManager>(); }

void GuideManager::getGuideInfo(std::int32_t moduleId) {
    auto row = ConfigManager::inst().getCFGById<CfgGuide>(moduleId);
    if (!row || row->terms == TERMS_MISSION) return;
    isGuide = true;
    reportStep_ = row->terms_num;
    module_ = row;
    currentGuideId = row->id;
    guideManeger();
}

void GuideManager::guideManeger() {
    auto main = Main::instance();
    if (main) {
        main->quitTalk();
        main->quitGuide();
    }
    if (!module_ || !isGuide) return rest();
    Value::List& steps = module_->step;
    if (!steps.empty()) {
        std::int32_t id = steps.front().toInt();
        steps.erase(steps.begin());
        runStep(id);
        if (id == reportStep_) report();
        return;
    }
    isGuide = false;
    getGuideInfo(currentGuideId + 1);
    if (!isGuide) rest();
}

// The guide has nothing more to show for now: the bottom bar is free again, and with it the chat.
void GuideManager::rest() {
    if (auto main = Main::instance()) main->removeOtherShade();
}

// A step the table lacks still counts for the server, and shows nothing; the next guided control moves on.
void GuideManager::runStep(std::int32_t id) {
    auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(id);
    if (!step) {
        report();
        return;
    }
    currentGuideId_In = id;
    auto main = Main::instance();
    if (main) main->currentGuideCfgId = id;
    FightingManager& fighting = FightingManager::inst();
    if (step->type == STEP_BATTLE) {
        // The battle screen shows the cards of the following steps itself.
        fighting.isFightGuide = id != LAST_BATTLE_STEP;
        return;
    }
    fighting.isFightGuide = false;
    if (step->type == STEP_CARD) {
        if (main) main->fightingGuide(id);
        return;
    }
    route(*step);
}

void GuideManager::relight(std::int32_t step) {
    if (!isGuide || step != currentGuideId_In) return;
    auto row = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(step);
    if (!row || row->type != STEP_HIGHLIGHT) return;
    if (auto main = Main::instance()) {
        main->quitTalk();
        main->quitGuide();
        main->currentGuideCfgId = step;
    }
    route(*row);
}

void GuideManager::route(const Cfg_newbie_guide& step) {
    const std::string& panel = step.panelName;
    auto main = Main::instance();
    if (panel == UIManager::MAIN) {
        if (!main) return;
        if (step.type == STEP_HIGHLIGHT)
            main->guideMain_button(step.buttonName);
        else if (step.type == STEP_STORY)
            main->storyTalk(step.id);
    } else if (panel == UIManager::ECTYPEPANEL) {
        if (main) main->guideMain_button(step.buttonName);
    } else if (panel == UIManager::FIGHTINGPANEL) {
        FightingManager::inst().guide(step.buttonName);
    } else {
        routeToScreen(panel, step.buttonName);
    }
}

// A screen hears of its step only while it is the open panel; otherwise the module waits on this step. The
// mail screen takes its steps once it is built.
void GuideManager::routeToScreen(const std::string& panelName, const std::string& buttonName) {
    if (panelName == UIManager::BAGPANEL) {
        if (auto bag = openPanel<ItemPanelNew>()) bag->bagGuideBtn(buttonName);
    } else if (panelName == UIManager::ROLEPANEL) {
        if (auto role = openPanel<RolePanelNew>()) role->roleGuideBtn(buttonName);
    } else if (panelName == UIManager::SKILLPANEL) {
        if (auto skills = openPanel<SkillPanelNew>()) skills->skillGuideBtn(buttonName);
    } else if (panelName == UIManager::SOCIALCHOICEPANEL) {
        if (auto social = openPanel<SocialChoicePanel>()) social->guide(buttonName);
    } else if (panelName == UIManager::FORGEPANEL || panelName == UIManager::FORGECHOICEPANEL ||
               panelName == UIManager::COMPOSEPANEL) {
        if (auto forge = openPanel<ForgeMainPanel>()) forge->forgeGuideBtn(buttonName);
    } else if (panelName == UIManager::ACTIVITYPANEL) {
        if (auto hub = openPanel<ActivityPanel>()) hub->guide(buttonName);
    } else if (panelName == UIManager::MALLPANEL) {
        if (auto mall = openPanel<MallPanel>()) mall->mallGuideBtn(buttonName);
    } else if (panelName == UIManager::EMAILPANEL) {
        if (auto mail = openPanel<EmailPanel>()) mail->guide(buttonName);
    } else if (panelName == UIManager::SPACETREASUREPANEL) {
        if (auto treasure = openPanel<SpaceTreasurePanel>()) treasure->guide(buttonName);
    }
}

void GuideManager::report() {
    CheckServerManager::inst().callServer(ServiceName::GUIDE, {{"guideId", currentGuideId}},
                                          {this, &GuideManager::onGuide});
}

void GuideManager::onGuide(const Value&) { Debug::info(MODULE_DONE, "GuideManager"); }

void GuideManager::levelUpGuide(std::int32_t level) {
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgGuide>()) {
        if (row->terms != TERMS_LEVEL || row->Numerice != level) continue;
        UIManager& ui = UIManager::inst();
        if (ui.getCurOpenPanel()) ui.openPanelInMain<Sprite>(true);
        // A battle under way ends without its way back: the module leads on from the world map.
        FightingManager::inst().fightingPanelOver();
        getGuideInfo(row->id);
    }
}

// The running flag stays as it was: a module that was running goes on from the mission module's first step.
void GuideManager::ectypeOverGuide(std::int32_t missionId) {
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgGuide>()) {
        if (row->terms != TERMS_MISSION || row->Numerice != missionId) continue;
        module_ = row;
        currentGuideId = row->id;
        // A module whose steps have been spent has no story left to tell.
        storyStep_ = row->step.empty() ? 0 : row->step.front().toInt();
        CheckServerManager::inst().callServer(ServiceName::GUIDE_STORYID, {{"cfgRaidId", missionId}},
                                              {this, &GuideManager::onStoryId});
    }
}

void GuideManager::onStoryId(const Value& reply) {
    if (reply["isFirst"].toInt() != 1 || storyStep_ == 0) return;
    if (auto main = Main::instance()) main->storyTalk(storyStep_);
}

void GuideManager::endRun() {
    isGuide = false;
    module_.reset();
    currentGuideId = 0;
    ConfigManager::inst().reloadFromStorage(DataName::CFG_GUIDE);
    reportStep_ = 0;
    storyStep_ = 0;
    currentGuideId_In = 0;
    FightingManager::inst().isFightGuide = false;
}
