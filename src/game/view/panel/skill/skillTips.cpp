/*
 * Shows one learned skill in a tip and sends the player's two requests about it, to place it in a
 * preset slot or to raise it a level. The tip keeps the skill it shows, while each reply names its
 * own skill, so the handlers work from the reply's id and not from what the tip shows by then.
 * Free slots are read from the preset map shared with the panel. The panel is held weakly, so a
 * reply that arrives after it has gone still updates the shared records.
 */
#include "skillTips.h"

#include "SkillPanelNew.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgSkillExp.h"
#include "game/events/skillUpEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/GuideRequest.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "tipsPanelSkill";
constexpr char AT_SIGN = '@';

using R = ReplyReader;

void toast(const char* text, std::uint32_t colour) {
    UIManager::inst().info(Utils::getHtmlText(text, colour), UIManager::thirdOfScreen());
}

// Looks up with find, so asking for a skill that was never learned adds no entry to the shared
// dictionary and gives an empty reference.
Ref<skillDataNew> learned(std::int32_t skillId) {
    auto& dic = SkillManager::inst().skillDic;
    auto found = dic.find(skillId);
    return found == dic.end() ? Ref<skillDataNew>() : found->second;
}

}  // namespace

// The panel owns the tip, so the tip keeps only a weak reference back; a strong one would form a
// cycle and neither would be freed. The tip starts hidden until show gives it a skill.
skillTips::skillTips(SkillPanelNew& panel) : panel_(Ref<SkillPanelNew>(&panel)) {
    skin_ = addChild(Library::current().create(SKIN));
    name_ = skin_->part<TextField>("skillname");
    power_ = skin_->part<TextField>("angerNum");
    level_ = skin_->part<TextField>("level");
    explain_ = skin_->part<TextField>("explain");
    need_ = skin_->part<TextField>("skillNum");
    useBtn_ = make<SoundButton>(skin_->part<Clip>("useBtn"));
    useBtn_->on(MouseEvent::CLICK, this, &skillTips::useBtnClick);
    skillUpBtn_ = make<SoundButton>(skin_->part<Clip>("skillUpBtn"));
    skillUpBtn_->on(MouseEvent::CLICK, this, &skillTips::onUpClick);
    on(MouseEvent::CLICK, this, &skillTips::onTap);
    hide();
}

std::int32_t skillTips::skillId() const { return skill_ ? skill_->cfgSkillId : 0; }

void skillTips::show(const Ref<skillDataNew>& skill) {
    skill_ = skill;
    held_ = false;
    setTipsPanel();
    setVisible(true);
}

void skillTips::setTipsPanel() {
    // Without a skill or its table row the texts stay as they were.
    if (!skill_ || !skill_->cfgSkill) return;
    const CfgSkill& row = *skill_->cfgSkill;
    name_->setText(row.name);
    // Power 0 hides the field, so the text an earlier skill left in it is not seen.
    power_->setVisible(row.power != 0);
    if (row.power != 0) power_->setText(POWER_LABEL + std::to_string(row.power));
    level_->setText(std::to_string(skill_->level));
    explain_->setText(getSkillDes(row.desc, row.desc2, skill_->level));
    need_->setText(setSkillExpNeed(skill_->level));
}

// A level the list has no number for drops the sign.
std::string skillTips::getSkillDes(const std::string& desc, const Value::List& numbers, std::int32_t level) {
    // Levels count from 1 and the list from 0: "Deals @ damage" with numbers 10, 20 gives "Deals
    // 20 damage" at level 2. A text without the sign comes back unchanged, and later signs stay as
    // they are.
    auto at = desc.find(AT_SIGN);
    if (at == std::string::npos) return desc;
    std::string number;
    // The lower bound is tested first, so a level of 0 or less never reaches the unsigned cast or
    // the index.
    if (level >= 1 && std::size_t(level) <= numbers.size())
        number = Value::numberToText(double(numbers[std::size_t(level - 1)].toInt()));
    return desc.substr(0, at) + number + desc.substr(at + 1);
}

std::string skillTips::setSkillExpNeed(std::int32_t level) {
    auto row = ConfigManager::inst().getCFGById<CfgSkillExp>(level);
    if (!row) return "";
    // A row that asks 0 marks the top level, which is different from a missing row.
    return row->expNeed == 0 ? TOP_LEVEL : std::to_string(row->expNeed);
}

// The buttons' taps come this way too, after their own.
void skillTips::onTap(MouseEvent&) {
    auto panel = panel_.lock();
    // Once the panel has gone, only the tip's own hold can keep it open.
    if (held_ || (panel && panel->guideLock())) return;
    hide();
}

