#include "FightSkillBar.h"

#include "FightingPanel.h"
#include "FtRoleLoadManger.h"
#include "PreinstallEffectPlay.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/data/Fighting/FightingReply.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/cfg/CfgSkill.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/SkillManager.h"
#include "game/view/Main.h"
#include "game/view/guide/ArrowsPanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr std::int32_t ACTIVE_SKILL = 1;
constexpr std::int32_t QUEUE_ACTION = 2;
constexpr double SLOT_PICTURE_AT = 10;
constexpr double SLOT_PICTURE_SCALE = 1.2;
constexpr double QUEUED_X = 9;
constexpr double QUEUED_Y = 10;
constexpr double QUEUED_SCALE = 1.1;
constexpr const char* SLOT = "skillBtn_";
constexpr const char* QUEUED_SLOT = "skillBtn_5";
constexpr std::int32_t GUIDED_DUNGEON = 1;
// The guided battle's steps: the card that brings the arrow over the skills, the card that waits for a skill,
// and the steps that only let the stepping go on.
constexpr std::int32_t GUIDE_ARROW_CARD = 76;
constexpr std::int32_t GUIDE_SKILL_CARD = 77;
constexpr std::int32_t GUIDE_STEPPING_FROM = 78;
constexpr std::int32_t GUIDE_STEPPING_TO = 80;
constexpr const char* GUIDE_ARROW_TEXT = "点击施放技能";
constexpr const char* ARROW_PICTURE = "_display";
constexpr const char* ARROW_CAPTION_PARTS[] = {"captionBg", "guideArrowsText"};
}  // namespace

FightSkillBar::FightSkillBar(FightingPanel& panel, const Ref<Clip>& skin) : panel_(&panel), skin_(skin) {
    if (auto lock = skin_->findPart<Clip>("skillBtnF"))
        lock->setVisible(HeroDataNew::inst().level() < FOURTH_SLOT_LEVEL);
    // Taps on the bar's top layer go through to the slots under it.
    if (auto top = skin_->findPart<Clip>("topLayer")) {
        top->setMouseEnabled(false);
        top->setMouseChildren(false);
    }
    queued_ = make<IconLoader>();
    queued_->setPosition(QUEUED_X, QUEUED_Y);
    queued_->setScale(QUEUED_SCALE);
    if (auto slot = skin_->findPart<Clip>(QUEUED_SLOT)) slot->addChild(queued_);
    buildSlots();
}

// The preset skills fill the slots in their order; only active ones take a slot.
void FightSkillBar::buildSlots() {
    int number = 1;
    for (std::int32_t id : SkillManager::inst().skillIdArr) {
        auto row = ConfigManager::inst().getCFGById<CfgSkill>(id);
        if (!row || row->skillType != ACTIVE_SKILL) continue;
        Ref<Clip> slot = number <= SLOTS ? skin_->findPart<Clip>(SLOT + std::to_string(number)) : Ref<Clip>();
        if (!slot) break;
        ++number;
        auto picture = slot->addChild(make<IconLoader>(Assets::skill(row->icon)));
        picture->setPosition(SLOT_PICTURE_AT, SLOT_PICTURE_AT);
        picture->setScale(SLOT_PICTURE_SCALE);
        picture->id = id;
        skillOfSlot_[slot->name()] = id;
        pictureOf_[id] = picture;
        slot->on(MouseEvent::CLICK, this, &FightSkillBar::onSkillTap);
        preload(row->castShade1, "skillEffect");
        preload(row->globalEffect, "globalEffect");
        preload(row->effectShade, "effectShade");
    }
}

void FightSkillBar::preload(std::int32_t id, const char* folder) {
    if (id != 0) FtRoleLoadManger::inst().add(std::to_string(id), folder);
}

void FightSkillBar::setPower(std::int32_t uId, std::int32_t power) {
    currentPower_ = power;
    if (uId != FightingManager::inst().currenSelfUid) return;
    for (int i = 1; i <= PIPS; ++i)
        if (auto pip = skin_->findPart<Clip>("power_" + std::to_string(i)))
            if (auto fire = pip->findPart<DisplayObject>("fire")) fire->setVisible(i <= power);
    for (const auto& [skillId, picture] : pictureOf_) {
        std::int32_t need = powerOf(skillId);
        bool reached = power >= need && lastPower_ < need;
        if (power < need) grey(*picture, true);
        if (reached) grey(*picture, false);
        if (reached && queued_->id == skillId) grey(*queued_, false);
    }
    std::int32_t queuedNeed = powerOf(queued_->id);
    if (queued_->id != 0 && power >= queuedNeed && lastPower_ < queuedNeed) playReady();
    lastPower_ = power;
}

void FightSkillBar::clearPreinstallSkill() {
    queued_->clear();
    grey(*queued_, false);
}

void FightSkillBar::removePreinstallEffect() {
    if (ready_) ready_->removeFromParent();
    ready_ = {};
}