Ref<DisplayObject> skillTips::guideButton(const std::string& buttonName) {
    held_ = true;
    // Every name other than the use button's gives the upgrade button.
    return (buttonName == GuideManager::skillTipsUseBtn ? useBtn_ : skillUpBtn_)->display();
}

void skillTips::useBtnClick() {
    // The guide is told of the tap before the checks below, whatever they decide.
    GuideManager::inst().guideManeger();
    if (!skill_) return;
    // Both groups are searched. A skill that already sits in a slot ends here with a toast, and no
    // request goes out.
    for (const auto& [slot, held] : SkillPanelNew::skill_IdDic()) {
        if (held != skill_->cfgSkillId) continue;
        hide();
        toast(REPEAT_TOAST, WARN_COLOUR);
        return;
    }
    // Hiding leaves skill_ set, so the request below can still read it.
    hide();
    CheckServerManager::inst().callServer(ServiceName::SKILL_SET,
                                          {{"skillIndex", freeSlot()}, {"cfgSkillId", skill_->cfgSkillId}},
                                          {this, &skillTips::onPlaced});
}

// The locks play no part: the server says whether a slot is open.
std::int32_t skillTips::freeSlot() const {
    // A skill without a table row counts as passive.
    bool active = skill_->cfgSkill && skill_->cfgSkill->skillType == SkillPanelNew::ACTIVE;
    int first = active ? SkillPanelNew::FIRST_ACTIVE_SLOT : SkillPanelNew::FIRST_PASSIVE_SLOT;
    int last = active ? SkillPanelNew::SLOTS_A_GROUP : SkillPanelNew::LAST_SLOT;
    // Indexing adds a missing slot with the value 0, so a slot never recorded counts as free. With
    // skill_1 and skill_2 taken, an active skill gets 3.
    auto& presets = SkillPanelNew::skill_IdDic();
    for (int n = first; n <= last; ++n)
        if (presets[SkillPanelNew::slotName(n)] == 0) return n;
    return 0;
}

// A slot outside the skill's group, 0 among them, places nothing and is no success.
void skillTips::onPlaced(const Value& reply) {
    std::int32_t id = R::number(reply["cfgSkillId"], R::COUNT, "the skill placed");
    std::int32_t index = R::number(reply["idx"], R::COUNT, "the slot it took");
    auto panel = panel_.lock();
    // A living panel updates its picture along with the record; otherwise only the record changes,
    // and a slot name that is not empty means it was placed.
    bool placed = panel ? panel->setSkillYushe(id, index) : !SkillPanelNew::placeSkill(id, index).empty();
    if (placed) toast(PLACED_TOAST, WARN_COLOUR);
}

void skillTips::onUpClick() {
    if (!skill_) return;
    Value args = Value::object({{"cfgSkillId", skill_->cfgSkillId}});
    // Under the guide a lost answer lights the button again; elsewhere it only ends the wait.
    if (GuideManager::inst().isGuide)
        GuideRequest::send(ServiceName::SKILL_UP, std::move(args), {this, &skillTips::onRaised});
    else
        CheckServerManager::inst().callServer(ServiceName::SKILL_UP, std::move(args), {this, &skillTips::onRaised});
}

// The points and the level are the player's, whether or not the screen is still open.
void skillTips::onRaised(const Value& reply) {
    // All three numbers are read before any is stored, so a reply refused over one of them changes
    // nothing.
    std::int32_t id = R::number(reply["cfgSkillId"], R::COUNT, "the skill raised");
    std::int32_t level = R::number(reply["level"], R::COUNT, "its new level");
    std::int32_t points = R::number(reply["skillPoint"], R::COUNT, "the points left");
    RoleData::inst().skillPoint = points;
    // Sent before the record is written below, so a listener has to take the new level from the
    // event.
    dispatch(skillUpEvent(SKILL_UP_EVENT, level, points, false, false, id));
    if (auto skill = learned(id)) {
        skill->level = level;
        // The player may have opened another skill's tip while waiting; the texts are refilled
        // only if the raised skill is still the one shown.
        if (skill_ == skill) setTipsPanel();
    }
    if (GuideManager::inst().isGuide) {
        // The holder learns through gone() that this tip is finished. The parent is checked
        // because the tip may already be off the display.
        gone_ = true;
        if (parent()) removeFromParent();
    }
    GuideManager::inst().guideManeger();
    toast(RAISED_TOAST, RAISED_COLOUR);
}