// The cards of the guided battle go on one by one; the last steps let the stepping go on instead.
void FightSkillBar::guideFightGoon(std::int32_t guideId) {
    Ref<FightingPanel> panel = panel_.lock();
    if (!panel) return;
    if (cardStepsOn(guideId)) return panel->callServer();
    GuideManager::inst().guideManeger();
    FightingManager& fighting = FightingManager::inst();
    if (guideId == GUIDE_ARROW_CARD) {
        showGuideArrow();
        fighting.fightingGuideGoon();
    } else if (guideId == GUIDE_SKILL_CARD) {
        if (Ref<Main> main = Main::instance()) main->closeFightingGuide();
        fighting.fightingGuideGoon();
    }
}

bool FightSkillBar::cardStepsOn(std::int32_t guideId) {
    return guideId >= GUIDE_STEPPING_FROM && guideId <= GUIDE_STEPPING_TO;
}

// Right of the bar's last skill, pointing at it, with the caption further right: there lie the slots that hold
// nothing yet, so the arrow covers neither a skill nor the power. Under the skin's two topmost parts.
void FightSkillBar::showGuideArrow() {
    removeGuideArrow();
    Ref<Clip> slot =
        skillOfSlot_.empty() ? Ref<Clip>() : skin_->findPart<Clip>(SLOT + std::to_string(skillOfSlot_.size()));
    if (!slot) return;
    arrow_ = Library::current().create(ArrowsPanel::SYMBOL);
    arrow_->part<TextField>("guideArrowsText")->setText(GUIDE_ARROW_TEXT);
    arrow_->setMouseEnabled(false);
    arrow_->setMouseChildren(false);
    // A new arrow stands where it nods furthest back: the caption clears its tail.
    auto picture = arrow_->part<DisplayObject>(ARROW_PICTURE);
    Rect own = picture->bounds(picture.get());
    double length = own.right();
    double thickness = own.bottom();
    for (const char* name : ARROW_CAPTION_PARTS) {
        auto part = arrow_->part<DisplayObject>(name);
        part->setPosition(length, (thickness - part->height()) / 2);
    }
    Rect box = slot->bounds(skin_.get());
    arrow_->setPosition(box.right(), box.y + (box.height - thickness) / 2);
    skin_->addChildAt(arrow_, std::max(0, skin_->numChildren() - 2));
}

void FightSkillBar::removeGuideArrow() {
    if (arrow_) arrow_->removeFromParent();
    arrow_ = {};
}

void FightSkillBar::resetWave() { lastPower_ = 0; }

void FightSkillBar::clear() {
    for (const auto& [skillId, picture] : pictureOf_) picture->clear();
    clearPreinstallSkill();
}

Ref<IconLoader> FightSkillBar::slotPicture(std::int32_t skillId) const {
    auto found = pictureOf_.find(skillId);
    return found == pictureOf_.end() ? Ref<IconLoader>() : found->second;
}

bool FightSkillBar::greyed(const IconLoader& picture) { return !picture.filters().empty(); }

// Only a stepped battle takes the player's skills, and a skill already queued is not asked again.
void FightSkillBar::onSkillTap(Event& e) {
    Ref<FightingPanel> panel = panel_.lock();
    auto* slot = dynamic_cast<Clip*>(e.currentTarget());
    if (!panel || panel->isQuit() || !slot || panel->ftType() != FightingReply::STEPPED) return;
    auto found = skillOfSlot_.find(slot->name());
    if (found == skillOfSlot_.end() || found->second == queued_->id) return;
    Value args = Value::object({{"battleId", panel->fightingID()},
                                {"battleType", panel->ftType()},
                                {"battleActionType", QUEUE_ACTION},
                                {"battleSkillId", found->second}});
    CheckServerManager::inst().callServer(ServiceName::BATTLE_OPERATION, args, {this, &FightSkillBar::onSkillQueued});
    if (GuideManager::inst().isGuide) removeGuideArrow();
}

// The server names the skill now queued; it shows grey until the player's power reaches it.
void FightSkillBar::onSkillQueued(const Value& reply) {
    std::int32_t skillId = reply["selectSkillId"].toInt();
    auto row = ConfigManager::inst().getCFGById<CfgSkill>(skillId);
    queued_->setUrl(Assets::skill(row ? row->icon : skillId));
    queued_->id = skillId;
    bool affordable = currentPower_ >= powerOf(skillId);
    grey(*queued_, !affordable);
    if (affordable) playReady();
    // The guided first battle goes on once its skill is queued.
    Ref<FightingPanel> panel = panel_.lock();
    Ref<Main> main = Main::instance();
    if (panel && main && panel->type() == GUIDED_DUNGEON && FightingManager::inst().isFightGuide)
        FightingManager::inst().fightingGoon(main->currentGuideCfgId);
}

// One glow at a time, over the queued slot.
void FightSkillBar::playReady() {
    removePreinstallEffect();
    ready_ = skin_->addChild(make<PreinstallEffectPlay>());
    ready_->setY(READY_Y);
}

std::int32_t FightSkillBar::powerOf(std::int32_t skillId) {
    if (skillId == 0) return 0;
    auto row = ConfigManager::inst().getCFGById<CfgSkill>(skillId);
    return row ? row->power : 0;
}

// A filter on the view, not on the shared pixels: the slot and the queued slot may show the same picture, and
// greying it again changes nothing.
void FightSkillBar::grey(IconLoader& picture, bool on) {
    if (on == greyed(picture)) return;
    picture.setFilters(on ? Assets::black() : std::vector<Filter>{});
}
